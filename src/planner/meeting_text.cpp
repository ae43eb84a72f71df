/*
 * Builds the clipboard text line by line. It reads each city's local start and end through its own
 * clock and formats them as HH:MM. It then compares the city's local day at the start with the
 * first city's to decide whether the line needs a weekday.
 */
#include "planner/meeting_text.h"

#include <array>
#include <cstdio>

namespace zs {

namespace {

constexpr std::array<std::string_view, 7> kWeekdays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

std::string HoursAndMinutes(LocalSeconds local) {
    const CivilTime c = CivilFromSeconds(local);
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%02d:%02d", c.hour, c.minute);
    return text.data();
}

std::string_view WeekdayOf(LocalSeconds local) {
    // FloorDiv rounds down, so readings before 1970 still fall in the right day.
    return kWeekdays[static_cast<std::size_t>(WeekdayFromDays(FloorDiv(local, kSecondsPerDay)))];
}

std::string DateText(LocalSeconds local) {
    const CivilTime c = CivilFromSeconds(local);
    return std::string(WeekdayOf(local)) + " " + std::to_string(c.day) + " " +
           std::string(kMonths[static_cast<std::size_t>(c.month - 1)]) + " " + std::to_string(c.year);
}

}  // namespace

std::string MeetingText(std::span<const MeetingCity> cities, UtcSeconds start, UtcSeconds end) {
    std::string text;
    std::int64_t firstDay = 0;
    for (std::size_t i = 0; i < cities.size(); ++i) {
        const LocalSeconds from = cities[i].clock.LocalAt(start).local;
        const LocalSeconds to = cities[i].clock.LocalAt(end).local;
        const std::string hours = HoursAndMinutes(from) + "-" + HoursAndMinutes(to);
        // Only the start decides a city's day, so a meeting that ends after local midnight still
        // shows its start's date or weekday.
        const std::int64_t day = FloorDiv(from, kSecondsPerDay);
        if (i == 0) {
            firstDay = day;
            text += DateText(from) + " " + hours + " " + cities[i].name + "\n";
        } else if (day == firstDay) {
            text += "= " + hours + " " + cities[i].name + "\n";
        } else {
            text += "= " + hours + " " + std::string(WeekdayOf(from)) + " " + cities[i].name + "\n";
        }
    }
    return text;
}

}  // namespace zs
