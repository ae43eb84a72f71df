// Sunrise and sunset at any place, from the program's own sun model (geo/sun.h).
//
// The sun rises and sets when its upper limb touches the horizon as refraction lifts it: the
// centre 50' below the geometric horizon (34' of standard refraction plus 16' of semidiameter),
// the convention of almanacs and of the NOAA solar calculator.
#pragma once

#include <optional>

#include "clock/civil_time.h"

namespace zs {

// Altitude of the sun's centre at sunrise and sunset, degrees.
inline constexpr double kSunriseAltitude = -50.0 / 60.0;

enum class DaylightKind {
    RisesAndSets,  // at least one of sunrise and sunset happens within the day
    UpAllDay,      // polar summer: the sun stays above the horizon
    DownAllDay,    // polar winter: the sun stays below it
};

struct SunEvents {
    DaylightKind kind = DaylightKind::RisesAndSets;
    // Within the day, to the second. Near the polar day or night one of them can be missing (the
    // sun rises and sets again only after midnight).
    std::optional<UtcSeconds> sunrise;
    std::optional<UtcSeconds> sunset;
};

// Altitude of the sun's centre above the geometric horizon at latitude and longitude (degrees),
// degrees, without refraction.
double SunAltitude(UtcSeconds t, double latitude, double longitude);

// Sunrise and sunset within the 24 hours from dayStart (a local midnight, as UTC). With two
// sunrises or sunsets in one day (the sun setting just after midnight and again late at night)
// the first sunrise and the last sunset count.
SunEvents SunriseSunset(UtcSeconds dayStart, double latitude, double longitude);

}  // namespace zs
