/*
 * Checks that marker sizes scale with dpi from their 96 dpi values and never drop below them.
 */
#include "render/device_scale.h"

#include <gtest/gtest.h>

namespace zs {
namespace {

TEST(DeviceScale, MarkersKeepTheir96DpiShapeAndNeverShrink) {
    struct Case {
        int dpi;
        MarkerSizes sizes;
    };
    // 144 dpi is 1.5 times 96, so 4 becomes 6 while 1 stays 1; 72 dpi keeps the 96 dpi sizes.
    const Case cases[] = {
        {96, {4, 1}}, {72, {4, 1}}, {120, {5, 1}}, {144, {6, 1}}, {192, {8, 2}}, {288, {12, 3}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MarkerSizesAt(c.dpi), c.sizes) << c.dpi;
    }
    EXPECT_EQ(MarkerSizesAt(kStandardDpi), MarkerSizes{});
}

}  // namespace
}  // namespace zs
