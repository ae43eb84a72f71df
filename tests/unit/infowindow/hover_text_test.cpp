#include "infowindow/hover_text.h"

#include <gtest/gtest.h>

namespace zs {
namespace {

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

    const PointZone darwin = PointZoneOf({"Australia/Darwin", 0}, 133.0, zones, settings);
    EXPECT_EQ(darwin.ianaName, "Australia/Darwin");
    EXPECT_EQ(darwin.clock.At(july).minutes, -570);

    // The zone's rules keep daylight time as the settings say.
    const PointZone anchorage = PointZoneOf({"America/Anchorage", 1}, -150.0, zones, settings);
    EXPECT_EQ(anchorage.clock.At(july), (ZoneOffset{480, true}));
    settings.CorrectForDST = 0;
    EXPECT_EQ(PointZoneOf({"America/Anchorage", 1}, -150.0, zones, settings).clock.At(july), (ZoneOffset{540, false}));

    // At sea, and for an index the zone list does not have: the nautical zone, never daylight time.
    for (const ZoneAtPoint& sea : {ZoneAtPoint{"", -1}, ZoneAtPoint{"Etc/Nowhere", 7}}) {
        const PointZone zone = PointZoneOf(sea, -140.0, zones, settings);
        EXPECT_EQ(zone.ianaName, "");
        EXPECT_EQ(zone.clock.At(july), (ZoneOffset{540, false}));
    }
}

TEST(HoverText, TheWindowsTextHoldsItsLinesOnePerLine) {
    EXPECT_EQ(JoinLines({"a", "b c", ""}), "a\r\nb c\r\n");
    EXPECT_EQ(JoinLines({"only"}), "only");
    EXPECT_EQ(JoinLines({}), "");
}

}  // namespace
}  // namespace zs
