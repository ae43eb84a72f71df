/*
 * Decides whether a zone record's daylight rules are in force at a UTC moment, and derives the
 * zone's offset and local time from that. ResolveTransition (yearly rules) and FixedTransition
 * (dated rules) both end in MomentOf, which checks the date and time and counts seconds on the
 * rule's own clock. IsDaylightTime turns the two moments into UTC and places now against them;
 * ZoneBias and ZoneLocalTime build on it.
 */
#include "timezones/zone_time.h"

namespace zs {
namespace {

std::optional<LocalSeconds> MomentOf(int year, int month, std::int64_t day, const TransitionRule& rule) {
    // Day arrives as 64-bit from ResolveTransition, where a wDay of 0 yields a day below 1 that
    // this check rejects.
    if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || rule.wHour > 23 ||
        rule.wMinute > 59 || rule.wSecond > 59) {
        return std::nullopt;
    }
    return DaysFromCivil(year, month, static_cast<int>(day)) * kSecondsPerDay + rule.wHour * 3600LL +
           rule.wMinute * 60LL + rule.wSecond;
}

std::int64_t MinutesToSeconds(std::int64_t minutes) { return minutes * 60; }

}  // namespace

std::optional<LocalSeconds> ResolveTransition(int year, const TransitionRule& rule) {
    const int month = rule.wMonth;
    if (month < 1 || month > 12) {
        return std::nullopt;
    }
    const std::int64_t firstWeekday = WeekdayFromDays(DaysFromCivil(year, month, 1));
    const std::int64_t lastDay = DaysInMonth(year, month);
    const std::int64_t weekday = rule.wDayOfWeek;
    // Example: the month begins on weekday 3 and the rule asks for the 2nd weekday 0; weekday is
    // below firstWeekday, so weeks is 2 and day is 14 + 0 - 3 + 1 = 12 (the first such day is the
    // 5th).
    const std::int64_t weeks = weekday < firstWeekday ? rule.wDay : rule.wDay - 1;
    std::int64_t day = 7 * weeks + weekday - firstWeekday + 1;
    // Example: the 5th weekday 0 of a 30-day month starting on weekday 3 gives 33; (33 - 30 + 6) /
    // 7 is 1, so day becomes 26.
    if (day > lastDay) {
        // Back by whole weeks into the month: "fifth" means the last occurrence.
        day -= 7 * ((day - lastDay + 6) / 7);
    }
    return MomentOf(year, month, day, rule);
}

std::optional<LocalSeconds> FixedTransition(const TransitionRule& rule) {
    return MomentOf(rule.wYear + 1900, rule.wMonth, rule.wDay, rule);
}

bool IsDaylightTime(UtcSeconds now, const TimeZoneRecord& zone) {
    const TransitionRule& standardRule = zone.StandardDate;
    const TransitionRule& daylightRule = zone.DaylightDate;
    // A month of 0 marks a rule as absent.
    if (standardRule.wMonth == 0 || daylightRule.wMonth == 0) {
        return false;
    }
    const std::int64_t standardOffset = MinutesToSeconds(std::int64_t{zone.Bias} + zone.StandardBias);
    const std::int64_t daylightOffset = MinutesToSeconds(std::int64_t{zone.Bias} + zone.DaylightBias);

    std::optional<LocalSeconds> standardStart;
    std::optional<LocalSeconds> daylightStart;
    if (standardRule.wYear == 0 && daylightRule.wYear == 0) {
        // Local standard time is now minus standardOffset; its year is the one both yearly rules
        // are resolved in.
        const int year = CivilFromSeconds(now - standardOffset).year;
        standardStart = ResolveTransition(year, standardRule);
        daylightStart = ResolveTransition(year, daylightRule);
    } else if (standardRule.wYear != 0 && daylightRule.wYear != 0) {
        standardStart = FixedTransition(standardRule);
        daylightStart = FixedTransition(daylightRule);
    }
    // Rules that name the same wall-clock moment describe a zone without daylight time.
    if (!standardStart || !daylightStart || *standardStart == *daylightStart) {
        return false;
    }
    // Each rule's wall-clock moment is read on the clock in force just before it.
    const UtcSeconds daylightBegins = *daylightStart + standardOffset;
    const UtcSeconds standardBegins = *standardStart + daylightOffset;
    // Daylight moment first in the year: daylight time lies between the two. Standard moment
    // first: it lies before the standard moment or from the daylight one on.
    if (daylightBegins < standardBegins) {
        return now >= daylightBegins && now < standardBegins;
    }
    if (standardBegins < daylightBegins) {
        return now < standardBegins || now >= daylightBegins;
    }
    // Equal UTC moments from different wall-clock readings leave no daylight interval.
    return false;
}

ZoneOffset ZoneBias(UtcSeconds now, const TimeZoneRecord& zone, bool correctForDst) {
    if (!correctForDst) {
        return {zone.Bias, false};
    }
    const bool daylight = IsDaylightTime(now, zone);
    return {std::int64_t{zone.Bias} + (daylight ? zone.DaylightBias : zone.StandardBias), daylight};
}

LocalSeconds LocalTimeAt(UtcSeconds now, std::int64_t offsetMinutes) {
    return now - MinutesToSeconds(offsetMinutes);
}

ZoneTime ZoneLocalTime(UtcSeconds now, const TimeZoneRecord& zone, bool correctForDst) {
    const ZoneOffset offset = ZoneBias(now, zone, correctForDst);
    return {LocalTimeAt(now, offset.minutes), offset};
}

}  // namespace zs
