/*
 * Tests how commands act on settings by comparing the saved settings file before and after.
 * SettingsLines saves a record through an IniFile and splits the text into lines, and ChangedLines
 * lists the lines that differ. Each settings command must change exactly its own key, and a second
 * run must restore it. The clock key must flip only the lowest bit. All other commands must change
 * no setting. The window-level and time-step lookups must map the right commands and reject the
 * rest.
 */
#include "model/commands.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "resources/resource.h"

namespace zs {
namespace {

// Trailing '\r' is stripped so that CRLF and LF line ends compare the same.
std::vector<std::string> SettingsLines(const SettingsRecord& settings) {
    IniFile ini;
    settings.SaveSettings(ini);
    std::vector<std::string> lines;
    std::istringstream text(ini.Serialize());
    for (std::string line; std::getline(text, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines;
}

// The lines of the settings file that differ between two records.
std::vector<std::string> ChangedLines(const SettingsRecord& before, const SettingsRecord& after) {
    const std::vector<std::string> a = SettingsLines(before);
    const std::vector<std::string> b = SettingsLines(after);
    // Both records should write the same keys in the same order, since lines are compared position
    // by position; if the counts differ, only the shared prefix is compared.
    EXPECT_EQ(a.size(), b.size());
    std::vector<std::string> changed;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (a[i] != b[i]) {
            // The line comes from the after record, so the result shows the new value, such as
            // "ViewFrom=0".
            changed.push_back(b[i]);
        }
    }
    return changed;
}

// Each key's command changes exactly its own key of the settings file, and twice restores it.
TEST(Commands, EachSettingCommandFlipsExactlyItsOwnKey) {
    struct Case {
        unsigned command;
        const char* lineAfter;  // the one changed line, from the defaults
    };
    const Case cases[] = {
        {ID_VIEW_FROM, "ViewFrom=0"},               // V
        {ID_VIEW_TYPE, "Projection=0"},             // P
        {ID_TOGGLE_NAMES, "DisplayLocations=0"},    // N
        {ID_TOGGLE_MARKERS, "DisplayMarkers=0"},    // M
        {ID_TOGGLE_SHADING, "UseShading=0"},        // S
        {ID_TOGGLE_SHADOW, "DisplayEarthShadow=1"},  // H
        {ID_TOGGLE_DATE_LINE, "DisplayDateLine=0"},  // L
        {ID_TOGGLE_ZONES_SEA, "DisplayTimeZonesSea=0"},    // T
        {ID_TOGGLE_ZONES_LAND, "DisplayTimeZonesLand=0"},  // Z
        {ID_TOGGLE_EQUATOR, "DisplayEquator=0"},           // E
        {ID_TOGGLE_24_HOUR, "TimeFormat=0"},               // 2
    };
    const SettingsRecord defaults = SettingsRecord::Defaults();
    for (const Case& c : cases) {
        SettingsRecord settings = defaults;
        // True means the command was handled as a settings change.
        ASSERT_TRUE(ApplySettingCommand(settings, c.command)) << c.command;
        EXPECT_EQ(ChangedLines(defaults, settings), std::vector<std::string>{c.lineAfter}) << c.command;
        // A second application must bring the record back to the defaults.
        ASSERT_TRUE(ApplySettingCommand(settings, c.command));
        EXPECT_TRUE(ChangedLines(defaults, settings).empty()) << c.command;
    }
    // Makes sure every command SettingCommands lists has a case above.
    EXPECT_EQ(SettingCommands().size(), std::size(cases)) << "a command without a case here";
}

TEST(Commands, TheClockKeyFlipsOnlyTheLowestBitOfTheTimeFormat) {
    SettingsRecord settings = SettingsRecord::Defaults();
    // 2→3 and 7→6 show that the higher bits are left as they were.
    for (const auto& [from, to] : {std::pair{1, 0}, {0, 1}, {2, 3}, {7, 6}}) {
        settings.TimeFormat = from;
        ApplySettingCommand(settings, ID_TOGGLE_24_HOUR);
        EXPECT_EQ(settings.TimeFormat, to) << from;
    }
}

TEST(Commands, OtherCommandsChangeNoSetting) {
    const SettingsRecord defaults = SettingsRecord::Defaults();
    // The unknown ids 0 and 12345 must also return false and change nothing.
    for (const unsigned command : std::initializer_list<unsigned>{ID_SETTINGS, ID_UPDATE_NOW, ID_MAGNIFY_UP, ID_LATITUDE_UP, ID_LEVEL_TOP,
                                   ID_APP_EXIT, 0u, 12345u}) {
        SettingsRecord settings = defaults;
        EXPECT_FALSE(ApplySettingCommand(settings, command)) << command;
        EXPECT_TRUE(ChangedLines(defaults, settings).empty()) << command;
    }
}

TEST(Commands, WindowLevelCommandsSelectTheirLevel) {
    EXPECT_EQ(WindowLevelOfCommand(ID_LEVEL_TOP), WindowLevel::AlwaysOnTop);
    EXPECT_EQ(WindowLevelOfCommand(ID_LEVEL_BOTTOM), WindowLevel::AlwaysOnBottom);
    EXPECT_EQ(WindowLevelOfCommand(ID_LEVEL_NORMAL), WindowLevel::Normal);
    EXPECT_FALSE(WindowLevelOfCommand(ID_VIEW_FROM).has_value());
}

TEST(Commands, TimeCommandsStepTheShownMomentAndChangeNoSetting) {
    struct Case {
        unsigned command;
        std::optional<std::int64_t> step;
    };
    const Case cases[] = {
        {ID_TIME_LATER_QUARTER, 15 * 60},
        {ID_TIME_LATER_HOUR, 60 * 60},
        {ID_TIME_LATER_DAY, 24 * 60 * 60},
        {ID_TIME_EARLIER_QUARTER, -15 * 60},
        {ID_TIME_EARLIER_HOUR, -60 * 60},
        {ID_TIME_EARLIER_DAY, -24 * 60 * 60},
        {ID_TIME_NOW, std::nullopt},  // not a step: back to the present
        {ID_UPDATE_NOW, std::nullopt},
        {ID_LONGITUDE_RIGHT, std::nullopt},
    };
    const SettingsRecord defaults = SettingsRecord::Defaults();
    for (const Case& c : cases) {
        // Steps are in seconds, 900 for a quarter hour; commands that are not steps give nullopt.
        EXPECT_EQ(TimeStepOfCommand(c.command), c.step) << c.command;
        SettingsRecord settings = defaults;
        // Time commands must neither change a setting nor pick a window level.
        EXPECT_FALSE(ApplySettingCommand(settings, c.command)) << c.command;
        EXPECT_FALSE(WindowLevelOfCommand(c.command).has_value()) << c.command;
    }
}

}  // namespace
}  // namespace zs
