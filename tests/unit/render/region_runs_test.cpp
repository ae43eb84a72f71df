#include "render/region_runs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "render/frame_layout.h"
#include "render/palette.h"
#include "render/frame.h"
#include "scene/scene_builder.h"

namespace zs {
namespace {

TEST(RegionRuns, APlainDiscIsOneRunPerRow) {
    const auto layout = ComputeFrameLayout(RenderOptionsFrom(SettingsRecord::Defaults()), 200, 100, {});
    ASSERT_TRUE(layout);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(Raster8::StrideFor(layout->width) * layout->height));
    Raster8 raster{layout->width, layout->height, Raster8::StrideFor(layout->width), pixels.data()};
    // No rings: the plain disc of the outline, all water.
    SettingsRecord settings = SettingsRecord::Defaults();
    settings.DisplayEarthShadow = 0;
    settings.DisplayDateLine = settings.DisplayGreenwichMeridian = settings.DisplayEquator = 0;
    settings.DisplayTimeZonesLand = settings.DisplayTimeZonesSea = 0;
    DrawFrame(FrameRequest{RenderOptionsFrom(settings), *layout, 0, true, {}}, raster);
    const auto runs = NonBackgroundRuns(raster, kSlotBackground);
    ASSERT_FALSE(runs.empty());
    for (std::size_t i = 1; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].row, runs[i - 1].row + 1) << "more than one run in a row";
    }
    // D = 33, R = 16: the rim is a polygon with vertices on the circle, so the disc is at most
    // 2R + 1 pixels across (a vertex on a column centre is inside) and at least 2R - 1.
    int widest = 0;
    for (const PixelRun& run : runs) {
        widest = std::max(widest, run.right - run.left);
    }
    EXPECT_GE(widest, 31);
    EXPECT_LE(widest, 33);
    EXPECT_GE(runs.size(), 30U);
    EXPECT_LE(runs.size(), 32U);
}

TEST(RegionRuns, RunsAreHalfOpenAndRowsCountFromTheTop) {
    // Bottom-up storage: the last stored row is row 0.
    std::vector<std::uint8_t> pixels = {
        252, 1, 1, 252,    // row 1
        7, 252, 252, 7,    // row 0
    };
    const Raster8 raster{4, 2, 4, pixels.data()};
    const std::vector<PixelRun> expected = {{0, 0, 1}, {0, 3, 4}, {1, 1, 3}};
    EXPECT_EQ(NonBackgroundRuns(raster, kSlotBackground), expected);
}

}  // namespace
}  // namespace zs
