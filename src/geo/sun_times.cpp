#include "geo/sun_times.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "geo/angles.h"
#include "geo/sun.h"

namespace zs {
namespace {

// The sun's hour angle grows by about 360 degrees a day (a little less than the stars' 360.99).
constexpr double kHourAngleDegreesPerSecond = 360.0 / kSecondsPerDay;

// Local hour angle of the sun, degrees in -180 ... 180: 0 at the upper transit (noon).
double HourAngle(UtcSeconds t, double longitude) {
    return WrapDegrees180(longitude - SunPosition(t).longitude);
}

double AboveHorizon(UtcSeconds t, double latitude, double longitude) {
    return SunAltitude(t, latitude, longitude) - kSunriseAltitude;
}

// The first instant after from at which the hour angle is target (0: noon, 180: midnight). One
// step from the mean rate and one correction bring it within a second or two.
UtcSeconds NextHourAngle(UtcSeconds from, double longitude, double target) {
    double ahead = std::fmod(target - HourAngle(from, longitude), 360.0);
    if (ahead < 0.0) {
        ahead += 360.0;
    }
    UtcSeconds t = from + static_cast<UtcSeconds>(std::lround(ahead / kHourAngleDegreesPerSecond));
    const double correction = WrapDegrees180(target - HourAngle(t, longitude));
    t += static_cast<UtcSeconds>(std::lround(correction / kHourAngleDegreesPerSecond));
    return t;
}

// The crossing of the horizon between lo and hi, where the sign of f changes: bisection to the
// second (at most 17 halvings for a day).
UtcSeconds Crossing(UtcSeconds lo, UtcSeconds hi, double latitude, double longitude) {
    const bool risingAtLo = AboveHorizon(lo, latitude, longitude) < 0.0;
    while (hi - lo > 1) {
        const UtcSeconds mid = lo + (hi - lo) / 2;
        const bool belowAtMid = AboveHorizon(mid, latitude, longitude) < 0.0;
        if (belowAtMid == risingAtLo) {
            lo = mid;
        } else {
            hi = mid;
        }
    }
    return hi;
}

}  // namespace

double SunAltitude(UtcSeconds t, double latitude, double longitude) {
    // The sub-solar point is the sun's declination and the Greenwich hour angle's negative.
    const SubSolarPoint sun = SunPosition(t);
    const double phi = latitude * kDegreesToRadians;
    const double delta = sun.latitude * kDegreesToRadians;
    const double h = (longitude - sun.longitude) * kDegreesToRadians;
    const double s = std::sin(phi) * std::sin(delta) + std::cos(phi) * std::cos(delta) * std::cos(h);
    return std::asin(std::clamp(s, -1.0, 1.0)) * kRadiansToDegrees;
}

SunEvents SunriseSunset(UtcSeconds dayStart, double latitude, double longitude) {
    // Between a noon and a midnight the altitude only rises or only falls, so with the day cut at
    // its noons and midnights each piece holds at most one crossing.
    const UtcSeconds dayEnd = dayStart + kSecondsPerDay;
    std::vector<UtcSeconds> cuts{dayStart, dayEnd};
    for (const double target : {0.0, 180.0}) {
        const UtcSeconds t = NextHourAngle(dayStart, longitude, target);
        if (t > dayStart && t < dayEnd) {
            cuts.push_back(t);
        }
    }
    std::sort(cuts.begin(), cuts.end());

    SunEvents events;
    bool everAbove = false;
    double previous = AboveHorizon(cuts.front(), latitude, longitude);
    for (std::size_t i = 1; i < cuts.size(); ++i) {
        const double next = AboveHorizon(cuts[i], latitude, longitude);
        everAbove = everAbove || previous >= 0.0 || next >= 0.0;
        if ((previous < 0.0) != (next < 0.0)) {
            const UtcSeconds at = Crossing(cuts[i - 1], cuts[i], latitude, longitude);
            if (previous < 0.0) {
                if (!events.sunrise) {
                    events.sunrise = at;
                }
            } else {
                events.sunset = at;
            }
        }
        previous = next;
    }
    if (!events.sunrise && !events.sunset) {
        events.kind = everAbove ? DaylightKind::UpAllDay : DaylightKind::DownAllDay;
    }
    return events;
}

}  // namespace zs
