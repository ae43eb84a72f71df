/*
 * Checks that BuildColumnTable writes a normalised x for each column of a 5 by 3 raster at scale
 * 2.
 */
#include "geo/pixel_levels.h"

#include <gtest/gtest.h>

#include <vector>


namespace zs {
namespace {

TEST(BuildColumnTable, HoldsTheNormalisedXOfEachColumn) {
    const RasterGeometry g = MakeRasterGeometry(5, 3, 2.0);
    // The -99 fill shows that every entry is overwritten.
    std::vector<double> columns(5, -99.0);
    BuildColumnTable(g, columns);
    // Each value is (i - 2.5) / 2, where 2.5 is cx for width 5; for example, column 0 gives -1.25.
    const double expected[] = {-1.25, -0.75, -0.25, 0.25, 0.75};
    for (std::size_t i = 0; i < columns.size(); ++i) {
        EXPECT_DOUBLE_EQ(columns[i], expected[i]) << i;
    }
}

}  // namespace
}  // namespace zs
