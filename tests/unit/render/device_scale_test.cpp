#include "render/device_scale.h"

#include <gtest/gtest.h>

namespace zs {
namespace {

TEST(DeviceScale, SizesGrowWithTheDpiRoundedToTheNearestPixel) {
    struct Case {
        int value;
        int dpi;
        int scaled;
    };
    const Case cases[] = {
        {11, 96, 11},  {11, 144, 17},  {11, 192, 22},  {-11, 144, -17}, {-11, 120, -14},
        {9, 120, 11},  {18, 144, 27},  {6, 168, 11},   {0, 192, 0},     {1, 72, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScaleToDpi(c.value, c.dpi), c.scaled) << c.value << " at " << c.dpi;
    }
}

TEST(DeviceScale, MarkersKeepTheir96DpiShapeAndNeverShrink) {
    struct Case {
        int dpi;
        MarkerSizes sizes;
    };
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
