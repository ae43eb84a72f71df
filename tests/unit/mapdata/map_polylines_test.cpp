/*
 * Checks the fixed polylines and the time-zone boundary table. The date line, Greenwich meridian
 * and equator must match expected single-precision vectors exactly and have unit length. Each
 * boundary line must have at least two points and unit-length vectors, and all lines must share
 * one contiguous block whose sizes match the generated constants. KmToNearestZoneLine then
 * measures how far known borders lie from the nearest boundary segment, to check that lines appear
 * only where the standard offset changes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

#include "mapdata/map_tables.h"

namespace zs {
namespace {

// Components are widened to double before squaring, so only the stored float rounding shows in the
// length; EXPECT reports every bad point, not just the first.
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
    // Exact float equality: the stored values must be these literals bit for bit.
    for (std::size_t i = 0; i < line.size(); ++i) EXPECT_EQ(line[i], expected[i]) << "point " << i;
    // Five-digit values: unit vectors to about 1e-5.
    ExpectUnitVectors(line, 2e-5);
}

TEST(GreenwichAndEquator, UseTheSinglePrecisionRootOfOneHalf) {
    // The float nearest the square root of one half, compared exactly rather than within a
    // tolerance.
    constexpr float c = 0.70710677f;
    // In LonLatOf's axes, the meridian runs from the north pole through longitude 0 on the equator
    // to the south pole, and the equator runs from longitude 0 through 90 east, 180 and 90 west
    // back to 0.
    const Vec3f greenwich[] = {{0, 1, 0}, {0, c, c}, {0, 0, 1}, {0, -c, c}, {0, -1, 0}};
    const Vec3f equator[] = {{0, 0, 1}, {c, 0, c}, {1, 0, 0}, {c, 0, -c}, {0, 0, -1},
                             {-c, 0, -c}, {-1, 0, 0}, {-c, 0, c}, {0, 0, 1}};
    const auto g = GreenwichPolyline();
    const auto e = EquatorPolyline();
    ASSERT_EQ(g.size(), std::size(greenwich));
    ASSERT_EQ(e.size(), std::size(equator));
    for (std::size_t i = 0; i < g.size(); ++i) EXPECT_EQ(g[i], greenwich[i]) << "meridian point " << i;
    for (std::size_t i = 0; i < e.size(); ++i) EXPECT_EQ(e[i], equator[i]) << "equator point " << i;
    // The map rings, by contrast, close implicitly.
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
        // A line needs two points to have even one segment.
        ASSERT_GE(line.pointCount, 2) << "line " << i;
        points += line.pointCount;
        ExpectUnitVectors({line.points, static_cast<std::size_t>(line.pointCount)}, 1e-6);
        if (i > 0) {
            // Boundary lines, like the map rings, follow one another in one point block.
            EXPECT_EQ(line.points, table[i - 1].points + table[i - 1].pointCount) << "line " << i;
        }
    }
    EXPECT_EQ(points, kTimeZoneBoundaryPointCount);
}

// Distance in km from a place to the nearest time-zone line (chords, fine at these distances).
double KmToNearestZoneLine(double latDeg, double lonDeg) {
    // The place becomes a unit vector with the same axes as the stored points. For each segment, p
    // is projected onto chord ab and clamped onto it, and the smallest distance to that nearest
    // point is kept.
    const double lat = latDeg * std::numbers::pi / 180.0;
    const double lon = lonDeg * std::numbers::pi / 180.0;
    const double p[3] = {std::cos(lat) * std::sin(lon), std::sin(lat), std::cos(lat) * std::cos(lon)};
    double best = 1e9;
    for (const MapPolyline& line : TimeZoneBoundaryTable()) {
        for (int i = 1; i < line.pointCount; ++i) {
            const double a[3] = {line.points[i - 1].x, line.points[i - 1].y, line.points[i - 1].z};
            const double b[3] = {line.points[i].x, line.points[i].y, line.points[i].z};
            const double ab[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
            const double ap[3] = {p[0] - a[0], p[1] - a[1], p[2] - a[2]};
            const double len2 = ab[0] * ab[0] + ab[1] * ab[1] + ab[2] * ab[2];
            // t is the projection of ap on ab in units of ab's length, clamped to [0, 1] so the
            // nearest point stays between a and b.
            const double t = std::clamp((ap[0] * ab[0] + ap[1] * ab[1] + ap[2] * ab[2]) / len2, 0.0, 1.0);
            best = std::min(best, std::hypot(ap[0] - t * ab[0], ap[1] - t * ab[1], ap[2] - t * ab[2]));
        }
    }
    // Scaled by a 6371 km Earth radius: 25 km is about 0.0039 on the unit sphere.
    return best * 6371.0;
}

struct Border {
    const char* name;
    double lat;
    double lon;
};

// Lines follow changes of standard offset only: borders between zones of one offset, and areas
// claimed by two zones, carry none.
TEST(TimeZoneBoundaryTable, LinesRunWhereTheStandardOffsetChanges) {
    const Border offsetChanges[] = {
        {"Spain / Portugal", 39.0, -7.0},         {"Poland / Ukraine", 50.5, 23.9},
        {"Sweden / Finland", 65.85, 24.15},       {"Mountain / Central in Kansas", 38.5, -101.5},
        {"Acre / Amazonas", -8.5, -68.0},         {"India / Nepal", 28.8, 80.5},
    };
    for (const Border& border : offsetChanges) {
        // An offset change must have a line within 25 km.
        EXPECT_LT(KmToNearestZoneLine(border.lat, border.lon), 25.0) << border.name;
    }
    const Border sameOffset[] = {
        {"Germany / France", 48.9, 8.0},
        {"Ireland / Northern Ireland (winter time written as daylight saving)", 54.3, -7.5},
        {"Xinjiang (claimed by two zones)", 42.0, 87.0},
        {"China / Mongolia", 42.5, 110.0},
        {"Arizona / Utah (no daylight saving on one side)", 37.0, -111.0},
        {"Norway / Sweden", 61.5, 12.5},
    };
    for (const Border& border : sameOffset) {
        // Borders without an offset change must have no line within 100 km.
        EXPECT_GT(KmToNearestZoneLine(border.lat, border.lon), 100.0) << border.name;
    }
}

}  // namespace
}  // namespace zs
