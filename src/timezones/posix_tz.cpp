/*
 * Reads a POSIX TZ rule string such as "EST5EDT,M3.2.0,M11.1.0" into a PosixTzRule and tells which
 * offset is in force at a UTC moment. Cursor takes the text apart from the front; ParseDate reads
 * the J, zero-based and M date forms with their optional change time; DayOf places such a date in
 * a given year. PosixTzStateAt turns each year's two change dates into UTC moments with
 * PosixTzMoment and picks the latest change at or before the moment. Offsets in the rule are
 * seconds east, so local time is UTC plus the offset.
 */
#include "timezones/posix_tz.h"

#include <array>
#include <cctype>

namespace zs {
namespace {

// Reads the text from the front, one part at a time; every reader leaves rest untouched when
// the part is not there.
class Cursor {
public:
    explicit Cursor(std::string_view text) : rest_(text) {}
    bool AtEnd() const { return rest_.empty(); }
    bool Take(char c) {
        if (rest_.empty() || rest_.front() != c) {
            return false;
        }
        rest_.remove_prefix(1);
        return true;
    }
    char Peek() const { return rest_.empty() ? '\0' : rest_.front(); }

    // An abbreviation: three or more letters, or <...> of letters, digits, '+' and '-'.
    bool Name(std::string& name) {
        std::size_t n = 0;
        if (Take('<')) {
            // Letters, digits, '+' and '-' are counted up to the '>', which must follow at least
            // three of them and is dropped with the text.
            while (n < rest_.size() && (std::isalnum(static_cast<unsigned char>(rest_[n])) != 0 ||
                                        rest_[n] == '+' || rest_[n] == '-')) {
                ++n;
            }
            if (n < 3 || n >= rest_.size() || rest_[n] != '>') {
                return false;
            }
            name.assign(rest_.substr(0, n));
            rest_.remove_prefix(n + 1);
            return true;
        }
        // Without brackets only letters count: "EST5" yields "EST" and leaves "5".
        while (n < rest_.size() && std::isalpha(static_cast<unsigned char>(rest_[n])) != 0) {
            ++n;
        }
        if (n < 3) {
            return false;
        }
        name.assign(rest_.substr(0, n));
        rest_.remove_prefix(n);
        return true;
    }

    // Decimal digits, at most maxDigits of them and at most maxValue.
    bool Number(int maxDigits, int maxValue, int& value) {
        int digits = 0;
        int v = 0;
        // Stops after maxDigits even if more digits follow, so the range check sees only those;
        // "366" against 365 fails.
        while (digits < maxDigits && !rest_.empty() && rest_.front() >= '0' && rest_.front() <= '9') {
            v = v * 10 + (rest_.front() - '0');
            rest_.remove_prefix(1);
            ++digits;
        }
        if (digits == 0 || v > maxValue) {
            return false;
        }
        value = v;
        return true;
    }

