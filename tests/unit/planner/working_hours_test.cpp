/*
 * Checks parsing and formatting of HH:MM day ranges as minutes from midnight, and the working-day
 * masks in which bit n stands for weekday n, counting Sunday as 0, derived from a country or from
 * a weekend.
 */
#include "planner/working_hours.h"

#include <gtest/gtest.h>

namespace zs {
namespace {

constexpr std::uint8_t kMondayToFriday = 0b0111110;
constexpr std::uint8_t kSundayToThursday = 0b0011111;

TEST(DaySpan, ReadsAndWritesHHMMRanges) {
    struct Case {
        std::string_view text;
        std::optional<DaySpan> span;
    };
    // Only exact two-digit HH:MM-HH:MM text with a start before its end parses; 24:00 is allowed
    // as an end, so 23:59-24:00 gives 1439-1440.
    const Case cases[] = {
        {"09:00-17:00", DaySpan{540, 1020}},
        {"00:00-24:00", DaySpan{0, 1440}},
        {"08:30-12:45", DaySpan{510, 765}},
        {"23:59-24:00", DaySpan{1439, 1440}},
        {"17:00-09:00", std::nullopt},  // the end before the start
        {"09:00-09:00", std::nullopt},  // nothing
        {"24:00-24:00", std::nullopt},
        {"09:00-24:01", std::nullopt},
        {"09:60-17:00", std::nullopt},
        {"9:00-17:00", std::nullopt},
        {"09:00 17:00", std::nullopt},
        {"09:00-17:00 ", std::nullopt},
        {"0a:00-17:00", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseDaySpan(c.text), c.span) << c.text;
        if (c.span) {
            // Each accepted text must format back to exactly itself.
            EXPECT_EQ(FormatDaySpan(*c.span), c.text);
        }
    }
}

TEST(WorkingDays, FollowTheCountrysWeekendByNameOrCode) {
    struct Case {
        std::string_view country;
        std::uint8_t days;
    };
    const Case cases[] = {
        {"United Kingdom", kMondayToFriday},
        {"", kMondayToFriday},
        {"Saudi Arabia", kSundayToThursday},
        {"saudi arabia", kSundayToThursday},
        {"SA", kSundayToThursday},
        {"Israel", kSundayToThursday},
        {"Iran", 0b1011111},         // Friday alone
        {"Afghanistan", 0b1001111},  // Thursday and Friday
        {"India", 0b1111110},        // Sunday alone
    };
    // Country names match regardless of case, and a code such as SA finds the same mask as the
    // name.
    for (const Case& c : cases) {
        EXPECT_EQ(WorkDaysOfCountry(c.country), c.days) << c.country;
    }
    const WorkingHours riyadh = DefaultWorkingHours("Saudi Arabia");
    EXPECT_EQ(riyadh.startMinute, 9 * 60);
    EXPECT_EQ(riyadh.endMinute, 17 * 60);
    EXPECT_TRUE(riyadh.WorksOn(0));
    EXPECT_FALSE(riyadh.WorksOn(5));
}

TEST(WorkingDays, AWeekendMayRunAcrossSunday) {
    // The arguments are the first and last weekday off, inclusive and wrapping past Saturday; (5,
    // 6) takes off Friday and Saturday, leaving bits 0-4, and (0, 0) takes off Sunday alone.
    EXPECT_EQ(WorkDaysOutside(6, 0), kMondayToFriday);
    EXPECT_EQ(WorkDaysOutside(5, 6), kSundayToThursday);
    EXPECT_EQ(WorkDaysOutside(0, 0), 0b1111110);
}

}  // namespace
}  // namespace zs
