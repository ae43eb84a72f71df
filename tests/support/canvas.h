// An 8-bit raster with its own pixels, all background at first, for drawing text into in tests.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "render/palette.h"
#include "render/raster.h"

namespace zs::test {

struct Canvas {
    Canvas(int width, int height)
        : pixels(static_cast<std::size_t>(Raster8::StrideFor(width)) * static_cast<std::size_t>(height),
                 kSlotBackground),
          raster{width, height, Raster8::StrideFor(width), pixels.data()} {}
    std::ptrdiff_t Count(std::uint8_t slot) const { return std::count(pixels.begin(), pixels.end(), slot); }
    std::vector<std::uint8_t> pixels;
    Raster8 raster;
};

}  // namespace zs::test
