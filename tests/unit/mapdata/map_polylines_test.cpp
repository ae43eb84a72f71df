#include <gtest/gtest.h>

#include <cmath>
#include <span>

#include "mapdata/map_tables.h"

namespace zs {
namespace {

void ExpectUnitVectors(std::span<const Vec3f> points, double tolerance) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec3f& p = points[i];
        const double x = p.x;
        const double y = p.y;
        const double z = p.z;
        const double length = std::sqrt(x * x + y * y + z * z);
        EXPECT_NEAR(length, 1.0, tolerance) << "point " << i;
    }
}

TEST(DateLinePolyline, RunsPoleToPoleThroughTheGivenPoints) {
    const Vec3f expected[] = {
        {0.0f, 1.0f, 0.0f},          {0.0f, 0.96593f, -0.25882f},     {-0.07148f, 0.92718f, -0.36772f},
        {-0.07913f, 0.90996f, -0.40707f}, {0.1045f, 0.79864f, -0.59267f}, {0.0f, 0.74314f, -0.66913f},
        {0.0f, -0.08716f, -0.99619f}, {-0.12608f, -0.25882f, -0.95766f}, {-0.0923f, -0.70711f, -0.70106f},
        {0.0f, -0.77715f, -0.62932f}, {0.0f, -1.0f, 0.0f},
    };
    const auto line = DateLinePolyline();
    ASSERT_EQ(line.size(), std::size(expected));
    for (std::size_t i = 0; i < line.size(); ++i) EXPECT_EQ(line[i], expected[i]) << "point " << i;
    // Five-digit values: unit vectors to about 1e-5.
    ExpectUnitVectors(line, 2e-5);
}

TEST(GreenwichAndEquator, UseTheSinglePrecisionRootOfOneHalf) {
    constexpr float c = 0.70710677f;
    const Vec3f greenwich[] = {{0, 1, 0}, {0, c, c}, {0, 0, 1}, {0, -c, c}, {0, -1, 0}};
    const Vec3f equator[] = {{0, 0, 1}, {c, 0, c}, {1, 0, 0}, {c, 0, -c}, {0, 0, -1},
                             {-c, 0, -c}, {-1, 0, 0}, {-c, 0, c}, {0, 0, 1}};
    const auto g = GreenwichPolyline();
    const auto e = EquatorPolyline();
    ASSERT_EQ(g.size(), std::size(greenwich));
    ASSERT_EQ(e.size(), std::size(equator));
    for (std::size_t i = 0; i < g.size(); ++i) EXPECT_EQ(g[i], greenwich[i]) << "meridian point " << i;
    for (std::size_t i = 0; i < e.size(); ++i) EXPECT_EQ(e[i], equator[i]) << "equator point " << i;
    EXPECT_EQ(e.front(), e.back()) << "the equator closes by repeating its first point";
    ExpectUnitVectors(g, 1e-6);
    ExpectUnitVectors(e, 1e-6);
}

TEST(TimeZoneBoundaryTable, OpenPolylinesOfUnitVectorsWithTheGeneratedSizes) {
    const auto table = TimeZoneBoundaryTable();
    ASSERT_EQ(table.size(), static_cast<std::size_t>(kTimeZoneBoundaryCount));
    int points = 0;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const MapPolyline& line = table[i];
        ASSERT_GE(line.pointCount, 2) << "line " << i;
        points += line.pointCount;
        ExpectUnitVectors({line.points, static_cast<std::size_t>(line.pointCount)}, 1e-6);
        if (i > 0) {
            EXPECT_EQ(line.points, table[i - 1].points + table[i - 1].pointCount) << "line " << i;
        }
    }
    EXPECT_EQ(points, kTimeZoneBoundaryPointCount);
}

}  // namespace
}  // namespace zs
