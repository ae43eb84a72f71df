#include "bitmap_files.h"

#include <zlib.h>

#include <fstream>
#include <stdexcept>

namespace zs::pictures {
namespace {

constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kFileHeaderSize = 14;
constexpr int kPngSide = 256;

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

std::uint32_t U32(int value) { return static_cast<std::uint32_t>(value); }

// Bytes of one row of the given bits per pixel, padded to a multiple of four.
std::uint32_t RowBytes(int width, int bitsPerPixel) { return (U32(width) * U32(bitsPerPixel) + 31u) / 32u * 4u; }

void PutInfoHeader(std::vector<std::uint8_t>& out, int width, int height, int bitsPerPixel, std::uint32_t imageBytes,
                   std::uint32_t coloursUsed) {
    Put32(out, kInfoHeaderSize);
    Put32(out, U32(width));
    Put32(out, U32(height));
    Put16(out, 1);
    Put16(out, U32(bitsPerPixel));
    Put32(out, 0);  // no compression
    Put32(out, imageBytes);
    Put32(out, 2835);  // 72 dots per inch
    Put32(out, 2835);
    Put32(out, coloursUsed);
    Put32(out, 0);
}

void PutFileHeader(std::vector<std::uint8_t>& out, std::uint32_t fileSize, std::uint32_t pixelOffset) {
    out.push_back('B');
    out.push_back('M');
    Put32(out, fileSize);
    Put32(out, 0);
    Put32(out, pixelOffset);
}

// Rows of 1-bit values, bottom-up, each row padded to 32 bits; bit set where set(x, y) holds.
template <typename Predicate>
void PutMask(std::vector<std::uint8_t>& out, int width, int height, Predicate set) {
    const std::uint32_t rowBytes = RowBytes(width, 1);
    for (int y = height - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(rowBytes, 0);
        for (int x = 0; x < width; ++x) {
            if (set(x, y)) {
                row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80u >> (x % 8));
            }
        }
        out.insert(out.end(), row.begin(), row.end());
    }
}

void PutPngChunk(std::vector<std::uint8_t>& out, const char (&type)[5], const std::vector<std::uint8_t>& data) {
    Put32BigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start));
    Put32BigEndian(out, static_cast<std::uint32_t>(crc));
}

// The image's pixels as an icon's 32-bit image: header (double height), BGRA rows, AND mask.
std::vector<std::uint8_t> IconBitmap(const RgbaImage& image) {
    std::vector<std::uint8_t> out;
    const std::uint32_t pixelBytes = U32(image.width) * U32(image.height) * 4u;
    const std::uint32_t maskBytes = RowBytes(image.width, 1) * U32(image.height);
    PutInfoHeader(out, image.width, image.height * 2, 32, pixelBytes + maskBytes, 0);
    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x) {
            const Rgba& p = image.At(x, y);
            out.insert(out.end(), {p.blue, p.green, p.red, p.alpha});
        }
    }
    PutMask(out, image.width, image.height, [&](int x, int y) { return image.At(x, y).alpha == 0; });
    return out;
}

}  // namespace

