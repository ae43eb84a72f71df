// The byte-level pieces of BMP and PNG files: little- and big-endian numbers, the two BMP
// headers, row padding, PNG chunks and the zlib stream. The frame's files (image_file) and the
// program's picture resources (tools/pictures) are written with the same pieces.
#pragma once

#include <cstdint>
#include <vector>

namespace zs {

void PutLittle16(std::vector<std::uint8_t>& out, std::uint32_t value);
void PutLittle32(std::vector<std::uint8_t>& out, std::uint32_t value);
void PutBig32(std::vector<std::uint8_t>& out, std::uint32_t value);

inline constexpr std::uint32_t kBmpFileHeaderSize = 14;
inline constexpr std::uint32_t kBmpInfoHeaderSize = 40;

// Bytes of one stored BMP row of the given bits per pixel, padded to a multiple of four.
std::uint32_t BmpRowBytes(int width, int bitsPerPixel);

// "BM", the file's size and where its pixels start.
void PutBmpFileHeader(std::vector<std::uint8_t>& out, std::uint32_t fileSize, std::uint32_t pixelOffset);

// An uncompressed BITMAPINFOHEADER; a positive height means rows bottom-up.
struct BmpInfo {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    std::uint32_t imageBytes = 0;
    std::uint32_t coloursUsed = 0;
    std::uint32_t pixelsPerMetre = 0;  // 0: no resolution given
};
void PutBmpInfoHeader(std::vector<std::uint8_t>& out, const BmpInfo& info);

// The PNG signature and the IHDR chunk of 8-bit samples of the given colour type,
// deflated, unfiltered and not interlaced.
inline constexpr std::uint8_t kPngIndexed = 3;
inline constexpr std::uint8_t kPngRgba = 6;
std::vector<std::uint8_t> PngStart(int width, int height, std::uint8_t colourType);

// One PNG chunk: length, type, data and the CRC of type and data.
void PutPngChunk(std::vector<std::uint8_t>& out, const char (&type)[5], const std::vector<std::uint8_t>& data);

// The data as a zlib stream at the best compression.
std::vector<std::uint8_t> Deflate(const std::vector<std::uint8_t>& data);

}  // namespace zs
