/*
 * Tests how the info window describes a point: PointZoneOf turns the map's answer for the point
 * into a zone name and clock, and PointLines formats lines from that. JoinLines joins lines with
 * CRLF, and CutShownLines shortens each line for display. TwoZones supplies a small zone table, so
 * each clock case has known offsets.
 */
#include "infowindow/hover_text.h"

#include <gtest/gtest.h>

namespace zs {
namespace {

// Darwin has a bias of -570 and no daylight rules. Alaska has 540, a daylight bias of -60 and
// rules for both changes.
CTimeZones TwoZones() {
    CTimeZones zones;
    TimeZoneRecord darwin;
    SetText(darwin.Name, "AUS Central Standard Time");
    darwin.Bias = -570;
    TimeZoneRecord alaska;
    SetText(alaska.Name, "Alaskan Standard Time");
    alaska.Bias = 540;
    alaska.DaylightBias = -60;
    alaska.StandardDate = TransitionRule{0, 11, 0, 1, 2, 0, 0, 0};
    alaska.DaylightDate = TransitionRule{0, 3, 0, 2, 2, 0, 0, 0};
    zones.Zones = {darwin, alaska};
    return zones;
}

TEST(HoverText, ThePointsZoneFromTheMapsAnswer) {
    const CTimeZones zones = TwoZones();
    SettingsRecord settings = SettingsRecord::Defaults();
    const UtcSeconds july = ParseIsoUtc("2026-07-01T12:00:00Z").value();

    const PointZone darwin =
        PointZoneOf(ZoneAtPoint{false, "Australia/Darwin", "AUS Central Standard Time", 0}, 133.0, zones, settings);
    EXPECT_EQ(darwin.ianaName, "Australia/Darwin");
    // minutes follows the bias sign: -570 here is shown as UTC +9:30 in the next test.
    EXPECT_EQ(darwin.clock.At(july).minutes, -570);

    // The zone's rules keep daylight time as the settings say.
    const ZoneAtPoint alaska{false, "America/Anchorage", "Alaskan Standard Time", 0};
    // In July Alaska is on daylight time: 540 - 60 = 480.
    EXPECT_EQ(PointZoneOf(alaska, -150.0, zones, settings).clock.At(july), (ZoneOffset{480, true}));
    settings.CorrectForDST = 0;
    EXPECT_EQ(PointZoneOf(alaska, -150.0, zones, settings).clock.At(july), (ZoneOffset{540, false}));

    // At sea: the nautical zone's hours, never daylight time.
    const PointZone sea = PointZoneOf(ZoneAtPoint{true, "", "", -9}, -140.0, zones, settings);
    EXPECT_EQ(sea.ianaName, "");
    EXPECT_EQ(sea.clock.At(july), (ZoneOffset{540, false}));
    // A zone TimeZone.dat lacks keeps its name with the longitude's whole hours.
    const PointZone unknown = PointZoneOf(ZoneAtPoint{false, "Etc/Nowhere", "Nowhere Time", 0}, 46.0, zones, settings);
    EXPECT_EQ(unknown.ianaName, "Etc/Nowhere");
    // Longitude 46 over 15 is 3.07, which gives three whole hours east, a bias of -180.
    EXPECT_EQ(unknown.clock.At(july), (ZoneOffset{-180, false}));
}

TEST(HoverText, OverCentralAustraliaTheMapGivesDarwinsZone) {
    const CTimeZones zones = TwoZones();
    const SettingsRecord settings = SettingsRecord::Defaults();
    const UtcSeconds now = ParseIsoUtc("2026-07-01T12:00:00Z").value();
    const PointZone zone = PointZoneOf(ZoneAt(-23.7, 133.87), 133.87, zones, settings);
    EXPECT_EQ(zone.ianaName, "Australia/Darwin");
    const std::vector<std::string> lines = PointLines(zone, -23.7, 133.87, std::nullopt, PlaceTextSettingsOf(settings), now);
    ASSERT_FALSE(lines.empty());
    // 12:00 UTC plus 9:30 is 21:30.
    EXPECT_EQ(lines[0], "Australia/Darwin (UTC +9:30) 21:30");
    // Over the open Pacific, the nautical zone of the longitude.
    EXPECT_EQ(PointLines(PointZoneOf(ZoneAt(0.0, -140.0), -140.0, zones, settings), 0.0, -140.0, std::nullopt,
                         PlaceTextSettingsOf(settings), now)[0],
              "At sea (UTC -9:00) 03:00");
    // On the East Antarctic ice, away from the stations: no zone, and said so, on the nautical time.
    EXPECT_EQ(PointLines(PointZoneOf(ZoneAt(-80.0, 120.0), 120.0, zones, settings), -80.0, 120.0, std::nullopt,
                         PlaceTextSettingsOf(settings), now)[0],
              "No time zone (UTC +8:00) 20:00");
}

TEST(HoverText, TheWindowsTextHoldsItsLinesOnePerLine) {
    // CRLF goes between lines, not after each one: a trailing empty line leaves one CRLF at the
    // end, and a single line gets none.
    EXPECT_EQ(JoinLines({"a", "b c", ""}), "a\r\nb c\r\n");
    EXPECT_EQ(JoinLines({"only"}), "only");
    EXPECT_EQ(JoinLines({}), "");
}

TEST(HoverText, EachShownLineIsCutToSeventyCharacters) {
    const std::string seventy(kMaxShownCharacters, 'a');
    const std::string longer = seventy + "bcd";
    struct Case {
        std::string text;
        std::string shown;
    };
    const Case cases[] = {
        {"", ""},
        {"short", "short"},
        {seventy, seventy},
        {longer, seventy},
        {longer + "\r\n" + "two\r\n" + longer, seventy + "\r\ntwo\r\n" + seventy},
        {"a\r\n", "a\r\n"},
    };
    for (const Case& c : cases) {
        // Each CRLF-separated line is cut on its own, and the line breaks are kept.
        EXPECT_EQ(CutShownLines(c.text), c.shown) << c.text;
    }
}

}  // namespace
}  // namespace zs