std::vector<std::uint8_t> EncodeBmp8(const IndexedImage& image, const std::vector<Rgba>& colours) {
    const std::uint32_t rowBytes = RowBytes(image.width, 8);
    const std::uint32_t imageBytes = rowBytes * U32(image.height);
    const auto colourCount = static_cast<std::uint32_t>(colours.size());
    const std::uint32_t pixelOffset = kFileHeaderSize + kInfoHeaderSize + colourCount * 4u;
    std::vector<std::uint8_t> out;
    PutFileHeader(out, pixelOffset + imageBytes, pixelOffset);
    PutInfoHeader(out, image.width, image.height, 8, imageBytes, colourCount);
    for (const Rgba& colour : colours) {
        out.insert(out.end(), {colour.blue, colour.green, colour.red, 0});
    }
    for (int y = image.height - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(rowBytes, 0);
        for (int x = 0; x < image.width; ++x) {
            row[static_cast<std::size_t>(x)] = image.At(x, y);
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

std::vector<std::uint8_t> EncodeBmp24(const RgbaImage& image) {
    const std::uint32_t rowBytes = RowBytes(image.width, 24);
    const std::uint32_t imageBytes = rowBytes * U32(image.height);
    const std::uint32_t pixelOffset = kFileHeaderSize + kInfoHeaderSize;
    std::vector<std::uint8_t> out;
    PutFileHeader(out, pixelOffset + imageBytes, pixelOffset);
    PutInfoHeader(out, image.width, image.height, 24, imageBytes, 0);
    for (int y = image.height - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(rowBytes, 0);
        for (int x = 0; x < image.width; ++x) {
            const Rgba& p = image.At(x, y);
            const auto at = static_cast<std::size_t>(x) * 3u;
            row[at] = p.blue;
            row[at + 1] = p.green;
            row[at + 2] = p.red;
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

std::vector<std::uint8_t> EncodeCursor(const CursorImage& cursor) {
    const auto at = [&](int x, int y) { return cursor.pixels[static_cast<std::size_t>(y * cursor.width + x)]; };
    std::vector<std::uint8_t> image;
    const std::uint32_t maskBytes = RowBytes(cursor.width, 1) * U32(cursor.height);
    PutInfoHeader(image, cursor.width, cursor.height * 2, 1, 2u * maskBytes, 2);
    image.insert(image.end(), {0, 0, 0, 0, 255, 255, 255, 0});
    // XOR mask: white and inverting pixels; AND mask: transparent and inverting pixels.
    PutMask(image, cursor.width, cursor.height, [&](int x, int y) {
        return at(x, y) == CursorPixel::kWhite || at(x, y) == CursorPixel::kInvert;
    });
    PutMask(image, cursor.width, cursor.height, [&](int x, int y) {
        return at(x, y) == CursorPixel::kTransparent || at(x, y) == CursorPixel::kInvert;
    });
    std::vector<std::uint8_t> out;
    Put16(out, 0);
    Put16(out, 2);  // cursor
    Put16(out, 1);
    out.push_back(static_cast<std::uint8_t>(cursor.width));
    out.push_back(static_cast<std::uint8_t>(cursor.height));
    out.push_back(2);
    out.push_back(0);
    Put16(out, U32(cursor.hotX));
    Put16(out, U32(cursor.hotY));
    Put32(out, static_cast<std::uint32_t>(image.size()));
    Put32(out, 6 + 16);
    out.insert(out.end(), image.begin(), image.end());
    return out;
}

std::vector<std::uint8_t> EncodePngRgba(const RgbaImage& image) {
    std::vector<std::uint8_t> raw;
    for (int y = 0; y < image.height; ++y) {
        raw.push_back(0);  // no filter
        for (int x = 0; x < image.width; ++x) {
            const Rgba& p = image.At(x, y);
            raw.insert(raw.end(), {p.red, p.green, p.blue, p.alpha});
        }
    }
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), Z_BEST_COMPRESSION) != Z_OK) {
        throw std::runtime_error("zlib could not compress the PNG rows");
    }
    packed.resize(packedSize);

    std::vector<std::uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    Put32BigEndian(header, U32(image.width));
    Put32BigEndian(header, U32(image.height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, deflate, no filter, no interlace
    PutPngChunk(out, "IHDR", header);
    PutPngChunk(out, "IDAT", packed);
    PutPngChunk(out, "IEND", {});
    return out;
}

std::vector<std::uint8_t> EncodeIcon(const std::vector<RgbaImage>& images) {
    std::vector<std::vector<std::uint8_t>> blobs;
    for (const RgbaImage& image : images) {
        blobs.push_back(image.width >= kPngSide ? EncodePngRgba(image) : IconBitmap(image));
    }
    std::vector<std::uint8_t> out;
    Put16(out, 0);
    Put16(out, 1);  // icon
    Put16(out, static_cast<std::uint32_t>(images.size()));
    std::uint32_t offset = 6u + 16u * static_cast<std::uint32_t>(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        // A side of 256 is written as 0.
        out.push_back(static_cast<std::uint8_t>(images[i].width & 0xFF));
        out.push_back(static_cast<std::uint8_t>(images[i].height & 0xFF));
        out.push_back(0);
        out.push_back(0);
        Put16(out, 1);
        Put16(out, 32);
        Put32(out, static_cast<std::uint32_t>(blobs[i].size()));
        Put32(out, offset);
        offset += static_cast<std::uint32_t>(blobs[i].size());
    }
    for (const auto& blob : blobs) {
        out.insert(out.end(), blob.begin(), blob.end());
    }
    return out;
}

bool WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

}  // namespace zs::pictures
