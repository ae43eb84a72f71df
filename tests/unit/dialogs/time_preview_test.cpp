#include "dialogs/time_preview.h"

#include <gtest/gtest.h>

#include <optional>

namespace zs::dialogs {
namespace {

UtcSeconds At(const char* iso) {
    const std::optional<UtcSeconds> t = ParseIsoUtc(iso);
    EXPECT_TRUE(t.has_value()) << iso;
    return t.value_or(0);
}

TEST(TimePreview, TheSampleShowsAdelaideWithTheOffsetOfTheSeason) {
    const SettingsRecord defaults = SettingsRecord::Defaults();
    // 02:00 UTC is 12:30 in Adelaide's summer and 11:30 in its winter.
    EXPECT_EQ(ComposePreviewText(defaults, At("2026-01-15T02:00:00Z")), "Adelaide Australia (UTC +10:30)\xB9 12:30");
    EXPECT_EQ(ComposePreviewText(defaults, At("2026-07-15T02:00:00Z")), "Adelaide Australia (UTC +9:30) 11:30");
}

TEST(TimePreview, TheOffsetFollowsTheDaylightBoxAtOnce) {
    SettingsRecord settings = SettingsRecord::Defaults();
    const UtcSeconds summer = At("2026-01-15T02:00:00Z");
    settings.CorrectForDST = 0;
    EXPECT_EQ(ComposePreviewText(settings, summer), "Adelaide Australia (UTC +9:30) 11:30");
    settings.CorrectForDST = 1;
    EXPECT_EQ(ComposePreviewText(settings, summer), "Adelaide Australia (UTC +10:30)\xB9 12:30");
}

TEST(TimePreview, TheDisplayOptionsChooseWhatThePreviewShows) {
    SettingsRecord settings = SettingsRecord::Defaults();
    const UtcSeconds winter = At("2026-07-15T02:00:00Z");
    settings.InfoWindowDisplayOptions = 1 | 4;  // without the time
    EXPECT_EQ(ComposePreviewText(settings, winter), "Adelaide Australia");
    settings.InfoWindowDisplayOptions = 0;
    EXPECT_EQ(ComposePreviewText(settings, winter), "");
}

}  // namespace
}  // namespace zs::dialogs
