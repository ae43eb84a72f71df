// The picture the user sees, made after the 8-bit frame: its final colour table applied into a
// 32-bit premultiplied BGRA image, the globe's rim carrying each edge pixel's true share of the
// disc as alpha so the round Earth stands smooth over whatever lies behind the window.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "geo/raster_geometry.h"
#include "render/palette.h"
#include "render/raster.h"

namespace zs {

// A disc in the frame's pixel coordinates, where pixel (x, y) is the unit square centred on
// (x, y), as the shading samples it.
struct Disc {
    double cx = 0;
    double cy = 0;
    double radius = 0;
};

// The globe's disc of a frame's geometry.
inline Disc DiscOf(const RasterGeometry& g) {
    return {g.cx, g.cy, g.scale};
}

// The share (0 to 1) of pixel (x, y) that lies within the disc, computed exactly.
double DiscCoverage(const Disc& disc, int x, int y);

// Top-down rows of premultiplied BGRA pixels, packed as 0xAARRGGBB (bytes B, G, R, A in memory).
struct BgraImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t At(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
    }
};

constexpr std::uint8_t AlphaOf(std::uint32_t pixel) {
    return static_cast<std::uint8_t>(pixel >> 24);
}

// The frame through palette into image (resized to the frame). With a disc (the globe), pixels
// outside it are transparent (alpha 0) and those on its rim take their coverage as alpha, their
// colour from the Earth beside them; labels, their shadows and markers stay opaque wherever they
// stand. Without one (the Mercator map) every pixel is opaque.
void PresentFrame(const Raster8& frame, const Palette& palette, const std::optional<Disc>& disc, BgraImage& image);

}  // namespace zs
