#include "geo/pixel_levels.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "geo/error.h"

namespace zs {
namespace {

TEST(FlatPixelLevels, MapsEachClassToItsFixedLevels) {
    const std::array<std::uint8_t, 5> classes{kPixelOffEarth, kPixelLand, kPixelWater, kPixelLand,
                                              kPixelOffEarth};
    std::array<PixelLevels, 5> levels{};
    levels.fill({9, 9, 9});
    FlatPixelLevels(classes, levels);
    const std::array<PixelLevels, 5> expected{
        PixelLevels{0, 0, 0}, PixelLevels{0, 200, 0}, PixelLevels{0, 0, 255},
        PixelLevels{0, 200, 0}, PixelLevels{0, 0, 0}};
    EXPECT_EQ(levels, expected);
}

TEST(FlatPixelLevels, UnknownClassRaisesError21) {
    const std::array<std::uint8_t, 3> classes{kPixelLand, 3, kPixelWater};
    std::array<PixelLevels, 3> levels{};
    try {
        FlatPixelLevels(classes, levels);
        FAIL() << "no error raised";
    } catch (const CZonescapeException& e) {
        EXPECT_EQ(e.Number(), 21);
    }
}

TEST(BuildColumnTable, HoldsTheNormalisedXOfEachColumn) {
    const RasterGeometry g = MakeRasterGeometry(5, 3, 2.0);
    std::vector<double> columns(5, -99.0);
    BuildColumnTable(g, columns);
    const double expected[] = {-1.25, -0.75, -0.25, 0.25, 0.75};
    for (std::size_t i = 0; i < columns.size(); ++i) {
        EXPECT_DOUBLE_EQ(columns[i], expected[i]) << i;
    }
}

}  // namespace
}  // namespace zs
