/*
 * Splits each row of the frame into its longest runs of pixels whose slot differs from
 * backgroundSlot, listed from the top row down and left to right within a row.
 */
#include "render/region_runs.h"

namespace zs {

std::vector<PixelRun> NonBackgroundRuns(const Raster8& raster, std::uint8_t backgroundSlot) {
    std::vector<PixelRun> runs;
    for (int row = 0; row < raster.height; ++row) {
        const std::uint8_t* pixels = raster.Row(row);
        int x = 0;
        while (x < raster.width) {
            while (x < raster.width && pixels[x] == backgroundSlot) {
                ++x;
            }
            const int start = x;
            while (x < raster.width && pixels[x] != backgroundSlot) {
                ++x;
            }
            // A row that ends in background leaves an empty run here, which is dropped.
            if (x > start) {
                runs.push_back({row, start, x});
            }
        }
    }
    return runs;
}

}  // namespace zs
