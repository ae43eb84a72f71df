#include "planner/slot_finder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "planner_data.h"

namespace zs {
namespace {

using testing::At;
using testing::PlannerData;

CivilDate Date(int year, int month, int day) { return CivilDate{year, month, day}; }

PlanCity City(std::string_view name) {
    if (name == "Chatham Islands") {  // too small for the gazetteer: its zone
        return PlannerData::Get().CityOfZone(name, "Chatham Islands Standard Time", "Pacific/Chatham");
    }
    return PlannerData::Get().City(name);
}

PlanDay Plan(const std::vector<std::string_view>& names, CivilDate date, int length = 60,
             ZoneClock dayClock = ZoneClock{}) {
    PlanRequest request;
    for (const std::string_view name : names) {
        request.cities.push_back(City(name));
    }
    request.date = date;
    request.dayClock = dayClock;
    request.lengthMinutes = length;
    return PlanTheDay(request).value();
}

std::string Clock(UtcSeconds t) {
    const CivilTime c = CivilFromSeconds(t);
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%02d:%02d", c.hour, c.minute);
    return text.data();
}

// "all FIRST-LAST (N)": the starts of the slots when every city is at work; "best START (AT WORK)":
// the least bad slot when there are none.
std::string Summary(const PlanDay& day) {
    if (day.slots.empty()) {
        return "none";
    }
    if (day.everyoneAtWork) {
        return "all " + Clock(day.slots.front().start) + "-" + Clock(day.slots.back().start) + " (" +
               std::to_string(day.slots.size()) + ")";
    }
    return "best " + Clock(day.slots.front().start) + " (" + std::to_string(day.slots.front().citiesAtWork) + ")";
}

struct SlotCase {
    std::string_view what;
    std::vector<std::string_view> cities;
    CivilDate date;  // a UTC day
    int length;
    std::string_view expected;
};

TEST(SlotFinder, FindsTheHoursWhenEveryCityIsAtWork) {
    const SlotCase cases[] = {
        // New York puts its clocks forward on 14 March 2027, London on 28 March: for two weeks
        // the overlap is an hour longer; in November the other way round (Europe 31 October, North
        // America 7 November).
        {"March, both on winter time", {"London", "New York"}, Date(2027, 3, 9), 60, "all 14:00-16:00 (5)"},
        {"March, New York on summer time", {"London", "New York"}, Date(2027, 3, 16), 60, "all 13:00-16:00 (7)"},
        {"March, both on summer time", {"London", "New York"}, Date(2027, 3, 30), 60, "all 13:00-15:00 (5)"},
        {"November, London back on winter time", {"London", "New York"}, Date(2027, 11, 2), 60,
         "all 13:00-16:00 (7)"},
        {"November, both on winter time", {"London", "New York"}, Date(2027, 11, 9), 60, "all 14:00-16:00 (5)"},
        // In 2005 the United States still put its clocks forward on the first Sunday of April: the
        // zone's history, not today's rules.
        {"March 2005, before the rules changed", {"London", "New York"}, Date(2005, 3, 15), 60,
         "all 14:00-16:00 (5)"},
        // Across the date line: Auckland (UTC+13 in March) is a day ahead of Honolulu (UTC-10);
        // they overlap at both ends of a UTC Tuesday, but on a Friday Auckland's evening overlap
        // falls on its Saturday.
        {"date line, Tuesday", {"Auckland", "Honolulu"}, Date(2027, 3, 9), 60, "all 00:00-23:00 (12)"},
        {"date line, Friday", {"Auckland", "Honolulu"}, Date(2027, 3, 12), 60, "all 00:00-02:00 (5)"},
        // Kolkata UTC+5:30 works to 11:30Z, Kathmandu UTC+5:45 to 11:15Z; Chatham UTC+13:45 in
        // March starts at 19:15Z and works until 03:15Z, Tokyo from 00:00Z.
        {"half-hour zone", {"London", "Kolkata"}, Date(2027, 3, 9), 60, "all 09:00-10:30 (4)"},
        {"45-minute zone", {"London", "Kathmandu"}, Date(2027, 3, 9), 60, "all 09:00-10:00 (3)"},
        {"45-minute zone, half an hour", {"London", "Kathmandu"}, Date(2027, 3, 9), 30, "all 09:00-10:30 (4)"},
        {"45-minute zone with daylight time", {"Chatham Islands", "Tokyo"}, Date(2027, 3, 9), 60,
         "all 00:00-02:00 (5)"},
        // Riyadh's weekend is Friday and Saturday: it works on Sunday, London on Friday.
        {"Friday-Saturday weekend, Thursday", {"Riyadh", "London"}, Date(2027, 3, 11), 60, "all 09:00-13:00 (9)"},
        {"Friday-Saturday weekend, Friday", {"Riyadh", "London"}, Date(2027, 3, 12), 60, "best 09:00 (1)"},
        {"Friday-Saturday weekend, Sunday", {"Riyadh", "London"}, Date(2027, 3, 14), 60, "best 06:00 (1)"},
        // No hour for everyone: London and New York overlap, Tokyo is asleep.
        {"no overlap", {"London", "New York", "Tokyo"}, Date(2027, 3, 9), 60, "best 14:00 (2)"},
        {"a meeting longer than any overlap", {"London", "New York"}, Date(2027, 3, 9), 4 * 60, "best 09:00 (1)"},
    };
    for (const SlotCase& c : cases) {
        EXPECT_EQ(Summary(Plan(c.cities, c.date, c.length)), c.expected) << c.what;
    }
}

TEST(SlotFinder, WithoutAnHourForEveryoneTheLeastBadComeFirstThenTheEarliest) {
    const PlanDay day = Plan({"London", "New York", "Tokyo"}, Date(2027, 3, 9));
    ASSERT_FALSE(day.everyoneAtWork);
    // Every slot of the day is ranked: 24 hours of 30-minute starts, the last ending at midnight.
    ASSERT_EQ(day.slots.size(), 47U);
    for (std::size_t i = 1; i < day.slots.size(); ++i) {
        const PlanSlot& a = day.slots[i - 1];
        const PlanSlot& b = day.slots[i];
        EXPECT_TRUE(a.citiesAtWork > b.citiesAtWork || (a.citiesAtWork == b.citiesAtWork && a.start < b.start)) << i;
    }
    // London and New York from 14:00Z to 17:00Z, then Tokyo alone from midnight UTC.
    EXPECT_EQ(day.slots[4].start, At("2027-03-09T16:00:00Z"));
    EXPECT_EQ(day.slots[5].start, At("2027-03-09T00:00:00Z"));
    EXPECT_EQ(day.slots[5].citiesAtWork, 1);
    EXPECT_EQ(day.slots.back().start, At("2027-03-09T23:00:00Z"));
    EXPECT_EQ(day.slots.back().citiesAtWork, 0);
}

TEST(SlotFinder, TheGridMarksWorkEveningNightDateAndClockChanges) {
    // Sunday 14 March 2027 in UTC: New York puts its clocks forward at 07:00Z; Tokyo's date turns
    // at 15:00Z; Riyadh works, London does not.
    const PlanDay day = Plan({"New York", "Tokyo", "Riyadh", "London"}, Date(2027, 3, 14));
    ASSERT_EQ(day.steps.size(), 48U);
    const auto cell = [&day](std::size_t city, std::string_view iso) {
        const auto step = static_cast<std::size_t>((At(iso) - day.start) / 1800);
        return day.cells[city][step];
    };
    EXPECT_TRUE(cell(0, "2027-03-14T07:00:00Z").offsetChanged);
    EXPECT_FALSE(cell(0, "2027-03-14T06:30:00Z").offsetChanged);
    EXPECT_EQ(cell(0, "2027-03-14T04:30:00Z").dayDifference, -1);
    EXPECT_TRUE(cell(0, "2027-03-14T05:00:00Z").dateChanged);
    EXPECT_EQ(cell(0, "2027-03-14T05:00:00Z").dayDifference, 0);
    EXPECT_TRUE(cell(1, "2027-03-14T15:00:00Z").dateChanged);
    EXPECT_EQ(cell(1, "2027-03-14T15:00:00Z").dayDifference, 1);
    EXPECT_EQ(cell(1, "2027-03-14T15:00:00Z").local, At("2027-03-15T00:00:00Z"));
    EXPECT_EQ(cell(2, "2027-03-14T06:00:00Z").kind, CellKind::Work);
    EXPECT_EQ(cell(2, "2027-03-14T05:30:00Z").kind, CellKind::Outside);  // 08:30 in Riyadh
    EXPECT_EQ(cell(3, "2027-03-14T10:00:00Z").kind, CellKind::Outside);  // a Sunday in London
    EXPECT_EQ(cell(3, "2027-03-14T03:00:00Z").kind, CellKind::Night);
    EXPECT_EQ(cell(3, "2027-03-14T22:00:00Z").kind, CellKind::Night);
}

TEST(SlotFinder, AStepIsAtWorkOnlyWhenAllOfItIs) {
    // Kathmandu (UTC+5:45) works 03:15Z-11:15Z, the Chatham Islands (UTC+13:45) from 19:15Z.
    const PlanDay day = Plan({"Kathmandu", "Chatham Islands"}, Date(2027, 3, 9));
    const auto kind = [&day](std::size_t city, int hour, int minute) {
        return day.cells[city][static_cast<std::size_t>(hour * 2 + minute / 30)].kind;
    };
    EXPECT_EQ(kind(0, 3, 0), CellKind::Outside);
    EXPECT_EQ(kind(0, 3, 30), CellKind::Work);
    EXPECT_EQ(kind(0, 10, 30), CellKind::Work);
    EXPECT_EQ(kind(0, 11, 0), CellKind::Outside);
    EXPECT_EQ(kind(1, 3, 0), CellKind::Outside);
    EXPECT_EQ(kind(1, 19, 0), CellKind::Outside);
    EXPECT_EQ(kind(1, 19, 30), CellKind::Work);
}

TEST(SlotFinder, TheDayPlannedIsTheChosenZonesDayOf23Or25Hours) {
    struct Case {
        std::string_view city;
        CivilDate date;
        std::string_view start;
        std::size_t steps;
    };
    const Case cases[] = {
        {"New York", Date(2027, 3, 14), "2027-03-14T05:00:00Z", 46},
        {"London", Date(2027, 10, 31), "2027-10-30T23:00:00Z", 50},
        {"Auckland", Date(2027, 3, 9), "2027-03-08T11:00:00Z", 48},
    };
    for (const Case& c : cases) {
        const PlanDay day = Plan({"London"}, c.date, 60, City(c.city).clock);
        EXPECT_EQ(day.start, At(c.start)) << c.city;
        EXPECT_EQ(day.steps.size(), c.steps) << c.city;
        EXPECT_EQ(day.end - day.start, static_cast<std::int64_t>(c.steps) * 1800) << c.city;
    }
}

TEST(SlotFinder, LocalReadingsInAGapOrARepeat) {
    const ZoneClock newYork = City("New York").clock;
    // 02:30 never happens on 14 March: the reading on the offset before the change.
    EXPECT_EQ(MomentOfLocal(newYork, At("2027-03-14T02:30:00Z")), At("2027-03-14T07:30:00Z"));
    // 01:30 happens twice on 7 November: the first.
    EXPECT_EQ(MomentOfLocal(newYork, At("2027-11-07T01:30:00Z")), At("2027-11-07T05:30:00Z"));
    EXPECT_EQ(MomentOfLocal(newYork, At("2027-07-01T12:00:00Z")), At("2027-07-01T16:00:00Z"));
}

TEST(SlotFinder, AtWorkThroughoutFollowsTheClockAcrossItsChange) {
    PlanCity night = City("New York");
    night.hours = WorkingHours{0, 3 * 60, 0x7F};  // midnight to 03:00, every day
    struct Case {
        std::string_view from;
        std::string_view to;
        bool atWork;
    };
    // At 07:00Z the clock goes from 02:00 EST to 03:00 EDT.
    const Case cases[] = {
        {"2027-03-14T05:00:00Z", "2027-03-14T07:00:00Z", true},
        {"2027-03-14T06:30:00Z", "2027-03-14T07:00:00Z", true},
        {"2027-03-14T06:59:00Z", "2027-03-14T07:01:00Z", false},
        {"2027-03-14T04:59:00Z", "2027-03-14T05:30:00Z", false},  // 23:59 the day before
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AtWorkThroughout(night, At(c.from), At(c.to)), c.atWork) << c.from << " " << c.to;
    }
}

TEST(SlotFinder, RefusesAStepOrLengthThatIsNoTime) {
    PlanRequest request;
    request.cities.push_back(City("London"));
    for (const auto& [step, length] : {std::pair{0, 60}, std::pair{30, 0}, std::pair{30, 1441}, std::pair{-30, 60}}) {
        request.stepMinutes = step;
        request.lengthMinutes = length;
        EXPECT_FALSE(PlanTheDay(request).has_value()) << step << " " << length;
    }
    request.stepMinutes = 30;
    request.lengthMinutes = 1440;
    request.date = Date(2027, 3, 9);
    const std::optional<PlanDay> whole = PlanTheDay(request);
    ASSERT_TRUE(whole.has_value());
    EXPECT_EQ(whole->slots.size(), 1U);  // midnight to midnight
    EXPECT_EQ(whole->slots.front().citiesAtWork, 0);
}

}  // namespace
}  // namespace zs
