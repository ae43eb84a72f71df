// The pixels of a frame that are not background, as horizontal runs: the window's shape where the
// system has no colour-keyed windows.
#pragma once

#include <cstdint>
#include <vector>

#include "render/raster.h"

namespace zs {

struct PixelRun {
    int row = 0;  // 0 at the top
    int left = 0;
    int right = 0;  // exclusive
    friend bool operator==(const PixelRun&, const PixelRun&) = default;
};

std::vector<PixelRun> NonBackgroundRuns(const Raster8& raster, std::uint8_t backgroundSlot);

}  // namespace zs
