/*
 * Tests the text built for places shown on the map: the gap between two clocks with a day word
 * when the dates differ, sunrise and sunset for the local date, nautical offsets from longitude,
 * coordinate text, and the lines assembled for a map point or a saved location. Zones are built in
 * place from bias minutes and transition rules, so each expected string can be checked by hand.
 * Each table case runs the same call, and the failure message names the UTC moment.
 */
#include "timezones/place_text.h"

#include <gtest/gtest.h>

namespace zs {
namespace {

// value() throws on an empty result, so a mistyped literal stops the test instead of giving a
// time.
UtcSeconds At(std::string_view iso) { return ParseIsoUtc(iso).value(); }

// Adelaide: daylight time from the first Sunday of October to the first Sunday of April at 2:00
// (today's rule), UTC+9:30 standard, +10:30 in summer.
TimeZoneRecord Adelaide() {
    TimeZoneRecord zone;
    SetText(zone.Name, "Cen. Australia Standard Time");
    // Bias is in minutes west of UTC, so -570 is UTC+9:30. Daylight time adds DaylightBias, giving
    // -630, which the January texts below show as +10:30.
    zone.Bias = -570;
    zone.DaylightBias = -60;
    // Standard time returns in April and daylight time starts in October, so in this southern zone
    // the daylight period spans the new year.
    zone.StandardDate = TransitionRule{0, 4, 0, 1, 3, 0, 0, 0};
    zone.DaylightDate = TransitionRule{0, 10, 0, 1, 2, 0, 0, 0};
    return zone;
}

// Berlin: daylight time from the last Sunday of March to the last Sunday of October.
TimeZoneRecord Berlin() {
    TimeZoneRecord zone;
    SetText(zone.Name, "W. Europe Standard Time");
    zone.Bias = -60;
    zone.DaylightBias = -60;
    // Berlin's comment reads the 5 in the week slot as the last Sunday of the month.
    zone.StandardDate = TransitionRule{0, 10, 0, 5, 3, 0, 0, 0};
    zone.DaylightDate = TransitionRule{0, 3, 0, 5, 2, 0, 0, 0};
    return zone;
}

// A zone with zero DaylightBias and empty rules never changes its clocks, so the bias is its
// offset at every moment.
TimeZoneRecord Fixed(std::int32_t bias) {
    TimeZoneRecord zone;
    zone.Bias = bias;
    return zone;
}

TEST(DifferenceText, AcrossDateChangesAndDaylightTimeInOneZoneOnly) {
    const TimeZoneRecord adelaide = Adelaide();
    const TimeZoneRecord berlin = Berlin();
    const TimeZoneRecord kathmandu = Fixed(-345);
    const TimeZoneRecord newYork = Fixed(300);  // standard time only, enough for these moments
    const TimeZoneRecord utc = Fixed(0);
    struct Case {
        const char* now;
        const TimeZoneRecord* here;
        const TimeZoneRecord* there;
        // The expected texts show 1 as 24-hour time and 0 as 12-hour time with AM or PM.
        std::int32_t timeFormat;
        const char* text;
    };
    const Case cases[] = {
        // January: Adelaide in summer time (+10:30), Berlin in winter time (+1).
        {"2026-01-15T10:00:00Z", &berlin, &adelaide, 1, "9 h 30 min ahead"},
        {"2026-01-15T14:00:00Z", &berlin, &adelaide, 1, "9 h 30 min ahead, tomorrow 00:30"},
        {"2026-01-15T14:00:00Z", &adelaide, &berlin, 1, "9 h 30 min behind, yesterday 15:00"},
        // July: Adelaide in winter time (+9:30), Berlin in summer time (+2): the gap is two hours less.
        {"2026-07-15T10:00:00Z", &berlin, &adelaide, 1, "7 h 30 min ahead"},
        {"2026-07-15T15:00:00Z", &berlin, &adelaide, 0, "7 h 30 min ahead, tomorrow 12:30 AM"},
        // The night Berlin moves its clocks (01:00 UTC on 29 March 2026): just after its midnight, and
        // after the change.
        {"2026-03-28T23:30:00Z", &berlin, &utc, 1, "1 h behind, yesterday 23:30"},
        {"2026-03-29T01:30:00Z", &berlin, &utc, 1, "2 h behind"},
        {"2026-03-29T12:00:00Z", &kathmandu, &utc, 1, "5 h 45 min behind"},
        {"2026-03-29T12:00:00Z", &utc, &kathmandu, 1, "5 h 45 min ahead"},
        {"2026-03-29T12:00:00Z", &newYork, &newYork, 1, "same time"},
        {"2026-03-29T12:00:00Z", &utc, &utc, 1, "same time"},
    };
    for (const Case& c : cases) {
        const UtcSeconds now = At(c.now);
        // Both biases are taken with daylight correction on, and the text says where "there"
        // stands against "here". A day word is added only when the two local dates differ. For
        // example, at 14:00 UTC on 15 January Berlin shows 15:00 on the 15th and Adelaide 00:30 on
        // the 16th, so the text is "tomorrow 00:30".
        EXPECT_EQ(DifferenceText(now, ZoneBias(now, *c.here, true).minutes, ZoneBias(now, *c.there, true).minutes,
                                 c.timeFormat),
                  c.text)
            << c.now;
    }
}

TEST(DifferenceText, TwoCalendarDaysApartNamesTheWeekday) {
    // 23:30 on Wednesday at UTC-12 is 01:30 on Friday at UTC+14.
    const UtcSeconds now = At("2026-12-17T11:30:00Z");
    // Bias 720 is UTC-12 and -840 is UTC+14. The 26-hour gap puts the dates two days apart, so the
    // weekday is named instead of tomorrow or yesterday.
    EXPECT_EQ(DifferenceText(now, 720, -840, 1), "26 h ahead, Fri 01:30");
    EXPECT_EQ(DifferenceText(now, -840, 720, 1), "26 h behind, Wed 23:30");
    // Bias 30 is UTC-0:30, which is 11:00 on the same date. The text gives only minutes and no
    // time.
    EXPECT_EQ(DifferenceText(now, 0, 30, 1), "30 min behind");
}

TEST(SunTimesText, LocalTimesOfTheLocalDateAndThePolarDays) {
    const TimeZoneRecord adelaide = Adelaide();
    const TimeZoneRecord berlin = Berlin();
    struct Case {
        const char* now;
        double latitude;
        double longitude;
        // {&zone} follows the record's rules. {nullptr, 0} is a fixed clock at zero minutes, which
        // serves for London in December.
        ZoneClock clock;
        std::int32_t timeFormat;
        const char* text;
    };
    // At 69.65° N the May rows show the edge of the midnight sun. On the 16th no sunset falls
    // within the local date. On the 17th the sunset given, 00:03, comes just after midnight,
    // before that date's sunrise.
    const Case cases[] = {
        // Adelaide on 15 January 2026 (NOAA: 06:17:28 and 20:32:04 local; ours a few seconds later,
        // rounded to the minute): 23:00 UTC on the 14th is already the 15th there.
        {"2026-01-14T23:00:00Z", -34.93, 138.58, {&adelaide}, 1, "Sunrise 06:18, sunset 20:32"},
        {"2026-01-15T12:00:00Z", -34.93, 138.58, {&adelaide}, 0, "Sunrise 6:18 AM, sunset 8:32 PM"},
        // London, midwinter (NOAA: 08:03:45, 15:53:25; ours 15:53:3x, rounded up).
        {"2026-12-21T12:00:00Z", 51.5074, -0.1278, {nullptr, 0}, 1, "Sunrise 08:04, sunset 15:54"},
        {"2026-06-21T12:00:00Z", 69.6492, 18.9553, {&berlin}, 1, "Sun up all day"},
        {"2026-12-21T12:00:00Z", 69.6492, 18.9553, {&berlin}, 1, "Sun down all day"},
        {"2026-05-16T12:00:00Z", 69.6492, 18.9553, {&berlin}, 1, "Sunrise 01:32, no sunset"},
        {"2026-05-17T12:00:00Z", 69.6492, 18.9553, {&berlin}, 1, "Sunrise 01:17, sunset 00:03"},
    };
    for (const Case& c : cases) {
        // The times belong to the local date of now on the given clock and are rounded to the
        // minute. For example, 23:00 UTC on 14 January is 09:30 on the 15th at +10:30, so the
        // first two rows give the same times.
        EXPECT_EQ(SunTimesText(At(c.now), c.latitude, c.longitude, c.clock, c.timeFormat), c.text) << c.now;
    }
}

TEST(SunTimesAsColumns, TwentyFourHourTimesOrADash) {
    const TimeZoneRecord berlin = Berlin();
    // The columns always use 24-hour times, and each column shows "-" when the sun neither rises
    // nor sets that day.
    const SunTimesColumns london = SunTimesAsColumns(At("2026-12-21T12:00:00Z"), 51.5074, -0.1278, {nullptr, 0});
    EXPECT_EQ(london.sunrise, "08:04");
    EXPECT_EQ(london.sunset, "15:54");
    const SunTimesColumns polar = SunTimesAsColumns(At("2026-12-21T12:00:00Z"), 69.6492, 18.9553, {&berlin});
    EXPECT_EQ(polar.sunrise, "-");
    EXPECT_EQ(polar.sunset, "-");
}

TEST(NauticalOffsetMinutes, WholeHoursFromTheLongitude) {
    struct Case {
        double longitude;
        std::int64_t offset;
    };
    // The longitude is rounded to whole 15-degree hours, and east gives negative minutes. For
    // example, 7.4/15 = 0.49 rounds to 0, 7.6/15 = 0.51 rounds to -60, and -82.4/15 = -5.49 rounds
    // to -5, which is 300. Both ends of the range keep their sign's 12 hours.
    const Case cases[] = {{0.0, 0},      {7.4, 0},       {7.6, -60},   {-75.0, 300}, {-150.0, 600},
                          {179.9, -720}, {-179.9, 720},  {180.0, -720}, {-180.0, 720}, {-82.4, 300}};
    for (const Case& c : cases) {
        EXPECT_EQ(NauticalOffsetMinutes(c.longitude), c.offset) << c.longitude;
    }
}

TEST(CoordinatesText, HemispheresByLetter) {
    // The values are rounded to two decimals and the letter comes from the sign. Zero counts as
    // north and east.
    EXPECT_EQ(CoordinatesText(-12.4634, 130.8456), "12.46\xB0 S, 130.85\xB0 E");
    EXPECT_EQ(CoordinatesText(61.2181, -149.9003), "61.22\xB0 N, 149.90\xB0 W");
    EXPECT_EQ(CoordinatesText(0.0, 0.0), "0.00\xB0 N, 0.00\xB0 E");
}

TEST(PointLines, ZoneOffsetTimeCoordinatesAndTheExtraLines) {
    const TimeZoneRecord adelaide = Adelaide();
    const TimeZoneRecord darwin = Fixed(-570);
    const TimeZoneRecord utc = Fixed(0);
    const UtcSeconds now = At("2026-01-15T12:00:00Z");
    // Alice Springs on Darwin time (NOAA: 06:00:33 and 19:26:50).
    const PointZone centralAustralia{"Australia/Darwin", {&darwin}};
    // Default settings give every line in turn: the zone, offset and time, then the coordinates,
    // the difference from here, and sunrise and sunset.
    const PlaceTextSettings all;
    // Darwin's fixed -570 turns 12:00 UTC into 21:30. Here is UTC, so the point is 9 h 30 min
    // ahead.
    EXPECT_EQ(PointLines(centralAustralia, -23.7, 133.87, ZoneClock{&utc}, all, now),
              (std::vector<std::string>{"Australia/Darwin (UTC +9:30) 21:30", "23.70\xB0 S, 133.87\xB0 E",
                                        "9 h 30 min ahead", "Sunrise 06:01, sunset 19:27"}));

    // An empty zone name prints as "At sea". -140/15 = -9.33 rounds to 9 hours west, or 540
    // minutes, shown as UTC -9:00.
    const PointZone pacific{"", {nullptr, NauticalOffsetMinutes(-140.0)}};
    PlaceTextSettings noExtras;
    noExtras.DifferenceFromHere = 0;
    noExtras.SunriseSunset = 0;
    noExtras.time.TimeFormat = 8;  // 12-hour with seconds
    // 12:00:09 UTC less nine hours is 03:00:09. With both extras off, only two lines remain.
    EXPECT_EQ(PointLines(pacific, -10.0, -140.0, ZoneClock{&utc}, noExtras, now + 9),
              (std::vector<std::string>{"At sea (UTC -9:00) 3:00:09 AM", "10.00\xB0 S, 140.00\xB0 W"}));

    // The daylight mark where the zone keeps summer time; no country piece; no here, no difference.
    const PointZone southAustralia{"Australia/Adelaide", {&adelaide}};
    PlaceTextSettings offsetOnly;
    offsetOnly.time.InfoWindowDisplayOptions = kShowOffset | kShowCountry;
    offsetOnly.SunriseSunset = 0;
    // With no here clock there is nothing to compare against.
    EXPECT_EQ(PointLines(southAustralia, -30.0, 135.0, std::nullopt, offsetOnly, now),
              (std::vector<std::string>{"(UTC +10:30)\xB9", "30.00\xB0 S, 135.00\xB0 E"}));
}

TEST(LocationLines, TheInformationTextFollowedByTheChosenLines) {
    const TimeZoneRecord adelaide = Adelaide();
    const TimeZoneRecord berlin = Berlin();
    LocationRecord location;
    SetText(location.Name, "Adelaide");
    SetText(location.Country, "Australia");
    location.Latitude = -34.93;
    location.Longitude = 138.58;
    const UtcSeconds now = At("2026-01-15T12:00:00Z");
    PlaceTextSettings settings;
    // The first line joins the name, the country, the offset with its daylight mark and the local
    // time (12:00 + 10:30 = 22:30). Locations get no coordinates line.
    EXPECT_EQ(LocationLines(location, {&adelaide}, ZoneClock{&berlin}, settings, now),
              (std::vector<std::string>{"Adelaide Australia (UTC +10:30)\xB9 22:30",
                                        "9 h 30 min ahead",
                                        "Sunrise 06:18, sunset 20:32"}));
    // Each setting turned off removes only its own line, and the order of the rest stays the same.
    settings.DifferenceFromHere = 0;
    EXPECT_EQ(LocationLines(location, {&adelaide}, ZoneClock{&berlin}, settings, now),
              (std::vector<std::string>{"Adelaide Australia (UTC +10:30)\xB9 22:30", "Sunrise 06:18, sunset 20:32"}));
    settings.SunriseSunset = 0;
    EXPECT_EQ(LocationLines(location, {&adelaide}, ZoneClock{&berlin}, settings, now),
              (std::vector<std::string>{"Adelaide Australia (UTC +10:30)\xB9 22:30"}));
}

}  // namespace
}  // namespace zs
