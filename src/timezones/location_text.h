// The texts that tell a location's time: the offset text, the time formats, and the one-line
// information text. All results are Windows-1252 bytes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "clock/civil_time.h"
#include "timezones/records.h"
#include "timezones/zone_time.h"

namespace zs {

// InfoWindowDisplayOptions bits.
inline constexpr std::int32_t kShowName = 1;
inline constexpr std::int32_t kShowOffset = 2;
inline constexpr std::int32_t kShowCountry = 4;
inline constexpr std::int32_t kShowTime = 8;

// TimeFormat bits.
inline constexpr std::int32_t kTimeFormat24Hour = 1;
inline constexpr std::int32_t kTimeFormatWeekday = 2;
inline constexpr std::int32_t kTimeFormatSeconds = 8;

// Superscript one in Windows-1252: follows the offset text while daylight time is in force.
inline constexpr char kDaylightMark = '\xB9';

// The three settings the texts depend on, with their defaults (named as the settings keys).
struct TimeTextSettings {
    std::int32_t InfoWindowDisplayOptions = 255;
    std::int32_t TimeFormat = 1;
    std::int32_t CorrectForDST = 1;
};

// "(UTC +9:30)" for -570: the local clock's distance from UTC, signed hours and two-digit minutes.
std::string FormatUtcOffset(std::int64_t offsetMinutes);

// The information text's time format, e.g. "%a %#I:%M:%S %p".
std::string BuildTimeFormat(std::int32_t timeFormat);

// The time format appended to a map label: " %H:%M" or " %#I:%M %p" (with the leading space).
std::string LabelTimeFormat(std::int32_t timeFormat);

// Formats a wall-clock reading the way strftime does in the "C" locale, for %a %H %I %M %S %p %%;
// the '#' flag drops leading zeros. Any other specifier is copied as it stands.
std::string FormatTime(std::string_view format, LocalSeconds local);

// Name, country, offset text (with the daylight mark) and local time at now, as the display
// options choose, separated by single spaces. offsetMinutes and daylight are those in force for
// the location's zone.
std::string ComposeInfoText(const LocationRecord& location, std::int64_t offsetMinutes, bool daylight,
                            const TimeTextSettings& settings, UtcSeconds now);

}  // namespace zs
