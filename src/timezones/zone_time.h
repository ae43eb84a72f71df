// Daylight-saving rules and the offset and local time of a zone at a given moment.
#pragma once

#include <cstdint>
#include <optional>

#include "clock/civil_time.h"
#include "timezones/records.h"

namespace zs {

// A wall-clock reading in some zone, counted like UtcSeconds (seconds since 1970-01-01 00:00 of
// that clock), so the civil-date functions apply to it unchanged.
using LocalSeconds = std::int64_t;

// The moment of a yearly rule in year: the wDay-th wDayOfWeek of wMonth (an occurrence past the
// month's end means the last one) at wHour:wMinute:wSecond, on the clock the rule is stated in.
// Empty when the fields make no valid date and time (month outside 1 ... 12, wDay 0, hour above
// 23, minute or second above 59).
std::optional<LocalSeconds> ResolveTransition(int year, const TransitionRule& rule);

// The moment of a fixed-date rule (wYear counts from 1900); empty when not a valid date and time.
std::optional<LocalSeconds> FixedTransition(const TransitionRule& rule);

// Whether daylight time is in force at now. Transitions happen at local wall-clock time: the
// daylight rule is read on the standard-time clock, the standard rule on the daylight-time clock,
// and a yearly rule in the year of the zone's local standard time. Daylight time runs from the
// daylight moment (included) to the standard moment (excluded), across the new year when the
// standard moment comes first. A zone whose rules are missing, unresolvable or mixed (one fixed,
// one yearly) has no daylight time.
bool IsDaylightTime(UtcSeconds now, const TimeZoneRecord& zone);

// Offset in force, in minutes with UTC = local + offset.
struct ZoneOffset {
    std::int64_t minutes = 0;
    bool daylight = false;
    friend bool operator==(const ZoneOffset&, const ZoneOffset&) = default;
};

// With correctForDst off the offset is Bias alone and daylight is false. Otherwise Bias plus
// DaylightBias or StandardBias as the rules say. Sums are 64-bit: file values cannot overflow.
ZoneOffset ZoneBias(UtcSeconds now, const TimeZoneRecord& zone, bool correctForDst);

struct ZoneTime {
    LocalSeconds local = 0;
    ZoneOffset offset;
};

// Local time of a zone at now (UTC minus the offset in force).
ZoneTime ZoneLocalTime(UtcSeconds now, const TimeZoneRecord& zone, bool correctForDst);

// now on the clock of a zone whose offset is offsetMinutes.
LocalSeconds LocalTimeAt(UtcSeconds now, std::int64_t offsetMinutes);

}  // namespace zs
