/*
 * Tests how a clock is obtained for a location or a zone index and what local time it gives.
 * ClockOfLocation and ClockOfZoneIndex return no clock for an index outside the zone list.
 * Otherwise the clock points at the zone record inside the CTimeZones, so the clock must not
 * outlive it. LocalAt returns the offset in minutes west with a daylight flag, and the local time
 * as UTC less those minutes.
 */
#include "timezones/zone_clock.h"

#include <gtest/gtest.h>

namespace zs {
namespace {

UtcSeconds At(std::string_view iso) { return ParseIsoUtc(iso).value(); }

// Adelaide: UTC+9:30, daylight (+10:30) from the last Sunday of October to the last of March.
CTimeZones AdelaideOnly() {
    TimeZoneRecord zone;
    SetText(zone.Name, "Cen. Australia Standard Time");
    zone.Bias = -570;
    zone.DaylightBias = -60;
    zone.StandardDate = TransitionRule{0, 3, 0, 5, 2, 0, 0, 0};
    zone.DaylightDate = TransitionRule{0, 10, 0, 5, 2, 0, 0, 0};
    CTimeZones zones;
    zones.Zones.push_back(zone);
    return zones;
}

TEST(ZoneClock, ALocationKeepsItsZonesClockWithDaylightTimeAsTold) {
    const CTimeZones zones = AdelaideOnly();
    LocationRecord location;
    location.TimeZoneIndex = 0;
    const UtcSeconds summer = At("2001-01-15T12:00:00Z");
    struct Case {
        bool correctForDst;
        std::int64_t minutes;
        bool daylight;
    };
    // With correction on, January is summer, so -570 plus -60 gives -630. With it off, only the
    // standard bias applies.
    for (const Case& c : {Case{true, -630, true}, Case{false, -570, false}}) {
        const std::optional<ZoneClock> clock = ClockOfLocation(location, zones, c.correctForDst);
        ASSERT_TRUE(clock.has_value());
        const ZoneTime time = clock->LocalAt(summer);
        EXPECT_EQ(time.offset, (ZoneOffset{c.minutes, c.daylight})) << c.correctForDst;
        // 12:00 less -630 minutes is 22:30 local.
        EXPECT_EQ(time.local, summer - c.minutes * 60) << c.correctForDst;
    }
}

TEST(ZoneClock, AZoneIndexThatNamesNoZoneGivesNoClock) {
    const CTimeZones zones = AdelaideOnly();
    LocationRecord location;
    // A negative index and any index at or past the zone count give no clock.
    for (const std::int32_t index : {-1, 1, 500}) {
        location.TimeZoneIndex = index;
        EXPECT_FALSE(ClockOfLocation(location, zones, true).has_value()) << index;
    }
    EXPECT_FALSE(ClockOfZoneIndex(1, zones, true).has_value());
    ASSERT_TRUE(ClockOfZoneIndex(0, zones, true).has_value());
    EXPECT_EQ(ClockOfZoneIndex(0, zones, true)->zone, &zones.Zones[0]);
}

TEST(ZoneClock, AFixedOffsetClockAtSeaHasNoDaylightTime) {
    // Without a zone record only the fixed minutes apply, so there is never daylight time.
    const ZoneClock sea{nullptr, 300, true};  // UTC-5
    const UtcSeconds t = At("2001-07-01T12:00:00Z");
    EXPECT_EQ(sea.LocalAt(t).offset, (ZoneOffset{300, false}));
    // 12:00 UTC less 300 minutes is 07:00.
    EXPECT_EQ(sea.LocalAt(t).local, At("2001-07-01T07:00:00Z"));
}

}  // namespace
}  // namespace zs
