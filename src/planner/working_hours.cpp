/*
 * Turns a country into a 7-bit mask of working weekdays, bit n for weekday n with 0 for Sunday. It
 * clears the bits of the country's weekend from the generated table, using Saturday to Sunday for
 * a country not listed. It also reads and writes the "HH:MM-HH:MM" span of the hours.
 */
#include "planner/working_hours.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "planner/weekend_data.h"
#include "timezones/records.h"

namespace zs {

namespace {

constexpr int kDaysPerWeek = 7;
constexpr int kSaturday = 6;
constexpr int kSunday = 0;

// Two digits at text[at]; nothing unless both are digits.
std::optional<int> TwoDigits(std::string_view text, std::size_t at) {
    const char high = text[at];
    const char low = text[at + 1];
    if (high < '0' || high > '9' || low < '0' || low > '9') {
        return std::nullopt;
    }
    return (high - '0') * 10 + (low - '0');
}

// "HH:MM" with HH up to lastHour; 24 only as 24:00.
std::optional<int> ParseClock(std::string_view text, int lastHour) {
    if (text.size() != 5 || text[2] != ':') {
        return std::nullopt;
    }
    const std::optional<int> hour = TwoDigits(text, 0);
    const std::optional<int> minute = TwoDigits(text, 3);
    // With lastHour 24, "24:00" gives 1440, while "24:30" is refused.
    if (!hour || !minute || *hour > lastHour || *minute > 59 || (*hour == 24 && *minute != 0)) {
        return std::nullopt;
    }
    return *hour * 60 + *minute;
}

std::string FormatClock(int minutes) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%02d:%02d", minutes / 60, minutes % 60);
    return text.data();
}

}  // namespace

std::uint8_t WorkDaysOutside(int first, int last) {
    std::uint8_t days = 0x7F;
    // Walks from first to last inclusive, wrapping from Saturday to Sunday. 5 to 6 clears Friday
    // and Saturday, giving 0b0011111, and 6 to 0 gives 0b0111110; when first equals last, one day
    // is cleared.
    for (int day = first;; day = (day + 1) % kDaysPerWeek) {
        days = static_cast<std::uint8_t>(days & ~(1U << day));
        if (day == last) {
            break;
        }
    }
    return days;
}

std::uint8_t WorkDaysOfCountry(std::string_view country) {
    const auto weekends = detail::CountryWeekends();
    const auto it = std::find_if(weekends.begin(), weekends.end(), [country](const detail::CountryWeekend& w) {
        // Either the name or the code matches; the first listed entry wins.
        return EqualIgnoringCase(w.name, country) || EqualIgnoringCase(w.code, country);
    });
    return it == weekends.end() ? WorkDaysOutside(kSaturday, kSunday) : WorkDaysOutside(it->first, it->last);
}

WorkingHours DefaultWorkingHours(std::string_view country) {
    WorkingHours hours;
    hours.workDays = WorkDaysOfCountry(country);
    return hours;
}

std::optional<DaySpan> ParseDaySpan(std::string_view text) {
    if (text.size() != 11 || text[5] != '-') {
        return std::nullopt;
    }
    const std::optional<int> start = ParseClock(text.substr(0, 5), 23);
    const std::optional<int> end = ParseClock(text.substr(6), 24);
    // The end must be later than the start, so a span never crosses midnight: "17:00-09:00" gives
    // nothing.
    if (!start || !end || *end <= *start) {
        return std::nullopt;
    }
    return DaySpan{*start, *end};
}

std::string FormatDaySpan(DaySpan span) { return FormatClock(span.startMinute) + "-" + FormatClock(span.endMinute); }

}  // namespace zs
