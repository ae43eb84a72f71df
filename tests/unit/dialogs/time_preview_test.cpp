/*
 * Tests the sample lines of the time display preview. With default settings the first line shows
 * Adelaide, its UTC offset for the season and the local time. Further lines can give the
 * difference from this computer's zone and the sunrise and sunset. The option bits and daylight
 * box are read on each call, so a changed setting shows in the next preview.
 */
#include "dialogs/time_preview.h"

#include <gtest/gtest.h>

#include <optional>

namespace zs::dialogs {
namespace {

// A bad string fails the test but returns 0, so the caller can still run.
UtcSeconds At(const char* iso) {
    const std::optional<UtcSeconds> t = ParseIsoUtc(iso);
    EXPECT_TRUE(t.has_value()) << iso;
    return t.value_or(0);
}

// Takes the first line only, with no zone known for this computer.
std::string FirstLine(const SettingsRecord& settings, UtcSeconds now) {
    return ComposePreviewLines(settings, now, std::nullopt).front();
}

// The same 02:00 UTC gives +10:30 on 15 January and +9:30 on 15 July, so the offset is chosen by
// date. Only the summer line carries the extra mark after the offset.
TEST(TimePreview, TheSampleShowsAdelaideWithTheOffsetOfTheSeason) {
    const SettingsRecord defaults = SettingsRecord::Defaults();
    // 02:00 UTC is 12:30 in Adelaide's summer and 11:30 in its winter.
    EXPECT_EQ(FirstLine(defaults, At("2026-01-15T02:00:00Z")), "Adelaide Australia (UTC +10:30)\xB9 12:30");
    EXPECT_EQ(FirstLine(defaults, At("2026-07-15T02:00:00Z")), "Adelaide Australia (UTC +9:30) 11:30");
}

TEST(TimePreview, TheOffsetFollowsTheDaylightBoxAtOnce) {
    SettingsRecord settings = SettingsRecord::Defaults();
    const UtcSeconds summer = At("2026-01-15T02:00:00Z");
    // With daylight correction off, the January moment shows the standard +9:30 and 11:30.
    settings.CorrectForDST = 0;
    EXPECT_EQ(FirstLine(settings, summer), "Adelaide Australia (UTC +9:30) 11:30");
    settings.CorrectForDST = 1;
    EXPECT_EQ(FirstLine(settings, summer), "Adelaide Australia (UTC +10:30)\xB9 12:30");
}

TEST(TimePreview, TheDisplayOptionsChooseWhatThePreviewShows) {
    SettingsRecord settings = SettingsRecord::Defaults();
    const UtcSeconds winter = At("2026-07-15T02:00:00Z");
    // With no option bits the first line is still present but empty.
    settings.InfoWindowDisplayOptions = 1 | 4;  // without the time
    EXPECT_EQ(FirstLine(settings, winter), "Adelaide Australia");
    settings.InfoWindowDisplayOptions = 0;
    EXPECT_EQ(FirstLine(settings, winter), "");
}

TEST(TimePreview, TheTwoTravellersLinesFollowTheirBoxes) {
    SettingsRecord settings = SettingsRecord::Defaults();
    TimeZoneRecord utc;
    // This computer's zone is an empty zone record, against which Adelaide at +10:30 is 10 h 30
    // min ahead.
    const ZoneClock here{&utc};
    // 15 January 2026 in Adelaide: summer time, UTC+10:30.
    const UtcSeconds now = At("2026-01-15T02:00:00Z");
    EXPECT_EQ(ComposePreviewLines(settings, now, here),
              (std::vector<std::string>{"Adelaide Australia (UTC +10:30)\xB9 12:30", "10 h 30 min ahead",
                                        "Sunrise 06:18, sunset 20:32"}));
    // Clearing DifferenceFromHere drops one of the three lines, and clearing SunriseSunset drops
    // another.
    settings.DifferenceFromHere = 0;
    EXPECT_EQ(ComposePreviewLines(settings, now, here).size(), 2u);
    settings.SunriseSunset = 0;
    EXPECT_EQ(ComposePreviewLines(settings, now, here),
              (std::vector<std::string>{"Adelaide Australia (UTC +10:30)\xB9 12:30"}));
    // Without a known zone for this computer there is no difference to tell.
    settings.DifferenceFromHere = 1;
    EXPECT_EQ(ComposePreviewLines(settings, now, std::nullopt).size(), 1u);
}

}  // namespace
}  // namespace zs::dialogs
