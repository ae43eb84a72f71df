/*
 * Turns a finished 8-bit raster and its palette into file bytes, then writes them out. EncodeBmp
 * writes the two headers, a 256-entry colour table and the raster's bytes as held. EncodePng
 * writes the palette as PLTE, then each row behind a zero filter byte, deflated into one IDAT
 * chunk.
 */
#include "render/image_file.h"

#include <fstream>

#include "render/image_bytes.h"

namespace zs {

std::vector<std::uint8_t> EncodeBmp(const Raster8& raster, const Palette& palette) {
    // Both headers plus 256 four-byte colour entries: 14 + 40 + 1024 = 1078 bytes before the
    // pixels.
    constexpr std::uint32_t kHeaders = kBmpFileHeaderSize + kBmpInfoHeaderSize + 256 * 4;
    const auto imageSize = static_cast<std::uint32_t>(raster.ByteCount());
    std::vector<std::uint8_t> out;
    out.reserve(kHeaders + imageSize);
    PutBmpFileHeader(out, kHeaders + imageSize, kHeaders);
    // A positive height: bottom-up, as stored.
    PutBmpInfoHeader(out, BmpInfo{raster.width, raster.height, 8, imageSize, 256});
    // A BMP colour entry is blue, green, red, then a reserved zero.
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
    std::vector<std::uint8_t> out = PngStart(raster.width, raster.height, kPngIndexed);
    std::vector<std::uint8_t> colours;
    for (const Rgb& colour : palette) {
        colours.insert(colours.end(), {colour.red, colour.green, colour.blue});
    }
    PutPngChunk(out, "PLTE", colours);
    std::vector<std::uint8_t> scanlines;
    const auto width = static_cast<std::size_t>(raster.width);
    // Each scanline is one filter byte plus width pixel bytes.
    scanlines.reserve((width + 1) * static_cast<std::size_t>(raster.height));
    for (int row = 0; row < raster.height; ++row) {
        scanlines.push_back(0);  // filter: none
        const std::uint8_t* pixels = raster.Row(row);
        scanlines.insert(scanlines.end(), pixels, pixels + width);
    }
    PutPngChunk(out, "IDAT", Deflate(scanlines));
    PutPngChunk(out, "IEND", {});
    return out;
}

bool WriteFileBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        return false;
    }
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed write leaves the stream failed, so the flushed stream's state reports it.
    return static_cast<bool>(file.flush());
}

}  // namespace zs
