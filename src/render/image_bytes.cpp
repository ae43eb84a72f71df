/*
 * Appends the pieces of BMP and PNG files to a byte vector. BMP numbers are written little-endian
 * and PNG numbers big-endian. A PNG is built from PngStart, then one PutPngChunk per chunk, with
 * Deflate supplying the compressed pixel data.
 */
#include "render/image_bytes.h"

#include <zlib.h>

#include <new>

namespace zs {

// Low byte first; only the low 16 bits of value are written.
void PutLittle16(std::vector<std::uint8_t>& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFFu));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFFu));
}

void PutLittle32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    // The low half, then the high half, giving four bytes low to high.
    PutLittle16(out, value & 0xFFFFu);
    PutLittle16(out, value >> 16);
}

void PutBig32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    // High byte first: shifts of 24, 16, 8 and 0.
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>((value >> shift) & 0xFFu));
    }
}

std::uint32_t BmpRowBytes(int width, int bitsPerPixel) {
    // Bits are rounded up to a multiple of 32, then counted in bytes. For example, 3 pixels at 8
    // bits: (24 + 31) / 32 * 4 = 4 bytes.
    return (static_cast<std::uint32_t>(width) * static_cast<std::uint32_t>(bitsPerPixel) + 31u) / 32u * 4u;
}

void PutBmpFileHeader(std::vector<std::uint8_t>& out, std::uint32_t fileSize, std::uint32_t pixelOffset) {
    out.push_back('B');
    out.push_back('M');
    PutLittle32(out, fileSize);
    // The header's two reserved 16-bit fields, zero together.
    PutLittle32(out, 0);
    PutLittle32(out, pixelOffset);
}

void PutBmpInfoHeader(std::vector<std::uint8_t>& out, const BmpInfo& info) {
    PutLittle32(out, kBmpInfoHeaderSize);
    PutLittle32(out, static_cast<std::uint32_t>(info.width));
    PutLittle32(out, static_cast<std::uint32_t>(info.height));
    // Colour planes, which a BMP sets to 1.
    PutLittle16(out, 1);
    PutLittle16(out, static_cast<std::uint32_t>(info.bitsPerPixel));
    PutLittle32(out, 0);  // BI_RGB: no compression
    PutLittle32(out, info.imageBytes);
    PutLittle32(out, info.pixelsPerMetre);
    PutLittle32(out, info.pixelsPerMetre);
    PutLittle32(out, info.coloursUsed);
    // Important colours: 0.
    PutLittle32(out, 0);
}

void PutPngChunk(std::vector<std::uint8_t>& out, const char (&type)[5], const std::vector<std::uint8_t>& data) {
    PutBig32(out, static_cast<std::uint32_t>(data.size()));
    // The CRC covers type and data but not the length, so it starts after the length.
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    PutBig32(out, static_cast<std::uint32_t>(::crc32(0, out.data() + start, static_cast<uInt>(out.size() - start))));
}

std::vector<std::uint8_t> PngStart(int width, int height, std::uint8_t colourType) {
    std::vector<std::uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    PutBig32(header, static_cast<std::uint32_t>(width));
    PutBig32(header, static_cast<std::uint32_t>(height));
    // Bit depth 8, then compression, filter and interlace methods all 0.
    header.insert(header.end(), {8, colourType, 0, 0, 0});
    PutPngChunk(out, "IHDR", header);
    return out;
}

std::vector<std::uint8_t> Deflate(const std::vector<std::uint8_t>& data) {
    // compressBound is the largest size the stream can take. compress2 sets size to the real
    // length, which the resize below then keeps.
    uLongf size = ::compressBound(static_cast<uLong>(data.size()));
    std::vector<std::uint8_t> out(size);
    if (::compress2(out.data(), &size, data.data(), static_cast<uLong>(data.size()), Z_BEST_COMPRESSION) != Z_OK) {
        // With a buffer of compressBound bytes the one possible failure is memory.
        throw std::bad_alloc();
    }
    out.resize(size);
    return out;
}

}  // namespace zs
