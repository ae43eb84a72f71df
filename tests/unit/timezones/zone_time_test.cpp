/*
 * Checks the zone arithmetic. ResolveTransition turns a transition rule into a UTC moment within a
 * given year. ZoneBias picks the offset in minutes and the daylight flag in force at a UTC moment,
 * IsDaylightTime gives the flag alone, and ZoneLocalTime applies the offset. Two sample zones
 * drive the boundary cases: in one, daylight spans the turn of the year; in the other, it falls in
 * mid-year. Each case is written as a UTC string and parsed by At. Offsets follow local = UTC -
 * minutes * 60, so a negative bias puts local time ahead of UTC.
 */
#include "timezones/zone_time.h"

#include <gtest/gtest.h>

#include <climits>

namespace zs {
namespace {

// Turns the UTC literals in the cases into the seconds the zone functions take.
UtcSeconds At(std::string_view iso) { return ParseIsoUtc(iso).value(); }

// Builds a yearly rule, marked by a zero first field: the nth given weekday of the month, at the
// given hour, with minutes, seconds and the last field zero. An nth of 5 stands for the last such
// weekday, as the cases below show.
TransitionRule Yearly(std::uint16_t month, std::uint16_t dayOfWeek, std::uint16_t nth, std::uint16_t hour = 2) {
    return {0, month, dayOfWeek, nth, hour, 0, 0, 0};
}

// Southern pattern: daylight from the last Sunday of October to the last Sunday of March.
TimeZoneRecord Adelaide() {
    TimeZoneRecord zone;
    SetText(zone.Name, "Cen. Australia Standard Time");
    // -570 minutes puts standard time 9:30 ahead of UTC; with DaylightBias -60, daylight time is
    // 10:30 ahead, an offset of -630.
    zone.Bias = -570;
    zone.DaylightBias = -60;
    // Standard time returns in March and daylight begins in October, so the daylight span wraps
    // across the new year.
    zone.StandardDate = Yearly(3, 0, 5);
    zone.DaylightDate = Yearly(10, 0, 5);
    return zone;
}

// Northern pattern: daylight from the first Sunday of April to the last Sunday of October.
TimeZoneRecord Eastern() {
    TimeZoneRecord zone;
    // 300 minutes puts standard time five hours behind UTC and daylight time four, an offset of
    // 240.
    zone.Bias = 300;
    zone.DaylightBias = -60;
    zone.StandardDate = Yearly(10, 0, 5);
    zone.DaylightDate = Yearly(4, 0, 1);
    return zone;
}

TEST(ResolveTransition, FindsTheNthWeekdayOfTheMonth) {
    struct Case {
        int year;
        TransitionRule rule;
        const char* expected;
    };
    // March 2001 has Sundays on the 4th, 11th, 18th and 25th, so a fifth Sunday falls back to the
    // 25th; the leap-day case shows that a fifth weekday that exists is kept rather than cut to
    // the fourth.
    const Case cases[] = {
        {2001, Yearly(3, 0, 5), "2001-03-25T02:00:00Z"},
        {2001, Yearly(10, 0, 5), "2001-10-28T02:00:00Z"},
        {2009, Yearly(2, 6, 5), "2009-02-28T02:00:00Z"},  // "fifth" Saturday: only four
        {2001, Yearly(2, 0, 5), "2001-02-25T02:00:00Z"},
        {2001, Yearly(4, 0, 1), "2001-04-01T02:00:00Z"},  // the month begins on that weekday
        {2001, Yearly(4, 1, 1), "2001-04-02T02:00:00Z"},
        {2001, Yearly(4, 6, 2), "2001-04-14T02:00:00Z"},
        {2024, Yearly(2, 4, 5), "2024-02-29T02:00:00Z"},  // leap day is the fifth Thursday
        {2001, {0, 12, 1, 5, 23, 59, 59, 0}, "2001-12-31T23:59:59Z"},
    };
    for (const Case& c : cases) {
        const auto moment = ResolveTransition(c.year, c.rule);
        // ASSERT ends the test at the first unresolved case, before *moment is read.
        ASSERT_TRUE(moment.has_value()) << c.expected;
        EXPECT_EQ(FormatIsoUtc(*moment), c.expected);
    }
}

TEST(ResolveTransition, InvalidFieldsGiveNoMoment) {
    // Each rule below has one field out of range: month outside 1 to 12, an nth of zero, hour 24,
    // minute 60 or second 60.
    const TransitionRule invalid[] = {
        Yearly(0, 0, 1),
        Yearly(13, 0, 1),
        Yearly(3, 0, 0),  // no "zeroth" weekday
        Yearly(3, 0, 5, 24),
        {0, 3, 0, 5, 2, 60, 0, 0},
        {0, 3, 0, 5, 2, 0, 60, 0},
    };
    for (const TransitionRule& rule : invalid) {
        EXPECT_FALSE(ResolveTransition(2001, rule).has_value()) << rule.wMonth << " " << rule.wDay;
    }
    // Out-of-range fields from a damaged file still end within the month.
    const auto far = ResolveTransition(2001, {0, 3, 65535, 65535, 0, 0, 0, 0});
    ASSERT_TRUE(far.has_value());
    // CivilFromSeconds splits the resolved UTC moment back into calendar fields so its month can
    // be read.
    EXPECT_EQ(CivilFromSeconds(*far).month, 3);
}

TEST(ZoneBias, SouthernZoneAcrossTheYear) {
    struct Case {
        const char* utc;
        std::int64_t offset;
        bool daylight;
    };
    // Each change is checked one second either side of it; the end of daylight is read in daylight
    // local time (+10:30) and the start in standard local time (+9:30).
    const Case cases[] = {
        {"2001-01-15T12:00:00Z", -630, true},
        {"2001-11-01T00:00:00Z", -630, true},
        {"2001-06-15T00:00:00Z", -570, false},
        // Daylight ends at 02:00 local daylight time on 25 March = 15:30 UTC the day before.
        {"2001-03-24T15:29:59Z", -630, true},
        {"2001-03-24T15:30:00Z", -570, false},
        {"2001-03-25T02:00:00Z", -570, false},
        // Daylight begins at 02:00 local standard time on 28 October = 16:30 UTC the day before.
        {"2001-10-27T16:29:59Z", -570, false},
        {"2001-10-27T16:30:00Z", -630, true},
        {"2001-10-28T01:00:00Z", -630, true},  // 11:30 local: already past the change
        // New Year's night: the local year has turned before the UTC one.
        {"2001-12-31T14:00:00Z", -630, true},
    };
    const TimeZoneRecord zone = Adelaide();
    for (const Case& c : cases) {
        // Passing true asks for the daylight correction; the expected pair compares minutes and
        // flag together.
        EXPECT_EQ(ZoneBias(At(c.utc), zone, true), (ZoneOffset{c.offset, c.daylight})) << c.utc;
    }
}

TEST(ZoneBias, NorthernZoneAcrossTheYear) {
    struct Case {
        const char* utc;
        bool daylight;
    };
    const Case cases[] = {
        {"2001-07-01T12:00:00Z", true},
        {"2001-12-01T12:00:00Z", false},
        {"2001-02-01T12:00:00Z", false},
        // 02:00 EST on 1 April is 07:00 UTC; 02:00 EDT on 28 October is 06:00 UTC.
        {"2001-04-01T06:59:59Z", false},
        {"2001-04-01T07:00:00Z", true},
        {"2001-10-28T05:59:59Z", true},
        {"2001-10-28T06:00:00Z", false},
    };
    const TimeZoneRecord zone = Eastern();
    for (const Case& c : cases) {
        // Only two offsets occur in this zone: 300 in standard time and 300 - 60 = 240 in daylight
        // time.
        const ZoneOffset offset = ZoneBias(At(c.utc), zone, true);
        EXPECT_EQ(offset.daylight, c.daylight) << c.utc;
        EXPECT_EQ(offset.minutes, c.daylight ? 240 : 300) << c.utc;
    }
}

TEST(ZoneBias, CorrectionOffGivesTheBaseOffsetOnly) {
    TimeZoneRecord zone = Adelaide();
    zone.StandardBias = 15;  // not added either
    for (const char* utc : {"2001-01-15T12:00:00Z", "2001-06-15T00:00:00Z"}) {
        EXPECT_EQ(ZoneBias(At(utc), zone, false), (ZoneOffset{-570, false})) << utc;
    }
    // With correction on and standard time in force, StandardBias is added: -570 + 15 = -555.
    EXPECT_EQ(ZoneBias(At("2001-06-15T00:00:00Z"), zone, true), (ZoneOffset{-555, false}));
}

TEST(ZoneBias, ZonesWithoutUsableRulesStayOnStandardTime) {
    struct Case {
        const char* what;
        TransitionRule standard;
        TransitionRule daylight;
    };
    // Each broken pair falls back to plain Bias with no daylight; the moments in January, July and
    // November cover both sides of every rule.
    const Case cases[] = {
        {"no standard rule", Yearly(0, 0, 0), Yearly(10, 0, 5)},
        {"no daylight rule", Yearly(3, 0, 5), Yearly(0, 0, 0)},
        {"one fixed, one yearly", {101, 3, 0, 25, 2, 0, 0, 0}, Yearly(10, 0, 5)},
        {"unresolvable hour", Yearly(3, 0, 5, 25), Yearly(10, 0, 5)},
        {"both rules at one moment", Yearly(10, 0, 5), Yearly(10, 0, 5)},
    };
    for (const Case& c : cases) {
        TimeZoneRecord zone = Adelaide();
        zone.StandardDate = c.standard;
        zone.DaylightDate = c.daylight;
        for (const char* utc : {"2001-01-15T12:00:00Z", "2001-07-15T12:00:00Z", "2001-11-15T12:00:00Z"}) {
            EXPECT_EQ(ZoneBias(At(utc), zone, true), (ZoneOffset{-570, false})) << c.what << " " << utc;
        }
    }
}

TEST(ZoneBias, FixedDatesApplyOnlyBetweenTheirMoments) {
    TimeZoneRecord zone = Eastern();
    // A nonzero first field marks a fixed rule, and the fourth field then acts as a day of the
    // month rather than an nth weekday, as the dates beside these two rules read.
    zone.DaylightDate = {101, 4, 0, 1, 2, 0, 0, 0};    // 2001-04-01 02:00 EST
    zone.StandardDate = {101, 10, 0, 28, 2, 0, 0, 0};  // 2001-10-28 02:00 EDT
    EXPECT_TRUE(IsDaylightTime(At("2001-07-01T00:00:00Z"), zone));
    EXPECT_TRUE(IsDaylightTime(At("2001-04-01T07:00:00Z"), zone));
    EXPECT_FALSE(IsDaylightTime(At("2001-04-01T06:59:59Z"), zone));
    // A fixed rule holds only in the year it names, so the same summer moment a year later is
    // standard time.
    EXPECT_FALSE(IsDaylightTime(At("2002-07-01T00:00:00Z"), zone));
    zone.StandardDate.wDay = 31;  // 31 October exists
    EXPECT_TRUE(IsDaylightTime(At("2001-10-30T00:00:00Z"), zone));
    zone.StandardDate.wMonth = 11;  // 31 November does not
    // Once one fixed rule names a day that does not exist, no daylight applies at all, even in
    // mid-summer.
    EXPECT_FALSE(IsDaylightTime(At("2001-07-01T00:00:00Z"), zone));
}

TEST(ZoneBias, ExtremeFileValuesDoNotOverflow) {
    TimeZoneRecord zone = Adelaide();
    // All three biases are at the 32-bit minimum, so their sum only fits in a wider type.
    zone.Bias = INT32_MIN;
    zone.DaylightBias = INT32_MIN;
    zone.StandardBias = INT32_MIN;
    const ZoneTime time = ZoneLocalTime(At("2001-01-15T12:00:00Z"), zone, true);
    // January is daylight time in this zone, so Bias + DaylightBias is used and StandardBias is
    // not: 2 * INT32_MIN.
    EXPECT_EQ(time.offset.minutes, 2LL * INT32_MIN);
    // Local time is the UTC seconds minus the offset times 60, about 2.6e11 seconds here, which
    // still fits in 64 bits.
    EXPECT_EQ(time.local, At("2001-01-15T12:00:00Z") - time.offset.minutes * 60);
}

TEST(ZoneLocalTime, SubtractsTheOffsetInForce) {
    const ZoneTime time = ZoneLocalTime(At("2001-01-15T12:00:00Z"), Adelaide(), true);
    // 12:00 UTC plus 10:30 gives 22:30; local time is kept in the same seconds type, so it prints
    // with a Z.
    EXPECT_EQ(FormatIsoUtc(time.local), "2001-01-15T22:30:00Z");
    EXPECT_EQ(time.offset, (ZoneOffset{-630, true}));
}

}  // namespace
}  // namespace zs
