/*
 * Converts between UTC seconds and proleptic Gregorian dates with plain integer arithmetic:
 * DaysFromCivil and CivilFromSeconds are inverses built on a 400-year era of 146097 days, and
 * FloorDiv keeps moments before 1970 in the right day. ParseIsoUtc and FormatIsoUtc wrap them for
 * the one accepted text form. ReadSystemClock gives milliseconds where the nanosecond clock can
 * count and whole seconds elsewhere.
 */
#include "clock/civil_time.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include <chrono>
#include <cstdio>

namespace zs {
namespace {

// Reads count digits starting at pos; the caller has already checked the length, and out is left
// untouched when any character is not a digit.
bool ParseDigits(std::string_view text, std::size_t pos, std::size_t count, int& out) {
    int value = 0;
    for (std::size_t i = pos; i < pos + count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') {
            return false;
        }
        value = value * 10 + (c - '0');
    }
    out = value;
    return true;
}

}  // namespace

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) {
        return 0;
    }
    return (month == 2 && IsLeapYear(year)) ? 29 : kDays[month - 1];
}

std::int64_t DaysFromCivil(int year, int month, int day) {
    // Years counted from March put the leap day last; e.g. 2000-03-01 gives y 2000, era 5, yoe 0,
    // doy 0, so 5 * 146097 - 719468 = 11017.
    const std::int64_t y = static_cast<std::int64_t>(year) - (month <= 2 ? 1 : 0);
    const std::int64_t era = FloorDiv(y, 400);
    const std::int64_t yoe = y - era * 400;
    const std::int64_t mp = (month + 9) % 12;  // March = 0
    const std::int64_t doy = (153 * mp + 2) / 5 + day - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// Adding 11 (Thursday's 4 plus 7) lifts C++'s negative remainder for pre-1970 days: day -1 gives
// (-1 + 11) % 7 = 3, a Wednesday.
int WeekdayFromDays(std::int64_t days) {
    // 1970-01-01 was a Thursday (4).
    return static_cast<int>(((days % 7) + 11) % 7);
}

CivilTime CivilFromSeconds(UtcSeconds t) {
    const std::int64_t days = FloorDiv(t, kSecondsPerDay);
    // FloorDiv keeps secs in 0 ... 86399 even for negative t: t = -1 gives day -1 and 86399
    // seconds, 1969-12-31 23:59:59.
    const std::int64_t secs = t - days * kSecondsPerDay;
    const std::int64_t z = days + 719468;
    const std::int64_t era = FloorDiv(z, 146097);
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const std::int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const std::int64_t m = mp < 10 ? mp + 3 : mp - 9;
    CivilTime c;
    // The era's year starts in March, so January and February belong to the next civil year.
    c.year = static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0));
    c.month = static_cast<int>(m);
    c.day = static_cast<int>(d);
    c.hour = static_cast<int>(secs / 3600);
    c.minute = static_cast<int>((secs / 60) % 60);
    c.second = static_cast<int>(secs % 60);
    return c;
}

UtcSeconds SecondsFromCivil(const CivilTime& c) {
    return DaysFromCivil(c.year, c.month, c.day) * kSecondsPerDay + c.hour * 3600LL + c.minute * 60LL +
           c.second;
}

std::optional<UtcSeconds> ParseIsoUtc(std::string_view text) {
    // YYYY-MM-DDTHH:MM:SSZ
    if (text.size() != 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':' || text[19] != 'Z') {
        return std::nullopt;
    }
    CivilTime c;
    if (!ParseDigits(text, 0, 4, c.year) || !ParseDigits(text, 5, 2, c.month) ||
        !ParseDigits(text, 8, 2, c.day) || !ParseDigits(text, 11, 2, c.hour) ||
        !ParseDigits(text, 14, 2, c.minute) || !ParseDigits(text, 17, 2, c.second)) {
        return std::nullopt;
    }
    // DaysInMonth makes 29 February valid only in leap years; a leap second of 60 is refused.
    if (c.month < 1 || c.month > 12 || c.day < 1 || c.day > DaysInMonth(c.year, c.month) || c.hour > 23 ||
        c.minute > 59 || c.second > 59) {
        return std::nullopt;
    }
    return SecondsFromCivil(c);
}

std::string FormatIsoUtc(UtcSeconds t) {
    const CivilTime c = CivilFromSeconds(t);
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02dZ", c.year, c.month, c.day, c.hour,
                  c.minute, c.second);
    return buffer;
}

UtcSeconds ClampToClockRange(UtcSeconds t) {
    return std::clamp(t, kEarliestClockSeconds, kLatestClockSeconds);
}

ClockReading ReadSystemClock() {
    // The library's clock counts 64-bit nanoseconds, which end in April 2262: beyond that (a clock
    // set far ahead) the whole seconds come from time(), which counts seconds.
    constexpr UtcSeconds kNanosecondClockEnd = 9223372036;
    const auto seconds = static_cast<UtcSeconds>(std::time(nullptr));
    if (seconds > 0 && seconds < kNanosecondClockEnd - 1) {
        using namespace std::chrono;
        const std::int64_t ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
        return {ms / 1000, static_cast<int>(ms % 1000)};
    }
    // A clock at or before 1970, or past the nanosecond limit, gives whole seconds only, clamped;
    // the millisecond branch needs no clamp because its whole range lies inside the clock range.
    return {ClampToClockRange(seconds), 0};
}

UtcSeconds CurrentUtc() {
    return ReadSystemClock().seconds;
}

}  // namespace zs
