/*
 * Tests the keyboard actions on SettingsRecord: stepping the magnification within its limits,
 * nudging the view centre with wraparound, and flipping 0/1 flags.
 */
#include "interaction/navigation.h"

#include <gtest/gtest.h>

namespace zs {
namespace {

TEST(Navigation, MagnificationStepsWithinItsLimits) {
    struct Case {
        double from;
        double step;
        double to;
        bool changed;
    };
    // The cases set the limits at 5 and 100. A step past a limit lands on it, and the return value
    // says whether anything changed.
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
    settings.ViewFrom = 0;
    settings.Latitude = 178.0;
    NudgeView(settings, {}, kNudgeDegrees, 0.0);
    // 178 + 5 = 183 wraps to -177, so each nudge is five degrees.
    EXPECT_EQ(settings.Latitude, -177.0);
    settings.Longitude = 180.0;
    NudgeView(settings, {}, 0.0, kNudgeDegrees);
    EXPECT_EQ(settings.Longitude, -175.0);
    NudgeView(settings, {}, 0.0, -kNudgeDegrees);
    // -175 - 5 gives -180, which is kept as -180 and not turned into 180.
    EXPECT_EQ(settings.Longitude, -180.0);
}

TEST(Navigation, ANudgeWhileFollowingTheSunStartsFromTheDrawnCentre) {
    SettingsRecord settings = SettingsRecord::Defaults();
    ASSERT_EQ(settings.ViewFrom, 1);
    // The defaults follow the sun (ViewFrom 1). A nudge switches to a fixed centre taken from the
    // drawn one, so the longitude becomes 100 - 5 = 95.
    NudgeView(settings, ViewCentre{-23.0, 100.0}, 0.0, -kNudgeDegrees);
    EXPECT_EQ(settings.ViewFrom, 0);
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
