// What a traveller asks of a place besides its time: how far its clock is from the computer's own,
// when the sun rises and sets there, and, for a point of the Earth without a marker, its zone and
// coordinates. The lines the information window shows under a location's text or for a point.
// All results are Windows-1252 bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "clock/civil_time.h"
#include "timezones/location_text.h"
#include "timezones/records.h"
#include "timezones/zone_clock.h"
#include "timezones/zone_time.h"

namespace zs {

// The nautical zone of a longitude at sea, whole hours from UTC-12 to UTC+12, as an offset in
// minutes (UTC = local + offset): -75 degrees keeps UTC-5 (300).
std::int64_t NauticalOffsetMinutes(double longitude);

// The zone of a point of the Earth: a named zone over land and the territorial sea, else the
// nautical zone of its longitude.
struct PointZone {
    std::string ianaName;  // e.g. "Australia/Darwin"; empty at sea
    ZoneClock clock;
};

// The choices of the extra lines, named as their settings keys.
struct PlaceTextSettings {
    TimeTextSettings time;
    std::int32_t DifferenceFromHere = 1;
    std::int32_t SunriseSunset = 1;
};

// There against here at now: "3 h 30 min ahead", "5 h behind", "same time", with the time there
// when its calendar day is another: "9 h ahead, tomorrow 01:40", "yesterday 11:30 PM" style (the
// clock as timeFormat's 12/24-hour bit says). Two days apart the weekday is named.
std::string DifferenceText(UtcSeconds now, std::int64_t hereOffsetMinutes, std::int64_t thereOffsetMinutes,
                           std::int32_t timeFormat);

// Sunrise and sunset on the local date of now at the place, in its local time: "Sunrise 07:59,
// sunset 15:53", "Sun up all day", "Sun down all day"; near the polar day one can be missing:
// "Sunrise 01:32, no sunset".
std::string SunTimesText(UtcSeconds now, double latitude, double longitude, const ZoneClock& clock,
                         std::int32_t timeFormat);

// "12.46\xB0 S, 130.84\xB0 E": two decimals, the hemisphere by letter.
std::string CoordinatesText(double latitude, double longitude);

// The local date's sunrise and sunset as local "HH:MM" (24-hour), or "-" where there is none; for
// tables.
struct SunTimesColumns {
    std::string sunrise;
    std::string sunset;
};
SunTimesColumns SunTimesAsColumns(UtcSeconds now, double latitude, double longitude, const ZoneClock& clock);

// The lines for a location with a marker: its information text, then the difference from here
// (when here is known) and the sun's times, as the settings choose.
std::vector<std::string> LocationLines(const LocationRecord& location, const ZoneClock& clock,
                                       std::optional<ZoneClock> here, const PlaceTextSettings& settings,
                                       UtcSeconds now);

// The lines for any other point: its zone ("Australia/Darwin" or "At sea"), offset with the
// daylight mark and local time as the information text's options choose; its coordinates; then
// the same extra lines as a location's.
std::vector<std::string> PointLines(const PointZone& zone, double latitude, double longitude,
                                    std::optional<ZoneClock> here, const PlaceTextSettings& settings,
                                    UtcSeconds now);

}  // namespace zs