    // [+-]hh[:mm[:ss]] with hours up to maxHours; seconds, west or later positive.
    bool SignedTime(int maxHours, std::int32_t& seconds) {
        int sign = 1;
        if (Take('-')) {
            sign = -1;
        } else {
            Take('+');
        }
        int h = 0;
        int m = 0;
        int s = 0;
        if (!Number(3, maxHours, h)) {
            return false;
        }
        // Minutes may follow the hours and seconds only follow minutes: "5:30" gives 19800, "-10"
        // gives -36000.
        if (Take(':') && (!Number(2, 59, m) || (Take(':') && !Number(2, 59, s)))) {
            return false;
        }
        seconds = sign * (h * 3600 + m * 60 + s);
        return true;
    }

private:
    std::string_view rest_;
};

bool ParseDate(Cursor& in, PosixTzDate& date) {
    if (in.Take('J')) {
        date.form = PosixTzDate::Form::JulianNoLeap;
        // J days run 1 to 365 and never count 29 February; the plain form runs 0 to 365 and does.
        // The M form needs month 1 to 12, week 1 to 5 and weekday 0 to 6.
        if (!in.Number(3, 365, date.day) || date.day < 1) {
            return false;
        }
    } else if (in.Take('M')) {
        date.form = PosixTzDate::Form::MonthWeekDay;
        if (!in.Number(2, 12, date.month) || date.month < 1 || !in.Take('.') || !in.Number(1, 5, date.week) ||
            date.week < 1 || !in.Take('.') || !in.Number(1, 6, date.day)) {
            return false;
        }
    } else {
        date.form = PosixTzDate::Form::ZeroBased;
        if (!in.Number(3, 365, date.day)) {
            return false;
        }
    }
    date.timeSeconds = 2 * 3600;
    // The change time defaults to 02:00 and may run from -167 to 167 hours, so a change can fall
    // days away from its date.
    return !in.Take('/') || in.SignedTime(167, date.timeSeconds);
}

// Day number (days since 1970-01-01) on which the date falls in year.
std::int64_t DayOf(const PosixTzDate& date, int year) {
    switch (date.form) {
        case PosixTzDate::Form::JulianNoLeap: {
            // Days from 60 on move by one in a leap year so 29 February is skipped: J60 is 1 March
            // in every year.
            const int leapShift = IsLeapYear(year) && date.day >= 60 ? 1 : 0;
            return DaysFromCivil(year, 1, 1) + date.day - 1 + leapShift;
        }
        case PosixTzDate::Form::ZeroBased:
            return DaysFromCivil(year, 1, 1) + date.day;
        case PosixTzDate::Form::MonthWeekDay:
            break;
    }
    const std::int64_t first = DaysFromCivil(year, date.month, 1);
    // Finds the first matching weekday and adds whole weeks. For M3.2.0 in 2024, 1 March is a
    // Friday, weekday 5, so 1 + (0 - 5 + 7) % 7 + 7 = 10, 10 March. Week 5 can overshoot the
    // month; the loop steps back a week until it fits, giving the last such weekday.
    int dayOfMonth = 1 + (date.day - WeekdayFromDays(first) + 7) % 7 + 7 * (date.week - 1);
    while (dayOfMonth > DaysInMonth(year, date.month)) {
        dayOfMonth -= 7;
    }
    return first + dayOfMonth - 1;
}


}  // namespace

std::optional<PosixTzRule> ParsePosixTz(std::string_view text) {
    Cursor in(text);
    PosixTzRule rule;
    std::int32_t west = 0;
    if (!in.Name(rule.standardName) || !in.SignedTime(24, west)) {
        return std::nullopt;
    }
    // POSIX counts the offset west; the rule keeps it east.
    rule.standardOffset = -west;
    if (in.AtEnd()) {
        return rule;
    }
    rule.hasDaylight = true;
    if (!in.Name(rule.daylightName)) {
        return std::nullopt;
    }
    // One hour ahead of standard time unless a daylight offset comes before the first comma.
    rule.daylightOffset = rule.standardOffset + 3600;
    if (in.Peek() != ',' && !in.AtEnd()) {
        if (!in.SignedTime(24, west)) {
            return std::nullopt;
        }
        rule.daylightOffset = -west;
    }
    if (in.AtEnd()) {
        // With no dates given, fixed month-week-day defaults at 02:00 apply.
        rule.daylightStarts = PosixTzDate{PosixTzDate::Form::MonthWeekDay, 0, 3, 2, 2 * 3600};
        rule.daylightEnds = PosixTzDate{PosixTzDate::Form::MonthWeekDay, 0, 11, 1, 2 * 3600};
        return rule;
    }
    // Once a comma starts them both dates are required, and nothing may follow the second.
    if (!in.Take(',') || !ParseDate(in, rule.daylightStarts) || !in.Take(',') || !ParseDate(in, rule.daylightEnds) ||
        !in.AtEnd()) {
        return std::nullopt;
    }
    return rule;
}

UtcSeconds PosixTzMoment(const PosixTzDate& date, int year, std::int32_t offsetSeconds) {
    // The change time is read on the clock in force before the change, so subtracting that clock's
    // offset gives UTC: a 02:00 change under offset -18000 falls at 07:00 UTC.
    return DayOf(date, year) * kSecondsPerDay + date.timeSeconds - offsetSeconds;
}

ZoneState PosixTzStateAt(const PosixTzRule& rule, UtcSeconds at) {
    const ZoneState standard{rule.standardOffset, false, rule.standardName};
    if (!rule.hasDaylight) {
        return standard;
    }
    const ZoneState daylight{rule.daylightOffset, true, rule.daylightName};
    // The year is taken on the standard local clock.
    const int year = CivilFromSeconds(at + rule.standardOffset).year;
    // A rule whose daylight time covers the whole year (zic writes "J365/25" style ends for
    // permanent daylight time) never returns to standard time.
    const auto starts = [&](int y) { return PosixTzMoment(rule.daylightStarts, y, rule.standardOffset); };
    const auto ends = [&](int y) { return PosixTzMoment(rule.daylightEnds, y, rule.daylightOffset); };
    const std::int64_t yearLength = (DaysFromCivil(year + 1, 1, 1) - DaysFromCivil(year, 1, 1)) * kSecondsPerDay;
    // Example: start J1/0 and end J365/25 in a common year with daylight one hour ahead; the end,
    // read on the daylight clock, falls exactly one year after the start, above the threshold of a
    // year less an hour.
    if (ends(year) - starts(year) >= yearLength + (rule.standardOffset - rule.daylightOffset)) {
        return daylight;
    }
    // The latest change at or before the moment, among the changes of this year and the ones
    // either side (a change's time may lie up to a week from its day).
    UtcSeconds latest = 0;
    bool found = false;
    bool inDaylight = false;
    for (int y = year - 1; y <= year + 1; ++y) {
        const std::array<std::pair<UtcSeconds, bool>, 2> changes{{{starts(y), true}, {ends(y), false}}};
        for (const auto& [moment, toDaylight] : changes) {
            if (moment <= at && (!found || moment >= latest)) {
                latest = moment;
                inDaylight = toDaylight;
                found = true;
            }
        }
    }
    // When none of the three years has a change at or before the moment, standard time applies.
    return inDaylight ? daylight : standard;
}

}  // namespace zs
