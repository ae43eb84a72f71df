// The POSIX TZ rule that a compiled zone file's footer holds (RFC 8536 section 3.3): the offsets
// and abbreviations of standard and daylight time and the yearly moments of change, which
// continue the zone's history after its last listed transition.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "clock/civil_time.h"

namespace zs {

// The state of a zone's clock at a moment: seconds east of UTC, the daylight flag, the
// abbreviation ("CEST", "+0530").
struct ZoneState {
    std::int32_t utcOffsetSeconds = 0;
    bool daylight = false;
    std::string_view abbreviation;
    friend bool operator==(const ZoneState&, const ZoneState&) = default;
};

// A rule's date in one of the three POSIX forms, and the local time of day it takes effect.
struct PosixTzDate {
    enum class Form : std::uint8_t {
        JulianNoLeap,  // Jn: day 1 ... 365, 29 February never counted
        ZeroBased,     // n: day 0 ... 365, 29 February counted
        MonthWeekDay,  // Mm.w.d: weekday d of week w (5 = last) of month m
    };
    Form form = Form::MonthWeekDay;
    int day = 0;  // Jn and n: the day; Mm.w.d: the weekday 0 (Sunday) ... 6
    int month = 0;
    int week = 0;
    // Seconds after local midnight; RFC 8536 allows -167 ... 167 hours.
    std::int32_t timeSeconds = 2 * 3600;
    friend bool operator==(const PosixTzDate&, const PosixTzDate&) = default;
};

struct PosixTzRule {
    std::string standardName;
    std::int32_t standardOffset = 0;  // seconds east of UTC (the text says west)
    // No daylight part: the standard state holds at every moment.
    bool hasDaylight = false;
    std::string daylightName;
    std::int32_t daylightOffset = 0;
    PosixTzDate daylightStarts;  // on the standard-time clock
    PosixTzDate daylightEnds;    // on the daylight-time clock
};

// Empty unless the whole text is one rule. A daylight part without dates takes the United States'
// rule (M3.2.0,M11.1.0), as the reference implementation does.
std::optional<PosixTzRule> ParsePosixTz(std::string_view text);

// The state the rule gives at the moment. The returned abbreviation points into rule.
ZoneState PosixTzStateAt(const PosixTzRule& rule, UtcSeconds at);

// The moment the date takes effect in year, on a clock offsetSeconds east of UTC.
UtcSeconds PosixTzMoment(const PosixTzDate& date, int year, std::int32_t offsetSeconds);

}  // namespace zs
