// Working hours of a city: a span of the local day and the weekdays it applies to. The default is
// 09:00-17:00, Monday to Friday, or the weekdays outside the country's own weekend where it keeps
// another one (Friday and Saturday in much of the Middle East).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zs {

inline constexpr int kMinutesPerDay = 24 * 60;

struct WorkingHours {
    int startMinute = 9 * 60;  // local minutes after midnight, 0 ... 1439
    int endMinute = 17 * 60;   // after startMinute, at most 1440 (midnight at the day's end)
    std::uint8_t workDays = 0b0111110;  // bit n for weekday n, 0 = Sunday

    bool WorksOn(int weekday) const { return ((workDays >> weekday) & 1U) != 0; }
    friend bool operator==(const WorkingHours&, const WorkingHours&) = default;
};

// What the user keeps for one clock beside the location list: its hours and, if they gave one, a
// name of their own for it ("Tokyo office").
struct ClockPlan {
    WorkingHours hours;
    std::string ownName;
    friend bool operator==(const ClockPlan&, const ClockPlan&) = default;
};

// The weekdays outside a weekend running from first to last (0 = Sunday), across Sunday when
// last comes before first.
std::uint8_t WorkDaysOutside(int first, int last);

// The weekdays of a country, by its name as the data files spell it (Windows-1252) or by its
// two-letter code, in any case: Monday to Friday unless the country keeps another weekend.
std::uint8_t WorkDaysOfCountry(std::string_view country);

// The default hours of a city in that country.
WorkingHours DefaultWorkingHours(std::string_view country);

// The hours of the day as "HH:MM-HH:MM": 00:00 ... 23:59, then a later end up to 24:00.
// Anything else gives nothing.
struct DaySpan {
    int startMinute = 0;
    int endMinute = 0;
    friend bool operator==(const DaySpan&, const DaySpan&) = default;
};
std::optional<DaySpan> ParseDaySpan(std::string_view text);
std::string FormatDaySpan(DaySpan span);

}  // namespace zs
