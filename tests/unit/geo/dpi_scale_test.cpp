#include "geo/dpi_scale.h"

#include <gtest/gtest.h>

namespace zs {
namespace {

TEST(ScaleToDpi, SizesGrowWithTheDpiRoundedToTheNearestPixelAsMulDivRounds) {
    struct Case {
        int value;
        int toDpi;
        int fromDpi;
        int scaled;
    };
    const Case cases[] = {
        {11, 96, 96, 11},     {11, 144, 96, 17},    {11, 192, 96, 22},  {-11, 144, 96, -17},
        {-11, 120, 96, -14},  {9, 120, 96, 11},     {18, 144, 96, 27},  {6, 168, 96, 11},
        {0, 192, 96, 0},      {1, 72, 96, 1},
        // Between two DPIs (a font made for the system's DPI shown on another monitor); an odd
        // divisor's half rounds down, as MulDiv's does.
        {-16, 96, 120, -13},  {-13, 144, 120, -16}, {10, 96, 144, 7},   {5, 1, 3, 2},
        {3, 1, 2, 2},         {-3, 1, 2, -2},       {7, 96, 0, 7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScaleToDpi(c.value, c.toDpi, c.fromDpi), c.scaled)
            << c.value << " from " << c.fromDpi << " to " << c.toDpi;
    }
}

}  // namespace
}  // namespace zs
