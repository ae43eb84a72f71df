/*
 * Tests the projection pipeline. Latitude and longitude in radians go through
 * UnitVectorFromLatLong, then RotateToView with a rotation that MakeViewRotation builds from
 * degrees, then ProjectOrthographic or ProjectMercator with a RasterGeometry. The inverses
 * ScreenToLatLong, ScreenToLatLongSingle and MercatorToLatLong must map those pixels back.
 * MercatorY clamping, off-globe pixels and SunDirectionInView are covered as well.
 */
#include "geo/projection.h"

#include <gtest/gtest.h>

#include <cmath>

#include "geo/angles.h"

namespace zs {
namespace {

constexpr double kPi = 3.141592653589793;

class ProjectionTest : public ::testing::Test {
protected:
    // An odd width puts cx on a pixel edge, which catches cx = width / 2 done in integers.
    const RasterGeometry g = MakeRasterGeometry(401, 300, 140.0);
};

TEST_F(ProjectionTest, RasterCentreIsHalfTheSize) {
    // 401 / 2 = 200.5 and 300 / 2 = 150; both would be truncated if computed in integers.
    EXPECT_DOUBLE_EQ(g.cx, 200.5);
    EXPECT_DOUBLE_EQ(g.cy, 150.0);
    EXPECT_DOUBLE_EQ(g.inverse_scale, 1.0 / 140.0);
}

TEST_F(ProjectionTest, ViewCentreProjectsToTheRasterCentre) {
    const double views[][2] = {{0, 0}, {48.8, 2.3}, {-41.3, 174.8}, {90, 0}, {-90, 0}};
    for (const auto& v : views) {
        const ViewRotation r = MakeViewRotation(v[0], v[1]);
        const Vec3 centre =
            RotateToView(UnitVectorFromLatLong(v[0] * kDegreesToRadians, v[1] * kDegreesToRadians), r);
        // The view centre must rotate onto the viewing axis, so both projections put it at (cx,
        // cy).
        const PixelPoint ortho = ProjectOrthographic(centre, g);
        EXPECT_NEAR(ortho.x, g.cx, 1e-9);
        EXPECT_NEAR(ortho.y, g.cy, 1e-9);
        const MercatorPoint merc = ProjectMercator(centre, g);
        EXPECT_NEAR(merc.pixel.x, g.cx, 1e-9);
        EXPECT_NEAR(merc.pixel.y, g.cy, 1e-9);
    }
}

TEST_F(ProjectionTest, OrthographicScreenYGrowsDownward) {
    const PixelPoint p = ProjectOrthographic(Vec3{0.5, 0.25, 0.8}, g);
    // x = cx + 0.5 * 140 = 270.5; the z of 0.8 does not enter the pixel.
    EXPECT_DOUBLE_EQ(p.x, 200.5 + 70.0);
    // y = cy - 0.25 * 140 = 115, so a positive view y moves the point up the screen.
    EXPECT_DOUBLE_EQ(p.y, 150.0 - 35.0);
}

TEST_F(ProjectionTest, MercatorSpansTheWorldAcrossTwoPiR) {
    // Just either side of the antimeridian of the view centre.
    const ViewRotation r = MakeViewRotation(0, 30);
    // The latitude is already in radians; only the longitudes are converted from degrees.
    const double lat = 0.3;
    const MercatorPoint west = ProjectMercator(
        RotateToView(UnitVectorFromLatLong(lat, (30.0 - 179.999) * kDegreesToRadians), r), g);
    const MercatorPoint east = ProjectMercator(
        RotateToView(UnitVectorFromLatLong(lat, (30.0 + 179.999) * kDegreesToRadians), r), g);
    // 0.001 degree short of a half turn is about 0.0024 px at scale 140, which is inside the 0.01
    // tolerance; the map's ends are at cx ± pi * scale.
    EXPECT_NEAR(west.pixel.x, g.cx - kPi * g.scale, 0.01);
    EXPECT_NEAR(east.pixel.x, g.cx + kPi * g.scale, 0.01);
    EXPECT_NEAR(west.v, MercatorY(std::sin(lat)), 1e-12);
    // Mercator y is also flipped: pixel y = cy - scale * v.
    EXPECT_NEAR(west.pixel.y, g.cy - g.scale * west.v, 1e-9);
}

TEST(MercatorY, PolesClampAndTheEquatorIsZero) {
    struct Case {
        double s;
        double v;
    };
    // At s = ±1 or beyond, the value is clamped to ±1e6 instead of becoming infinite; otherwise it
    // is ln tan(pi/4 + lat/2), e.g. s = -0.5 (lat -pi/6) gives ln tan(pi/6) = -ln tan(pi/3).
    const Case cases[] = {
        {1.0, 1e6},
        {-1.0, -1e6},
        {1.0000001, 1e6},
        {-3.0, -1e6},
        {0.0, 0.0},
        {std::sin(kPi / 4), std::log(std::tan(3 * kPi / 8))},
        {-0.5, -std::log(std::tan(kPi / 3))},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(MercatorY(c.s), c.v, 1e-12) << c.s;
    }
}

TEST_F(ProjectionTest, PixelOffTheDiscIsOffTheGlobe) {
    const ViewRotation r = MakeViewRotation(20, 40);
    // Corner of the raster, and one pixel beyond the rim on each axis.
    EXPECT_FALSE(ScreenToLatLong(0, 0, g, r).has_value());
    EXPECT_FALSE(ScreenToLatLong(g.cx + g.scale + 1, g.cy, g, r).has_value());
    EXPECT_FALSE(ScreenToLatLong(g.cx, g.cy - g.scale - 1, g, r).has_value());
    EXPECT_FALSE(ScreenToLatLongSingle(PixelPoint{0, 0}, g, r).has_value());
    // The rim itself belongs to the globe.
    EXPECT_TRUE(ScreenToLatLong(g.cx + g.scale, g.cy, g, r).has_value());
}

TEST_F(ProjectionTest, CentrePixelGivesTheViewCentre) {
    const double views[][2] = {{20, 40}, {-75, -120}, {0, 180}, {90, 0}};
    for (const auto& v : views) {
        const ViewRotation r = MakeViewRotation(v[0], v[1]);
        // The exact centre pixel must invert to the view's own latitude and longitude, including
        // at the pole.
        const auto centre = ScreenToLatLong(g.cx, g.cy, g, r);
        ASSERT_TRUE(centre.has_value());
        EXPECT_NEAR(centre->latitude * kRadiansToDegrees, v[0], 1e-9);
        // Dragging reads the centre in single precision.
        const LatLong same = ViewCentreLatLongSingle(r);
        // This tolerance of 1e-6 radians allows for the single-precision arithmetic.
        EXPECT_NEAR(same.latitude, centre->latitude, 1e-6);
        // At ±90 degrees longitude is undefined, so only latitude is compared there.
        if (std::abs(v[0]) < 90) {
            EXPECT_NEAR(WrapDegrees180(centre->longitude * kRadiansToDegrees - v[1]), 0, 1e-9);
        }
    }
}

TEST_F(ProjectionTest, ScreenToLatLongInvertsTheProjection) {
    const ViewRotation r = MakeViewRotation(35, -20);
    const double points[][2] = {{35, -20}, {60, 10}, {10, -60}, {-20, -25}, {80, 150}};
    for (const auto& p : points) {
        const Vec3 view = RotateToView(
            UnitVectorFromLatLong(p[0] * kDegreesToRadians, p[1] * kDegreesToRadians), r);
        // Only points on the visible hemisphere can come back from an orthographic pixel.
        ASSERT_TRUE(IsVisible(view)) << p[0] << " " << p[1];
        const PixelPoint px = ProjectOrthographic(view, g);
        const auto back = ScreenToLatLong(px.x, px.y, g, r);
        ASSERT_TRUE(back.has_value());
        EXPECT_NEAR(back->latitude * kRadiansToDegrees, p[0], 1e-9);
        EXPECT_NEAR(back->longitude * kRadiansToDegrees, p[1], 1e-9);
        // The mouse's single-precision path lands within a hundredth of a degree.
        const auto mouse = ScreenToLatLongSingle(px, g, r);
        ASSERT_TRUE(mouse.has_value());
        EXPECT_NEAR(mouse->latitude * kRadiansToDegrees, p[0], 0.01);
        EXPECT_NEAR(mouse->longitude * kRadiansToDegrees, p[1], 0.01);
    }
}

TEST_F(ProjectionTest, MercatorToLatLongInvertsTheMapAndEndsAtItsEdges) {
    // The tilted view (30, -20) checks that the Mercator inverse undoes the rotation, not only the
    // map.
    for (const ViewRotation& r : {MakeViewRotation(0, 0), MakeViewRotation(0, 135), MakeViewRotation(30, -20)}) {
        const double points[][2] = {{0, 0}, {60, 10}, {-45, -100}, {-12.5, 131}, {75, 170}};
        for (const auto& p : points) {
            const Vec3 view =
                RotateToView(UnitVectorFromLatLong(p[0] * kDegreesToRadians, p[1] * kDegreesToRadians), r);
            const PixelPoint px = ProjectMercator(view, g).pixel;
            const auto back = MercatorToLatLong(px.x, px.y, g, r);
            ASSERT_TRUE(back.has_value()) << p[0] << " " << p[1];
            EXPECT_NEAR(back->latitude * kRadiansToDegrees, p[0], 1e-9);
            // The inverse may return an equivalent longitude that differs by 360 degrees, so the
            // difference is wrapped before comparing.
            EXPECT_NEAR(WrapDegrees180(back->longitude * kRadiansToDegrees - p[1]), 0.0, 1e-9);
        }
    }
    // One pixel beyond either end of the 2 * pi * scale span has no latitude and longitude.
    EXPECT_FALSE(MercatorToLatLong(g.cx + kPi * g.scale + 1.0, g.cy, g, MakeViewRotation(0, 0)).has_value());
    EXPECT_FALSE(MercatorToLatLong(g.cx - kPi * g.scale - 1.0, g.cy, g, MakeViewRotation(0, 0)).has_value());
}

TEST(SunDirectionInView, SunAtTheViewCentreFacesTheViewer) {
    const ViewRotation r = MakeViewRotation(-23.44, 135.0);
    // A sun directly over the view centre points straight at the viewer, along +z.
    const Vec3 s = SunDirectionInView(-23.44, 135.0, r);
    EXPECT_NEAR(s.x, 0, 1e-12);
    EXPECT_NEAR(s.y, 0, 1e-12);
    EXPECT_NEAR(s.z, 1, 1e-12);
    // Sun on the meridian 90 degrees east of the centre: lit from the right.
    const Vec3 side = SunDirectionInView(0, 90, MakeViewRotation(0, 0));
    // A sun at +1 on x matches screen x growing to the right.
    EXPECT_NEAR(side.x, 1, 1e-12);
    EXPECT_NEAR(side.z, 0, 1e-12);
}

}  // namespace
}  // namespace zs
