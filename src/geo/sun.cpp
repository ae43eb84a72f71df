#include "geo/sun.h"

#include <cmath>
#include <cstdint>
#include <numbers>

#include "geo/angles.h"
#include "geo/error.h"

namespace zs {

namespace {

// Orbital elements of the Earth at the epoch 1990 January 0.0. Radians unless noted.
constexpr UtcSeconds kEpoch = 631065600;                     // 1989-12-31 00:00:00 UTC
constexpr double kSecondsToDays = 1.0 / kSecondsPerDay;
constexpr double kMeanDailyMotion = 0.017202791632524146;     // 2 pi / 365.242191, per day
constexpr double kMeanLongitudeAtEpoch = 4.87650757829735;    // 279.403303 degrees
constexpr double kLongitudeOfPerigee = 4.935239984568769;     // 282.768422 degrees
constexpr double kEccentricity = 0.016713;
constexpr double kKeplerTolerance = 1e-10;                    // radians
constexpr int kKeplerMaxSteps = 50;  // Newton converges in under 10 for e = 0.0167
constexpr double kEccentricityRatio = 1.033994144130859;     // (1 + e) / (1 - e)
constexpr double kObliquity = 0.4091155090166426;            // 23.440592 degrees

// Greenwich mean sidereal time from the Julian day.
constexpr double kJulianDayJ2000 = 2451545.0;
constexpr double kPerJulianCentury = 2.7378507871321012e-05;  // 1 / 36525 days
constexpr double kSiderealT0Hours = 6.697374558;              // hours
constexpr double kSiderealT0PerCentury = 2400.051336;         // hours per century
constexpr double kSiderealT0PerCentury2 = 0.000025862;        // hours per century squared
constexpr double kSiderealRate = 1.002737909;                 // sidereal hours per solar hour
constexpr double kHoursToRadians = 0.2617993877991494;        // pi / 12
constexpr double kJulianDayOffset = 1720994.5;                // days

constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

}  // namespace

double SunEclipticLongitude(UtcSeconds t) {
    // Days since the epoch. The difference is exact in 64 bits for any instant.
    const double days = static_cast<double>(t - kEpoch) * kSecondsToDays;
    double n = std::fmod(days * kMeanDailyMotion, kTwoPi);
    if (n < 0.0) {
        n += kTwoPi;
    }
    double mean_anomaly = n + kMeanLongitudeAtEpoch - kLongitudeOfPerigee;
    if (mean_anomaly < 0.0) {
        mean_anomaly += kTwoPi;
    }
    const double e = SolveKepler(mean_anomaly);
    const double true_anomaly = 2.0 * std::atan(std::sqrt(kEccentricityRatio) * std::tan(e / 2.0));
    return true_anomaly + kLongitudeOfPerigee;
}

double SolveKepler(double mean_anomaly) {
    double e = mean_anomaly;
    for (int step = 0; step < kKeplerMaxSteps; ++step) {
        const double delta = e - kEccentricity * std::sin(e) - mean_anomaly;
        if (std::fabs(delta) <= kKeplerTolerance) {
            break;
        }
        e = e - delta / (1.0 - kEccentricity * std::cos(e));
    }
    return e;
}

EquatorialCoordinates EclipticToEquatorial(double lambda, double beta) {
    const double alpha = std::atan2(
        std::sin(lambda) * std::cos(kObliquity) - std::tan(beta) * std::sin(kObliquity),
        std::cos(lambda));
    const double delta = std::asin(std::sin(beta) * std::cos(kObliquity) +
                                   std::cos(beta) * std::sin(kObliquity) * std::sin(lambda));
    return {alpha, delta};
}

double JulianDay(int year, int month, int day) {
    // Tested before January and February count as months 13 and 14 of the year before.
    if (year < kFirstGregorianYear) {
        RaiseError(ErrorNumber::kJulianDayBeforeGregorian);
    }
    std::int64_t y = year;
    std::int64_t m = month;
    if (m == 1 || m == 2) {
        y -= 1;
        m += 12;
    }
    const std::int64_t a = y / 100;
    const std::int64_t whole = static_cast<std::int64_t>(365.25 * static_cast<double>(y)) +
                               static_cast<std::int64_t>(30.6001 * static_cast<double>(m + 1)) +
                               day + 2 - a + a / 4;
    return static_cast<double>(whole) + kJulianDayOffset;
}

double GreenwichSiderealHours(UtcSeconds t) {
    const CivilTime c = CivilFromSeconds(t);
    const double jd = JulianDay(c.year, c.month, c.day);
    const double centuries = (jd - kJulianDayJ2000) * kPerJulianCentury;
    double t0 = kSiderealT0Hours + kSiderealT0PerCentury * centuries +
                kSiderealT0PerCentury2 * centuries * centuries;
    t0 = std::fmod(t0, 24.0);
    if (t0 < 0.0) {
        t0 += 24.0;
    }
    const double ut = (c.second / 60.0 + c.minute) / 60.0 + c.hour;
    double gmst = std::fmod(ut * kSiderealRate + t0, 24.0);
    if (gmst < 0.0) {
        gmst += 24.0;
    }
    return gmst;
}

SubSolarPoint SunPosition(UtcSeconds t) {
    const double lambda = SunEclipticLongitude(t);
    const EquatorialCoordinates eq = EclipticToEquatorial(lambda, 0.0);
    // The sub-solar point is where the local sidereal time equals the sun's right ascension.
    double l = eq.right_ascension - GreenwichSiderealHours(t) * kHoursToRadians;
    // Both terms are bounded (alpha within +-pi, the sidereal angle within 0 ... 2 pi), so these
    // loops turn at most once.
    while (l < -kPi) {
        l += kTwoPi;
    }
    while (l > kPi) {
        l -= kTwoPi;
    }
    return {eq.declination * kRadiansToDegrees, l * kRadiansToDegrees};
}

ViewCentre ViewFromSun(const SubSolarPoint& sun) {
    const double a = WrapDegrees180(sun.longitude);
    double b = WrapDegrees180(sun.latitude);
    double lon = a;
    if (b > 90.0) {
        b = 180.0 - b;
        lon = a + 180.0;
    } else if (b < -90.0) {
        b = -180.0 - b;
        lon = a + 180.0;
    }
    // a is within +-180, so these loops turn at most once.
    while (lon > 180.0) {
        lon -= 360.0;
    }
    while (lon < -180.0) {
        lon += 360.0;
    }
    return {b, lon};
}

}  // namespace zs
