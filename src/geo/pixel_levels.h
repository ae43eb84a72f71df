// Per-frame tables of the shading step that depend only on the geometry.
#pragma once

#include <cstdint>
#include <span>

#include "geo/raster_geometry.h"

namespace zs {

// What the land pass found under a pixel.
enum PixelClass : std::uint8_t {
    kPixelOffEarth = 0,
    kPixelLand = 1,
    kPixelWater = 2,
};

// An unshaded pixel: (always 0, land level, water level).
struct PixelLevels {
    std::uint8_t unused = 0;
    std::uint8_t land = 0;
    std::uint8_t water = 0;
    friend bool operator==(const PixelLevels&, const PixelLevels&) = default;
};

// Entry i becomes (i - cx) / R, the normalised x of column i. Fills min(width, columns.size())
// entries.
void BuildColumnTable(const RasterGeometry& g, std::span<double> columns);

}  // namespace zs
