/*
 * Checks calendar arithmetic on both sides of 1970: conversion between CivilTime and UtcSeconds
 * both ways, floor division and modulo, weekdays, leap years and month lengths. It also pins down
 * the single ISO form ParseIsoUtc accepts and how ClampToClockRange and ReadSystemClock keep
 * readings inside the range of dates held.
 */
#include "clock/civil_time.h"

#include <gtest/gtest.h>

namespace zs {
namespace {

TEST(CivilTime, KnownInstantsRoundTrip) {
    struct Case {
        CivilTime civil;
        UtcSeconds seconds;
    };
    // 946728000 is 10957 days of 86400 seconds (946684800) plus the 43200 seconds up to noon. The
    // case -1 needs flooring to land on the last second of 1969.
    const Case cases[] = {
        {{1970, 1, 1, 0, 0, 0}, 0},
        {{2000, 1, 1, 12, 0, 0}, 946728000},
        {{2000, 2, 29, 0, 0, 0}, 951782400},
        {{2038, 1, 19, 3, 14, 8}, 2147483648LL},  // one past the 32-bit limit
        {{2100, 3, 1, 0, 0, 0}, 4107542400LL},
        {{1969, 12, 31, 23, 59, 59}, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SecondsFromCivil(c.civil), c.seconds) << FormatIsoUtc(c.seconds);
        EXPECT_EQ(CivilFromSeconds(c.seconds), c.civil) << c.seconds;
    }
}

// The remainder takes the divisor's sign, so quotient * b + remainder == a. For example -7 / 2
// gives -4 and 1, and 7 / -2 gives -4 and -1 because -4 * -2 - 1 = 7.
TEST(FloorDiv, RoundsTowardsMinusInfinityWithTheMatchingRemainder) {
    struct Case {
        std::int64_t a;
        std::int64_t b;
        std::int64_t quotient;
        std::int64_t remainder;
    };
    const Case cases[] = {
        {7, 2, 3, 1},     {-7, 2, -4, 1},   {6, 3, 2, 0},       {-6, 3, -2, 0}, {0, 5, 0, 0},
        {-1, kSecondsPerDay, -1, kSecondsPerDay - 1}, {kSecondsPerDay, kSecondsPerDay, 1, 0},
        {7, -2, -4, -1},  {-7, -2, 3, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FloorDiv(c.a, c.b), c.quotient) << c.a << " / " << c.b;
        EXPECT_EQ(FloorMod(c.a, c.b), c.remainder) << c.a << " % " << c.b;
    }
}

TEST(CivilTime, WeekdaysAndLeapYears) {
    // Weekdays count from 0 for Sunday; 1 January 1970 was a Thursday, hence 4.
    EXPECT_EQ(WeekdayFromDays(DaysFromCivil(1970, 1, 1)), 4);
    EXPECT_EQ(WeekdayFromDays(DaysFromCivil(2026, 12, 15)), 2);
    EXPECT_EQ(WeekdayFromDays(DaysFromCivil(1969, 12, 28)), 0);
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_FALSE(IsLeapYear(2100));
    EXPECT_EQ(DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DaysInMonth(2023, 2), 28);
    // A month outside 1 to 12 yields 0 rather than failing.
    EXPECT_EQ(DaysInMonth(2023, 13), 0);
}

TEST(CivilTime, ParsesOnlyTheExactIsoForm) {
    EXPECT_EQ(ParseIsoUtc("2000-01-01T12:00:00Z"), 946728000);
    EXPECT_EQ(ParseIsoUtc("2200-12-31T23:59:59Z"), SecondsFromCivil({2200, 12, 31, 23, 59, 59}));
    // Refused: empty text, a space in place of T, a missing Z, month 13, 29 February in a common
    // year, hour 24, minute or second 60, a non-digit, and a trailing blank.
    for (const char* bad : {"", "2000-01-01 12:00:00Z", "2000-01-01T12:00:00", "2000-13-01T00:00:00Z",
                            "2001-02-29T00:00:00Z", "2000-01-01T24:00:00Z", "2000-01-01T12:60:00Z",
                            "2000-01-01T12:00:60Z", "20x0-01-01T12:00:00Z", "2000-01-01T12:00:00Z "}) {
        EXPECT_FALSE(ParseIsoUtc(bad).has_value()) << bad;
    }
    EXPECT_EQ(FormatIsoUtc(2147483648LL), "2038-01-19T03:14:08Z");
}

}  // namespace
}  // namespace zs

namespace zs {
namespace {

TEST(SystemClock, ReadingsStayWithinTheDatesTheProgramHolds) {
    EXPECT_EQ(SecondsFromCivil({1583, 1, 1, 0, 0, 0}), kEarliestClockSeconds);
    EXPECT_EQ(SecondsFromCivil({9999, 12, 31, 23, 59, 59}), kLatestClockSeconds);
    // 2263 lies beyond what a signed 64-bit count of nanoseconds reaches, yet inside the held
    // range, so clamping leaves it unchanged.
    EXPECT_EQ(ClampToClockRange(SecondsFromCivil({2263, 1, 1, 0, 0, 0})), SecondsFromCivil({2263, 1, 1, 0, 0, 0}))
        << "past the end of 64-bit nanoseconds, still itself";
    EXPECT_EQ(ClampToClockRange(INT64_MAX), kLatestClockSeconds);
    EXPECT_EQ(ClampToClockRange(INT64_MIN), kEarliestClockSeconds);
    const ClockReading now = ReadSystemClock();
    EXPECT_GE(now.milliseconds, 0);
    EXPECT_LT(now.milliseconds, 1000);
    EXPECT_GT(now.seconds, SecondsFromCivil({2000, 1, 1, 0, 0, 0}));
}

}  // namespace
}  // namespace zs
