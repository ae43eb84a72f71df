// Civil (proleptic Gregorian) calendar arithmetic on 64-bit UTC seconds, independent of the C
// library's time zone and locale. Every "time value" in the program is UtcSeconds.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zs {

// Seconds since 1970-01-01 00:00:00 UTC. 64-bit, so nothing overflows in 2038.
using UtcSeconds = std::int64_t;

inline constexpr std::int64_t kSecondsPerDay = 86400;

// a / b rounded towards minus infinity, so that moments before 1970 fall in the day (or minute)
// they belong to; b is not 0.
constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// The remainder that goes with FloorDiv: a - FloorDiv(a, b) * b, of b's sign.
constexpr std::int64_t FloorMod(std::int64_t a, std::int64_t b) {
    return a - FloorDiv(a, b) * b;
}

struct CivilTime {
    int year = 1970;
    int month = 1;   // 1 ... 12
    int day = 1;     // 1 ... 31
    int hour = 0;    // 0 ... 23
    int minute = 0;  // 0 ... 59
    int second = 0;  // 0 ... 59
    friend bool operator==(const CivilTime&, const CivilTime&) = default;
};

// Days since 1970-01-01 of a civil date (after H. Hinnant, "chrono-Compatible Low-Level Date
// Algorithms"); valid far beyond any date the program meets.
std::int64_t DaysFromCivil(int year, int month, int day);

// 0 = Sunday ... 6 = Saturday.
int WeekdayFromDays(std::int64_t days);

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);

CivilTime CivilFromSeconds(UtcSeconds t);
UtcSeconds SecondsFromCivil(const CivilTime& c);

// Accepts exactly YYYY-MM-DDTHH:MM:SSZ with a valid date and time; nothing else.
std::optional<UtcSeconds> ParseIsoUtc(std::string_view text);
// YYYY-MM-DDTHH:MM:SSZ
std::string FormatIsoUtc(UtcSeconds t);

// The system clock, whole seconds.
UtcSeconds CurrentUtc();

// The moments the program's clock may report: 1583-01-01 (the first whole Gregorian year) to the
// end of 9999. A system clock outside them (set far ahead, or broken) is taken at the nearer end.
inline constexpr UtcSeconds kEarliestClockSeconds = -12212553600;
inline constexpr UtcSeconds kLatestClockSeconds = 253402300799;
UtcSeconds ClampToClockRange(UtcSeconds t);

struct ClockReading {
    UtcSeconds seconds = 0;
    int milliseconds = 0;  // into that second
};
// The system clock, clamped to the range above, read without the library's 64-bit nanoseconds.
ClockReading ReadSystemClock();

}  // namespace zs
