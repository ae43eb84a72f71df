/*
 * Checks that MeetingText writes the first city's full date, times and name, then an "=" line for
 * each further city, adding that city's weekday only where its local date differs from the first
 * city's.
 */
#include "planner/meeting_text.h"

#include <gtest/gtest.h>

#include <vector>

#include "planner_data.h"

namespace zs {
namespace {

using testing::At;
using testing::PlannerData;

// Pairs the name to display with the clock of the first gazetteer match for find, so a city can be
// shown under any name.
MeetingCity Meeting(std::string_view find, std::string name) {
    return MeetingCity{std::move(name), PlannerData::Get().City(find).clock};
}

TEST(MeetingText, OneLinePerCityWithTheWeekdayWhereTheDateDiffers) {
    const std::vector<MeetingCity> cities{Meeting("London", "London"), Meeting("New York", "New York"),
                                          Meeting("Tokyo", "Tokyo")};
    // 15:00Z is 10:00 in New York (UTC-5) and 00:00 on Wednesday in Tokyo (UTC+9), so only Tokyo's
    // line gets a weekday.
    EXPECT_EQ(MeetingText(cities, At("2027-03-09T15:00:00Z"), At("2027-03-09T16:00:00Z")),
              "Tue 9 Mar 2027 15:00-16:00 London\n"
              "= 10:00-11:00 New York\n"
              "= 00:00-01:00 Wed Tokyo\n");
}

TEST(MeetingText, TheUsersOwnNameAndAnEarlierDate) {
    const std::vector<MeetingCity> cities{Meeting("Auckland", "the Auckland office"),
                                          Meeting("Honolulu", "Honolulu")};
    // Auckland is on daylight time (UTC+13) until April.
    EXPECT_EQ(MeetingText(cities, At("2027-03-09T20:00:00Z"), At("2027-03-09T21:30:00Z")),
              "Wed 10 Mar 2027 09:00-10:30 the Auckland office\n"
              "= 10:00-11:30 Tue Honolulu\n");
    // No cities give no text at all.
    EXPECT_EQ(MeetingText({}, 0, 60), "");
}

}  // namespace
}  // namespace zs
