// Writers of the small image formats the program's resources use: 8-bit BMPs with a colour table,
// 24-bit BMPs, monochrome cursors, and icons holding 32-bit images (the largest as a PNG).
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace zs::pictures {

struct Rgba {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 255;
    friend bool operator==(const Rgba&, const Rgba&) = default;
};

// An image of palette indices, rows top to bottom.
struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
    std::uint8_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// A true-colour image with alpha, rows top to bottom.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;
    Rgba& At(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
    const Rgba& At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// A monochrome cursor: each pixel transparent, black, white or inverting the screen.
enum class CursorPixel : std::uint8_t { kTransparent, kBlack, kWhite, kInvert };
struct CursorImage {
    int width = 0;
    int height = 0;
    int hotX = 0;
    int hotY = 0;
    std::vector<CursorPixel> pixels;
};

// 8 bits per pixel, bottom-up, with the given colour table (at most 256 colours; alpha ignored).
std::vector<std::uint8_t> EncodeBmp8(const IndexedImage& image, const std::vector<Rgba>& colours);
// 24 bits per pixel, bottom-up; alpha is ignored.
std::vector<std::uint8_t> EncodeBmp24(const RgbaImage& image);
// A .cur file with one 1-bit image.
std::vector<std::uint8_t> EncodeCursor(const CursorImage& cursor);
// An 8-bit RGBA PNG, compressed with zlib at its best level.
std::vector<std::uint8_t> EncodePngRgba(const RgbaImage& image);
// An .ico with every image at 32 bits with alpha; images of 256 pixels are stored as PNG.
std::vector<std::uint8_t> EncodeIcon(const std::vector<RgbaImage>& images);

}  // namespace zs::pictures
