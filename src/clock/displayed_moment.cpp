/*
 * Formats the note shown while the picture is not at the present: the UTC moment with weekday and
 * month names, followed by the offset broken into days, hours and minutes.
 */
#include "clock/displayed_moment.h"

#include <array>
#include <cstdio>

namespace zs {
namespace {

constexpr std::array<const char*, 7> kDayNames{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<const char*, 12> kMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

}  // namespace

std::string DisplayedMoment::SignText(UtcSeconds now) const {
    return IsPresent() ? std::string() : FormatMomentSign(At(now), offset_);
}

std::string FormatTimeOffset(std::int64_t seconds) {
    // Counted on the magnitude, so "-1 d 2 h" is one day and two hours back, not "-1 d +22 h".
    const std::uint64_t magnitude = seconds < 0 ? 0 - static_cast<std::uint64_t>(seconds)
                                                : static_cast<std::uint64_t>(seconds);
    // The magnitude was taken in unsigned arithmetic, which also holds the most negative int64,
    // and seconds below a minute are dropped: 93600 s back is 1560 minutes, so 1 d, 2 h, 0 min and
    // "-1 d 2 h"; 59 s gives "0 min".
    const std::uint64_t minutesTotal = magnitude / 60;
    const std::uint64_t days = minutesTotal / (24 * 60);
    const std::uint64_t hours = minutesTotal / 60 % 24;
    const std::uint64_t minutes = minutesTotal % 60;
    if (minutesTotal == 0) {
        return "0 min";
    }
    std::string text(seconds < 0 ? "-" : "+");
    const auto append = [&text](std::uint64_t value, const char* unit) {
        if (value == 0) {
            return;
        }
        // The sign is the text's first character, so a space goes in only before the second and
        // later parts.
        if (text.size() > 1) {
            text += ' ';
        }
        text += std::to_string(value);
        text += unit;
    };
    append(days, " d");
    append(hours, " h");
    append(minutes, " min");
    return text;
}

std::string FormatMomentSign(UtcSeconds moment, std::int64_t offset) {
    const CivilTime c = CivilFromSeconds(moment);
    const int weekday = WeekdayFromDays(DaysFromCivil(c.year, c.month, c.day));
    char text[96];
    // weekday is 0 ... 6 and c.month 1 ... 12, so both index their tables directly.
    std::snprintf(text, sizeof text, "%s %d %s %d %02d:%02d UTC (%s)",
                  kDayNames[static_cast<std::size_t>(weekday)], c.day,
                  kMonthNames[static_cast<std::size_t>(c.month - 1)], c.year, c.hour, c.minute,
                  FormatTimeOffset(offset).c_str());
    return text;
}

}  // namespace zs
