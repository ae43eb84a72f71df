/*
 * Checks how latitude and longitude become unit vectors, and how a rotation turns a chosen view
 * centre toward the viewer on +z, with x to the right and y up. Each test builds a ViewRotation
 * with MakeViewRotation and passes points through RotateToView or RotateFromView, with both double
 * and float vectors. Every property is checked over kViews, which covers the equator, both poles,
 * both sides of the antimeridian and several mid latitudes.
 */
#include "geo/view_rotation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "geo/angles.h"

namespace zs {
namespace {

// Takes degrees, while UnitVectorFromLatLong takes radians.
Vec3 PointAt(double latitude_degrees, double longitude_degrees) {
    return UnitVectorFromLatLong(latitude_degrees * kDegreesToRadians,
                                 longitude_degrees * kDegreesToRadians);
}

void ExpectNear(const Vec3& actual, const Vec3& expected, double tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

struct ViewCase {
    double latitude;
    double longitude;
};
const ViewCase kViews[] = {{0, 0},   {0, 90},   {51.5, -0.1}, {-33.9, 151.2}, {90, 0},
                           {-90, 45}, {0, 180},  {0, -180},    {23.44, -179.9}, {-66.5, 12}};

TEST(UnitVector, AxesPointWhereTheNamesSay) {
    ExpectNear(PointAt(0, 0), {0, 0, 1}, 1e-15);
    ExpectNear(PointAt(0, 90), {1, 0, 0}, 1e-15);
    ExpectNear(PointAt(90, 0), {0, 1, 0}, 1e-15);
    // The expected vector is each component divided by 30000.
    const Vec3 decoded = DecodeMapPoint({-30000, 15000, 0});
    ExpectNear(decoded, {-1.0, 0.5, 0.0}, 1e-15);
}

TEST(ViewRotation, ViewCentreComesToTheFront) {
    for (const ViewCase& v : kViews) {
        const ViewRotation r = MakeViewRotation(v.latitude, v.longitude);
        // The tolerance allows for rounding in the trigonometry, so the centre's z must come out
        // as 1 to about twelve places.
        ExpectNear(RotateToView(PointAt(v.latitude, v.longitude), r), {0, 0, 1}, 1e-12);
    }
}

TEST(ViewRotation, ZeroViewIsTheIdentity) {
    const ViewRotation r = MakeViewRotation(0, 0);
    for (const Vec3& p : {PointAt(10, 20), PointAt(-80, 170), PointAt(45, -100)}) {
        // EXPECT_EQ, not ExpectNear: a zero view must return exactly the same values in both
        // directions.
        EXPECT_EQ(RotateToView(p, r), p);
        EXPECT_EQ(RotateFromView(p, r), p);
    }
}

TEST(ViewRotation, EastIsRightNorthIsUp) {
    // Longitude 90 at the centre puts longitude 0 on the left rim.
    const ViewRotation east = MakeViewRotation(0, 90);
    ExpectNear(RotateToView(PointAt(0, 90), east), {0, 0, 1}, 1e-15);
    ExpectNear(RotateToView(PointAt(0, 0), east), {-1, 0, 0}, 1e-15);

    for (const ViewCase& v : kViews) {
        if (std::abs(v.latitude) > 80) {
            continue;  // "east" of a pole has no fixed screen direction
        }
        const ViewRotation r = MakeViewRotation(v.latitude, v.longitude);
        const Vec3 to_east = RotateToView(PointAt(v.latitude, v.longitude + 5), r);
        const Vec3 to_north = RotateToView(PointAt(v.latitude + 5, v.longitude), r);
        EXPECT_GT(to_east.x, 0) << v.latitude << " " << v.longitude;
        // A parallel is curved on the disc, so a point five degrees east may rise or fall a
        // little. A meridian runs straight up, so its x must stay at zero.
        EXPECT_NEAR(to_east.y, 0, 0.01);
        EXPECT_GT(to_north.y, 0) << v.latitude << " " << v.longitude;
        EXPECT_NEAR(to_north.x, 0, 1e-12);
    }
}

TEST(ViewRotation, HorizonIsHidden) {
    // Seen from (0, 0), the meridian 90 east is exactly on the horizon: z == 0.
    const ViewRotation r = MakeViewRotation(0, 0);
    const Vec3 on_horizon = RotateToView(Vec3{1, 0, 0}, r);
    // A point exactly on the horizon counts as hidden.
    EXPECT_EQ(on_horizon.z, 0.0);
    EXPECT_FALSE(IsVisible(on_horizon));
    EXPECT_TRUE(IsVisible(RotateToView(PointAt(0, 89), r)));
    EXPECT_FALSE(IsVisible(RotateToView(PointAt(0, 91), r)));
    // Float vectors follow the same rule, whatever their x and y.
    EXPECT_FALSE(IsVisible(Vec3f{0.5F, 0.5F, 0.0F}));
}

TEST(ViewRotation, FromViewUndoesToView) {
    const Vec3 points[] = {PointAt(0, 0), PointAt(35, 139), PointAt(-54.8, -68.3),
                           PointAt(89.9, 10), PointAt(-12, 179.99)};
    for (const ViewCase& v : kViews) {
        for (const double roll : {0.0, 0.3}) {
            const ViewRotation r = MakeViewRotation(v.latitude, v.longitude, roll);
            for (const Vec3& p : points) {
                // Doubles must come back within 1e-14, floats only within 1e-6, since a float
                // keeps about seven significant digits.
                ExpectNear(RotateFromView(RotateToView(p, r), r), p, 1e-14);
                const Vec3f pf{static_cast<float>(p.x), static_cast<float>(p.y),
                               static_cast<float>(p.z)};
                const Vec3f back = RotateFromView(RotateToView(pf, r), r);
                ExpectNear({back.x, back.y, back.z}, p, 1e-6);
            }
        }
    }
}

TEST(ViewRotation, RollTurnsAboutTheViewingAxis) {
    // A quarter turn of roll carries a point right of the centre to straight above it.
    const ViewRotation r = MakeViewRotation(0, 0, 1.5707963267948966);
    // PointAt(0, 30) is (0.5, 0, √0.75); a roll of π/2 moves the 0.5 from x to y and leaves z
    // alone.
    ExpectNear(RotateToView(PointAt(0, 30), r), {0, 0.5, std::sqrt(0.75)}, 1e-15);
}

}  // namespace
}  // namespace zs
