/*
 * Tests the POSIX TZ rule reader and its evaluator. Parsing is checked field by field for each
 * date form, and malformed texts must be refused. A parameterised suite sets the process's TZ to
 * each rule and compares our offset and daylight flag with the C library's localtime_r, both every
 * six hours over three years and around each computed change. Two further tests cover permanent
 * daylight time and the abbreviation in force.
 */
#include "timezones/posix_tz.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace zs {
namespace {

UtcSeconds At(std::string_view iso) { return ParseIsoUtc(iso).value(); }

TEST(ParsePosixTz, ReadsEveryForm) {
    // Angle brackets allow names with signs. POSIX offsets count west, so "3" becomes -3*3600
    // seconds east. Change times may be negative, so /-2 is -7200.
    const auto rule = ParsePosixTz("<-03>3<-02>,M3.5.0/-2,M10.5.0/-1").value();
    EXPECT_EQ(rule.standardName, "-03");
    EXPECT_EQ(rule.standardOffset, -3 * 3600);
    EXPECT_EQ(rule.daylightName, "-02");
    EXPECT_EQ(rule.daylightOffset, -2 * 3600);
    EXPECT_EQ(rule.daylightStarts, (PosixTzDate{PosixTzDate::Form::MonthWeekDay, 0, 3, 5, -2 * 3600}));
    EXPECT_EQ(rule.daylightEnds.timeSeconds, -3600);

    // J60 counts 1 to 365 and ignores 29 February. A bare 300 is zero-based and takes the default
    // 2:00 (7200 seconds). Offsets and times may carry seconds: 1:02:03 is 3723.
    const auto julian = ParsePosixTz("XXX-5:30YYY-6:30:15,J60/1:02:03,300").value();
    EXPECT_EQ(julian.standardOffset, 5 * 3600 + 30 * 60);
    EXPECT_EQ(julian.daylightOffset, 6 * 3600 + 30 * 60 + 15);
    EXPECT_EQ(julian.daylightStarts, (PosixTzDate{PosixTzDate::Form::JulianNoLeap, 60, 0, 0, 3723}));
    EXPECT_EQ(julian.daylightEnds, (PosixTzDate{PosixTzDate::Form::ZeroBased, 300, 0, 0, 7200}));

    // A rule with no daylight name has no daylight period at all.
    const auto plain = ParsePosixTz("<+0545>-5:45").value();
    EXPECT_FALSE(plain.hasDaylight);
    EXPECT_EQ(plain.standardOffset, 5 * 3600 + 45 * 60);
}

TEST(ParsePosixTz, RefusesWhatIsNotOneRule) {
    // Each text is refused for one reason: no offset, too short a name, only one date, month, week
    // or weekday out of range, day numbers outside their form, a time of 168 hours, an offset of
    // 25 hours, an unclosed bracket, trailing text, or 60 minutes.
    for (const char* text : {"", "EST", "ES5", "EST5EDT,M3.2.0", "EST5EDT,M13.2.0,M11.1.0", "EST5EDT,M3.6.0,M11.1.0",
                             "EST5EDT,M3.2.7,M11.1.0", "EST5EDT,J0,J365", "EST5EDT,366,1", "EST5EDT,M3.2.0/168,M11.1.0",
                             "EST25", "<AB>5", "<ABC5", "EST5EDT,M3.2.0,M11.1.0x", "EST5:60"}) {
        EXPECT_FALSE(ParsePosixTz(text)) << text;
    }
}

// The C library evaluates the same rules on its own; each rule is compared at every six hours of
// three years and at the hour either side of each of its changes.
class PosixTzAgainstCLibrary : public testing::TestWithParam<const char*> {};

TEST_P(PosixTzAgainstCLibrary, GivesTheSameOffsetAndDaylightFlag) {
    const std::string text = GetParam();
    const auto rule = ParsePosixTz(text);
    ASSERT_TRUE(rule) << text;
    // TZ is process-wide, so it is unset and tzset is called again at the end to keep later tests
    // off this rule.
    setenv("TZ", text.c_str(), 1);
    tzset();
    int checked = 0;
    // A failed ASSERT inside the lambda returns only from the lambda, so that moment is not
    // counted.
    const auto compare = [&](UtcSeconds t) {
        const std::time_t tt = static_cast<std::time_t>(t);
        std::tm local{};
        ASSERT_NE(localtime_r(&tt, &local), nullptr);
        const ZoneState ours = PosixTzStateAt(*rule, t);
        // tm_gmtoff counts seconds east, the same sign as utcOffsetSeconds.
        ASSERT_EQ(ours.utcOffsetSeconds, local.tm_gmtoff) << text << " at " << FormatIsoUtc(t);
        ASSERT_EQ(ours.daylight, local.tm_isdst > 0) << text << " at " << FormatIsoUtc(t);
        ++checked;
    };
    // 2023 to 2025 spans 1096 days. At four samples a day that is 4384 moments, which is why more
    // than 4000 checks are expected.
    for (UtcSeconds t = At("2023-01-01T00:00:00Z"); t < At("2026-01-01T00:00:00Z"); t += 6 * 3600) {
        compare(t);
    }
    if (rule->hasDaylight) {
        for (int year = 2023; year <= 2025; ++year) {
            // Each change is found from the offset in force just before it: standard time for the
            // start and daylight time for the end.
            for (const UtcSeconds change : {PosixTzMoment(rule->daylightStarts, year, rule->standardOffset),
                                            PosixTzMoment(rule->daylightEnds, year, rule->daylightOffset)}) {
                // Checking one second either side shows on which side of the change each moment
                // falls.
                for (const UtcSeconds d : {-3600, -1, 0, 1, 3600}) {
                    compare(change + d);
                }
            }
        }
    }
    unsetenv("TZ");
    tzset();
    EXPECT_GT(checked, 4000);
}

// The rules cover southern zones, change times past 24 h and below zero, a 30-minute daylight
// step, and no daylight at all. They also include J60 against 59, which fall on different days in
// leap 2024.
INSTANTIATE_TEST_SUITE_P(
    Rules, PosixTzAgainstCLibrary,
    testing::Values("EST5EDT,M3.2.0,M11.1.0", "CET-1CEST,M3.5.0,M10.5.0/3", "AEST-10AEDT,M10.1.0,M4.1.0/3",
                    "<-04>4<-03>,M9.1.6/24,M4.1.6/24", "<-02>2<-01>,M3.5.0/-1,M10.5.0/0", "EET-2EEST,M4.5.5/0,M10.5.4/24",
                    "IST-2IDT,M3.4.4/26,M10.5.0", "EET-2EEST,M3.4.4/50,M10.4.4/50", "NZST-12NZDT,M9.5.0,M4.1.0/3",
                    "XXX3YYY,J60/3,J300", "XXX3YYY,59/3,299", "XXX-8YYY-9,M3.2.0/167,M11.1.0/-167", "<+0530>-5:30",
                    "LHST-10:30LHDT-11,M10.1.0,M4.1.0"));

TEST(PosixTzStateAt, DaylightAllYearNeverEnds) {
    // zic's form for permanent daylight time: from 1 January 0:00 to 31 December 25:00.
    const auto rule = ParsePosixTz("EST5EDT,0/0,J365/25").value();
    // Daylight time ends at 25:00 on 31 December, which is after the next year's start at 0:00 on
    // 1 January, so no moment falls in standard time.
    for (const char* iso : {"2025-01-01T04:30:00Z", "2025-06-30T12:00:00Z", "2025-12-31T23:59:59Z", "2026-01-01T05:00:00Z"}) {
        EXPECT_TRUE(PosixTzStateAt(rule, At(iso)).daylight) << iso;
        EXPECT_EQ(PosixTzStateAt(rule, At(iso)).utcOffsetSeconds, -4 * 3600) << iso;
    }
}

TEST(PosixTzStateAt, NamesTheAbbreviationInForce) {
    const auto rule = ParsePosixTz("CET-1CEST,M3.5.0,M10.5.0/3").value();
    EXPECT_EQ(PosixTzStateAt(rule, At("2026-07-01T00:00:00Z")).abbreviation, "CEST");
    EXPECT_EQ(PosixTzStateAt(rule, At("2026-12-01T00:00:00Z")).abbreviation, "CET");
    // The change itself: 01:00 UTC on the last Sunday of March and of October.
    EXPECT_FALSE(PosixTzStateAt(rule, At("2026-03-29T00:59:59Z")).daylight);
    EXPECT_TRUE(PosixTzStateAt(rule, At("2026-03-29T01:00:00Z")).daylight);
    EXPECT_TRUE(PosixTzStateAt(rule, At("2026-10-25T00:59:59Z")).daylight);
    EXPECT_FALSE(PosixTzStateAt(rule, At("2026-10-25T01:00:00Z")).daylight);
}

}  // namespace
}  // namespace zs
