/*
 * Tests the value groups a settings sheet copies out of the settings record and back into it.
 * These are view values, colours and time display choices: From reads each group from the record,
 * and StoreInto writes back only that group's fields. Round trips are compared through the text
 * SaveSettings would write to the INI file. Any field changed by accident therefore shows as a
 * difference.
 */
#include "dialogs/sheet_values.h"

#include <gtest/gtest.h>

#include <string>

namespace zs::dialogs {
namespace {

// The settings as the file would hold them.
std::string FileText(const SettingsRecord& settings) {
    // Comparing the saved text checks every field SaveSettings writes in one comparison.
    IniFile ini;
    settings.SaveSettings(ini);
    return ini.Serialize();
}

// Storing unchanged groups must leave the saved text as it was, except the night shade. StoreInto
// rewrites it as 100 minus the day shade, so day 40 turns the stored 3 into 60.
TEST(SheetValues, CopyingOutAndBackUnchangedChangesNothingButTheNightShade) {
    SettingsRecord settings = SettingsRecord::Defaults();
    settings.DayShadePercentage = 40.0;
    settings.NightShadePercentage = 3.0;  // not what the day value implies
    settings.InfoWindowDisplayOptions = 15;
    SettingsRecord before = settings;

    // Each group is read just before it is stored, so it sees whatever the previous store wrote.
    ViewValues::From(settings).StoreInto(settings);
    ColourValues::From(settings).StoreInto(settings);
    TimeDisplayChoices::From(settings).StoreInto(settings);

    EXPECT_EQ(settings.NightShadePercentage, 60.0);
    before.NightShadePercentage = 60.0;
    EXPECT_EQ(FileText(settings), FileText(before));
}

TEST(SheetValues, OkStoresTheNightShadeAsTheDaysComplement) {
    SettingsRecord settings = SettingsRecord::Defaults();
    ViewValues view = ViewValues::From(settings);
    view.DayShadePercentage = 30.0;
    // Only the day value is edited, and StoreInto derives the night shade as 100 - 30 = 70.
    view.StoreInto(settings);
    EXPECT_EQ(settings.DayShadePercentage, 30.0);
    EXPECT_EQ(settings.NightShadePercentage, 70.0);
}

// Window offsets, level, font height and markers get non-default values, then groups read from
// default settings are stored over them. Those fields keep their values. The projection, which the
// view group carries, takes the view's Mercator.
TEST(SheetValues, TheSheetLeavesWindowPlaceLevelAndFontAlone) {
    SettingsRecord settings = SettingsRecord::Defaults();
    settings.XOffset = 12;
    settings.YOffset = -40;
    settings.WindowLevel = WindowLevel::AlwaysOnTop;
    settings.TextFont.lfHeight = -13;
    settings.DisplayMarkers = 0;
    ViewValues view = ViewValues::From(SettingsRecord::Defaults());
    view.Projection = Projection::Mercator;
    view.StoreInto(settings);
    ColourValues::From(SettingsRecord::Defaults()).StoreInto(settings);
    EXPECT_EQ(settings.XOffset, 12);
    EXPECT_EQ(settings.YOffset, -40);
    EXPECT_EQ(settings.WindowLevel, WindowLevel::AlwaysOnTop);
    EXPECT_EQ(settings.TextFont.lfHeight, -13);
    EXPECT_EQ(settings.DisplayMarkers, 0);
    EXPECT_EQ(settings.Projection, Projection::Mercator);
}

// The array follows the buttons' order. Index 4 is written to TimeZoneWaterColour, while index 5,
// written to TimeZoneLandColour, keeps its default. UseDefaultColours is stored as the group
// carries it.
TEST(SheetValues, ColoursKeepTheirButtonOrder) {
    SettingsRecord settings = SettingsRecord::Defaults();
    const ColourValues colours = ColourValues::From(settings);
    const std::array<ColourRef, kColourCount> expected{0x00C800, 0xFF0000, 0xFFFFFF, 0x33FFFF,
                                                       0xC89600, 0x0073E6, 0x0000FF};
    EXPECT_EQ(colours.colours, expected);
    ColourValues changed = colours;
    changed.colours[4] = 0x123456;
    changed.UseDefaultColours = 0;
    changed.StoreInto(settings);
    EXPECT_EQ(settings.TimeZoneWaterColour, 0x123456u);
    EXPECT_EQ(settings.TimeZoneLandColour, 0x0073E6u);
    EXPECT_EQ(settings.UseDefaultColours, 0);
}

TEST(SheetValues, TimeDisplayChecksFollowTheirBits) {
    struct Case {
        std::int32_t options;
        std::int32_t format;
        // Expected checks are brace-initialised in TimeDisplayChoices' member order, so a row
        // means something only in that order.
        TimeDisplayChoices checks;  // location, country, bias, time, seconds, 24 hour, day, dst
        std::int32_t storedOptions;
        std::int32_t storedFormat;
    };
    const Case cases[] = {
        {255, 1, {1, 1, 1, 1, 0, 1, 0, 1}, 15, 1},  // the defaults lose their meaningless bits
        {1, 0, {1, 0, 0, 0, 0, 0, 0, 1}, 1, 0},
        {2, 2, {0, 0, 1, 0, 0, 0, 1, 1}, 2, 2},
        {4, 8, {0, 1, 0, 0, 1, 0, 0, 1}, 4, 8},
        {8 | 16, 4 | 1, {0, 0, 0, 1, 0, 1, 0, 1}, 8, 1},
        {0, 0, {0, 0, 0, 0, 0, 0, 0, 1}, 0, 0},
    };
    for (const Case& c : cases) {
        SettingsRecord settings = SettingsRecord::Defaults();
        settings.InfoWindowDisplayOptions = c.options;
        settings.TimeFormat = c.format;
        const TimeDisplayChoices checks = TimeDisplayChoices::From(settings);
        EXPECT_EQ(checks.location, c.checks.location) << c.options;
        EXPECT_EQ(checks.country, c.checks.country) << c.options;
        EXPECT_EQ(checks.timeBias, c.checks.timeBias) << c.options;
        EXPECT_EQ(checks.time, c.checks.time) << c.options;
        // The format-driven checks stream the format so that a failure names the value that
        // produced it.
        EXPECT_EQ(checks.seconds, c.checks.seconds) << c.format;
        EXPECT_EQ(checks.hour24, c.checks.hour24) << c.format;
        EXPECT_EQ(checks.day, c.checks.day) << c.format;
        checks.StoreInto(settings);
        EXPECT_EQ(settings.InfoWindowDisplayOptions, c.storedOptions) << c.options;
        EXPECT_EQ(settings.TimeFormat, c.storedFormat) << c.format;
    }
}

// These switches are whole integer fields, not bits. Clearing two of them writes 0 into those two,
// and DifferenceFromHere keeps its default 1.
TEST(SheetValues, TheHoverSwitchesAreWholeValues) {
    SettingsRecord settings = SettingsRecord::Defaults();
    TimeDisplayChoices checks = TimeDisplayChoices::From(settings);
    EXPECT_EQ(checks.timeAnywhere, 1);
    EXPECT_EQ(checks.differenceFromHere, 1);
    EXPECT_EQ(checks.sunriseSunset, 1);
    checks.timeAnywhere = 0;
    checks.sunriseSunset = 0;
    checks.StoreInto(settings);
    EXPECT_EQ(settings.TimeAnywhere, 0);
    EXPECT_EQ(settings.DifferenceFromHere, 1);
    EXPECT_EQ(settings.SunriseSunset, 0);
}

// CorrectForDST is stored from its check as a whole value, as the hover switches are.
TEST(SheetValues, DaylightCorrectionIsTheWholeValue) {
    SettingsRecord settings = SettingsRecord::Defaults();
    TimeDisplayChoices checks = TimeDisplayChoices::From(settings);
    EXPECT_EQ(checks.correctForDst, 1);
    checks.correctForDst = 0;
    checks.StoreInto(settings);
    EXPECT_EQ(settings.CorrectForDST, 0);
}

}  // namespace
}  // namespace zs::dialogs
