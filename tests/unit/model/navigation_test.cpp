/*
 * Tests the navigation helpers on SettingsRecord. Magnification steps are clamped to limits.
 * Latitude and longitude nudges wrap around instead of stopping. A nudge while following the sun
 * switches to a fixed position starting from the drawn centre. Flags toggle between 0 and 1. The
 * TurnByDragTest fixture builds a matching raster geometry, settings and rotation for a view from
 * 0, 0, so that TurnByDrag can be checked on a drag across the centre, past the pole and off the
 * disc.
 */
#include "model/navigation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace zs {
namespace {

TEST(Navigation, MagnificationStepsWithinItsLimits) {
    struct Case {
        double from;
        double step;
        double to;
        bool changed;
    };
    // These cases clamp to 5…100 and expect false only when the value does not change; 250 is
    // clamped to 100 rather than stepped to 240.
    const Case cases[] = {
        {95.0, 10.0, 100.0, true},
        {100.0, 10.0, 100.0, false},  // at the limit the key does nothing at all
        {12.0, -10.0, 5.0, true},
        {5.0, -10.0, 5.0, false},
        {33.0, 10.0, 43.0, true},
        {250.0, -10.0, 100.0, true},  // a value set in the file above the limit comes back into it
    };
    for (const Case& c : cases) {
        SettingsRecord settings = SettingsRecord::Defaults();
        settings.Magnification = c.from;
        EXPECT_EQ(ChangeMagnification(settings, c.step), c.changed) << c.from << " " << c.step;
        EXPECT_EQ(settings.Magnification, c.to) << c.from << " " << c.step;
    }
}

TEST(Navigation, NudgesWrapAroundInsteadOfStopping) {
    SettingsRecord settings = SettingsRecord::Defaults();
    settings.ViewFrom = ViewFrom::FixedPosition;
    settings.Latitude = 178.0;
    // Latitude 178 plus one nudge comes back as -177, wrapped by 360.
    NudgeView(settings, {}, kNudgeDegrees, 0.0);
    EXPECT_EQ(settings.Latitude, -177.0);
    settings.Longitude = 180.0;
    // 180 plus a nudge wraps to -175; stepping back gives -180, not 180.
    NudgeView(settings, {}, 0.0, kNudgeDegrees);
    EXPECT_EQ(settings.Longitude, -175.0);
    NudgeView(settings, {}, 0.0, -kNudgeDegrees);
    EXPECT_EQ(settings.Longitude, -180.0);
}

TEST(Navigation, ANudgeWhileFollowingTheSunStartsFromTheDrawnCentre) {
    SettingsRecord settings = SettingsRecord::Defaults();
    ASSERT_EQ(settings.ViewFrom, ViewFrom::Sun);
    // ViewCentre is latitude -23, longitude 100; one nudge west from it gives 95 and switches to a
    // fixed position.
    NudgeView(settings, ViewCentre{-23.0, 100.0}, 0.0, -kNudgeDegrees);
    EXPECT_EQ(settings.ViewFrom, ViewFrom::FixedPosition);
    EXPECT_EQ(settings.Latitude, -23.0);
    EXPECT_EQ(settings.Longitude, 95.0);
}

TEST(Navigation, TogglingFlipsBetweenZeroAndOne) {
    std::int32_t flag = 1;
    ToggleFlag(flag);
    EXPECT_EQ(flag, 0);
    ToggleFlag(flag);
    EXPECT_EQ(flag, 1);
}

}  // namespace
}  // namespace zs

namespace zs {
namespace {

class TurnByDragTest : public ::testing::Test {
protected:
    // A 201-pixel globe seen from latitude 0, longitude 0.
    RasterGeometry geometry_ = MakeRasterGeometry(201, 201, 100.0);
    // These settings and rotation_ describe the same view from 0, 0, and TurnByDrag takes both, so
    // they must agree.
    SettingsRecord settings_ = [] {
        SettingsRecord s = SettingsRecord::Defaults();
        s.ViewFrom = ViewFrom::FixedPosition;
        s.Latitude = 0.0;
        s.Longitude = 0.0;
        return s;
    }();
    ViewRotation rotation_ = MakeViewRotation(0.0, 0.0);
    PixelPoint centre_{100.5, 100.5};
};

TEST_F(TurnByDragTest, TheGrabbedPointFollowsTheCursor) {
    // Dragging the centre to the right by a quarter radius brings the view centre westward.
    ASSERT_TRUE(TurnByDrag(settings_, geometry_, rotation_, centre_, PixelPoint{125.5, 100.5}));
    // 25 px over the 100 px radius is 0.25, and asin(0.25) = 14.4775 degrees.
    EXPECT_NEAR(settings_.Longitude, -14.4775, 1e-3);  // asin(0.25) west
    EXPECT_NEAR(settings_.Latitude, 0.0, 1e-6);
}

TEST_F(TurnByDragTest, PassingThePoleFoldsTheLatitudeAndTurnsTheLongitude) {
    settings_.Latitude = 85.0;
    // The rotation is rebuilt so it matches the new latitude.
    rotation_ = MakeViewRotation(85.0, 0.0);
    // Drag the surface down by about 10 degrees: the centre moves 10 degrees north, past the pole.
    const double down = 100.0 * std::sin(10.0 * std::numbers::pi / 180.0);
    ASSERT_TRUE(TurnByDrag(settings_, geometry_, rotation_, centre_, PixelPoint{100.5, 100.5 + down}));
    // 85 + 10 = 95 passes the pole and folds back to 180 - 95 = 85, with the longitude turned half
    // round to ±180.
    EXPECT_NEAR(settings_.Latitude, 85.0, 0.01);
    EXPECT_NEAR(std::abs(settings_.Longitude), 180.0, 0.01);
}

TEST_F(TurnByDragTest, APointOffTheDiscChangesNothing) {
    const SettingsRecord before = settings_;
    // (1, 1) is about 140 px from the centre, outside the 100 px disc; the second call starts its
    // drag off the disc instead.
    EXPECT_FALSE(TurnByDrag(settings_, geometry_, rotation_, centre_, PixelPoint{1.0, 1.0}));
    EXPECT_FALSE(TurnByDrag(settings_, geometry_, rotation_, PixelPoint{200.9, 200.9}, centre_));
    EXPECT_EQ(settings_.Latitude, before.Latitude);
    EXPECT_EQ(settings_.Longitude, before.Longitude);
}

}  // namespace
}  // namespace zs
