#include "render/image_file.h"

#include <zlib.h>

#include <fstream>
#include <new>

namespace zs {
namespace {

void Put16(std::vector<std::uint8_t>& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFFu));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFFu));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    Put16(out, value & 0xFFFFu);
    Put16(out, value >> 16);
}

void Put32BigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>((value >> shift) & 0xFFu));
    }
}

void PutChunk(std::vector<std::uint8_t>& out, const char (&type)[5], const std::vector<std::uint8_t>& data) {
    Put32BigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    Put32BigEndian(out, static_cast<std::uint32_t>(
                            ::crc32(0, out.data() + start, static_cast<uInt>(out.size() - start))));
}

// The scanlines as a zlib stream. Dithered frames compress to a fraction of their size.
std::vector<std::uint8_t> Deflate(const std::vector<std::uint8_t>& data) {
    uLongf size = ::compressBound(static_cast<uLong>(data.size()));
    std::vector<std::uint8_t> out(size);
    if (::compress2(out.data(), &size, data.data(), static_cast<uLong>(data.size()), Z_BEST_COMPRESSION) != Z_OK) {
        // With a buffer of compressBound bytes the one possible failure is memory.
        throw std::bad_alloc();
    }
    out.resize(size);
    return out;
}

}  // namespace

std::vector<std::uint8_t> EncodeBmp(const Raster8& raster, const Palette& palette) {
    constexpr std::uint32_t kHeaders = 14 + 40 + 256 * 4;
    const auto imageSize = static_cast<std::uint32_t>(raster.ByteCount());
    std::vector<std::uint8_t> out;
    out.reserve(kHeaders + imageSize);
    out.push_back('B');
    out.push_back('M');
    Put32(out, kHeaders + imageSize);
    Put32(out, 0);
    Put32(out, kHeaders);
    Put32(out, 40);
    Put32(out, static_cast<std::uint32_t>(raster.width));
    Put32(out, static_cast<std::uint32_t>(raster.height));  // positive: bottom-up, as stored
    Put16(out, 1);
    Put16(out, 8);
    Put32(out, 0);  // BI_RGB
    Put32(out, imageSize);
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, 256);
    Put32(out, 0);
    for (const Rgb& colour : palette) {
        out.push_back(colour.blue);
        out.push_back(colour.green);
        out.push_back(colour.red);
        out.push_back(0);
    }
    out.insert(out.end(), raster.pixels, raster.pixels + raster.ByteCount());
    return out;
}

std::vector<std::uint8_t> EncodePng(const Raster8& raster, const Palette& palette) {
    std::vector<std::uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    Put32BigEndian(header, static_cast<std::uint32_t>(raster.width));
    Put32BigEndian(header, static_cast<std::uint32_t>(raster.height));
    header.insert(header.end(), {8, 3, 0, 0, 0});  // 8-bit indexed, deflate, no filter, no interlace
    PutChunk(out, "IHDR", header);
    std::vector<std::uint8_t> colours;
    for (const Rgb& colour : palette) {
        colours.insert(colours.end(), {colour.red, colour.green, colour.blue});
    }
    PutChunk(out, "PLTE", colours);
    std::vector<std::uint8_t> scanlines;
    const auto width = static_cast<std::size_t>(raster.width);
    scanlines.reserve((width + 1) * static_cast<std::size_t>(raster.height));
    for (int row = 0; row < raster.height; ++row) {
        scanlines.push_back(0);  // filter: none
        const std::uint8_t* pixels = raster.Row(row);
        scanlines.insert(scanlines.end(), pixels, pixels + width);
    }
    PutChunk(out, "IDAT", Deflate(scanlines));
    PutChunk(out, "IEND", {});
    return out;
}

bool WriteFileBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        return false;
    }
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file.flush());
}

}  // namespace zs
