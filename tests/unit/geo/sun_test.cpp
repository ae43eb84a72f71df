#include "geo/sun.h"

#include <gtest/gtest.h>

#include <cmath>

#include "geo/angles.h"
#include "geo/error.h"
#include "geo/projection.h"
#include "geo/view_rotation.h"

namespace zs {
namespace {

constexpr double kPi = 3.141592653589793;

UtcSeconds At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return SecondsFromCivil({year, month, day, hour, minute, second});
}

// An independent reference: the low-accuracy solar coordinates of J. Meeus, "Astronomical
// Algorithms" (2nd ed., ch. 25; apparent longitude, obliquity with nutation), and GMST by the
// IAU 1982 expression (ch. 12). Good to about 0.01 degree; UT1 is taken equal to UTC.
struct Reference {
    double latitude;   // degrees
    double longitude;  // degrees
    double gmst;       // hours
};

Reference MeeusSubSolarPoint(UtcSeconds t) {
    const double jd = static_cast<double>(t) / 86400.0 + 2440587.5;
    const double d = jd - 2451545.0;
    const double c = d / 36525.0;
    const double deg = kPi / 180.0;
    const double l0 = 280.46646 + 36000.76983 * c + 0.0003032 * c * c;
    const double m = (357.52911 + 35999.05029 * c - 0.0001537 * c * c) * deg;
    const double centre = (1.914602 - 0.004817 * c - 0.000014 * c * c) * std::sin(m) +
                          (0.019993 - 0.000101 * c) * std::sin(2 * m) + 0.000289 * std::sin(3 * m);
    const double omega = (125.04 - 1934.136 * c) * deg;
    const double lambda = (l0 + centre - 0.00569 - 0.00478 * std::sin(omega)) * deg;
    const double eps = (23.439291111 - 0.013004167 * c + 0.00256 * std::cos(omega)) * deg;
    const double alpha = std::atan2(std::cos(eps) * std::sin(lambda), std::cos(lambda));
    const double delta = std::asin(std::sin(eps) * std::sin(lambda));
    const double gmst_deg = std::fmod(
        280.46061837 + 360.98564736629 * d + 0.000387933 * c * c - c * c * c / 38710000.0, 360.0);
    const double gmst = (gmst_deg < 0 ? gmst_deg + 360.0 : gmst_deg) / 15.0;
    return {delta / deg, WrapDegrees180(alpha / deg - gmst * 15.0), gmst};
}

double HoursApart(double a, double b) {
    const double d = std::fmod(std::abs(a - b), 24.0);
    return std::min(d, 24.0 - d);
}

TEST(JulianDay, KnownDates) {
    struct Case {
        int year, month, day;
        double jd;
    };
    const Case cases[] = {
        {2000, 1, 1, 2451544.5},  {1990, 1, 1, 2447892.5}, {1583, 1, 1, 2299238.5},
        {1970, 1, 1, 2440587.5},  {2038, 1, 19, 2465442.5}, {2100, 3, 1, 2488128.5},
        {2200, 12, 31, 2524957.5}, {1600, 2, 29, 2305506.5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JulianDay(c.year, c.month, c.day), c.jd) << c.year << "-" << c.month << "-" << c.day;
    }
}

TEST(JulianDay, AgreesWithTheCivilCalendarEveryFewDays) {
    // Includes both ends of the months that the formula shifts (January and February).
    for (std::int64_t days = DaysFromCivil(1583, 1, 1); days <= DaysFromCivil(2300, 1, 1); days += 7) {
        const CivilTime c = CivilFromSeconds(days * 86400);
        ASSERT_EQ(JulianDay(c.year, c.month, c.day), static_cast<double>(days) + 2440587.5)
            << FormatIsoUtc(days * 86400);
    }
}

TEST(JulianDay, YearsBeforeGregorianRaiseError10) {
    // The year is tested before January moves to the year before, so 1583-01-01 is allowed.
    for (const int year : {1582, 1000, 0, -4712}) {
        try {
            JulianDay(year, 12, 31);
            FAIL() << year;
        } catch (const CZonescapeException& e) {
            EXPECT_EQ(e.Number(), 10);
        }
    }
    EXPECT_THROW(GreenwichSiderealHours(At(1582, 12, 31, 23, 59, 59)), CZonescapeException);
    EXPECT_NO_THROW(SunPosition(At(1583, 1, 1)));
}

TEST(GreenwichSiderealHours, J2000Noon) {
    // T = -0.5 / 36525, T0 about 6.664 h, GMST 18.697374558 h by definition of the expression.
    EXPECT_NEAR(GreenwichSiderealHours(946728000), 18.697374558, 1e-6);
}

TEST(GreenwichSiderealHours, FollowsTheIau1982ExpressionFrom1970To2200) {
    // Steps of 9 days 17 h 23 min 31 s cover every hour, minute and second over the years.
    for (UtcSeconds t = At(1970, 1, 1); t < At(2201, 1, 1); t += 9 * 86400 + 17 * 3600 + 23 * 60 + 31) {
        const double gmst = GreenwichSiderealHours(t);
        ASSERT_GE(gmst, 0.0);
        ASSERT_LT(gmst, 24.0);
        // 1e-5 h is 0.036 s of sidereal time.
        ASSERT_LT(HoursApart(gmst, MeeusSubSolarPoint(t).gmst), 1e-5) << FormatIsoUtc(t);
    }
}

TEST(GreenwichSiderealHours, AdvancesWithTheMinutesAndSeconds) {
    const UtcSeconds t = At(2024, 5, 17, 10, 0, 0);
    EXPECT_NEAR(GreenwichSiderealHours(t + 90) - GreenwichSiderealHours(t),
                90.0 / 3600.0 * 1.002737909, 1e-9);
}

TEST(SolveKepler, SatisfiesKeplersEquation) {
    EXPECT_EQ(SolveKepler(0.0), 0.0);
    EXPECT_EQ(SolveKepler(kPi), kPi);
    for (double m = 0.0; m < 2 * kPi; m += 0.05) {
        const double e = SolveKepler(m);
        EXPECT_NEAR(e - 0.016713 * std::sin(e), m, 1e-10) << m;
    }
    // Bounded even when there is nothing to converge to.
    EXPECT_TRUE(std::isnan(SolveKepler(std::nan(""))));
}

TEST(EclipticToEquatorial, CardinalPointsOfTheEcliptic) {
    const double eps = 23.440592 * kDegreesToRadians;
    struct Case {
        double lambda, alpha, delta;
    };
    const Case cases[] = {
        {0, 0, 0}, {kPi / 2, kPi / 2, eps}, {kPi, kPi, 0}, {-kPi / 2, -kPi / 2, -eps},
    };
    for (const Case& c : cases) {
        const EquatorialCoordinates q = EclipticToEquatorial(c.lambda, 0.0);
        EXPECT_NEAR(q.right_ascension, c.alpha, 1e-12) << c.lambda;
        EXPECT_NEAR(q.declination, c.delta, 1e-9) << c.lambda;
    }
    // Off the ecliptic: the north ecliptic pole is at declination 90 - eps, RA 18 h.
    const EquatorialCoordinates pole = EclipticToEquatorial(0.0, kPi / 2 - 1e-9);
    EXPECT_NEAR(pole.declination, kPi / 2 - eps, 1e-8);
    EXPECT_NEAR(pole.right_ascension, -kPi / 2, 1e-6);
}

TEST(SunPosition, SeasonsOf2024) {
    // Instants of the equinoxes and solstices, U.S. Naval Observatory, to the minute. The model's
    // obliquity is fixed at its 1990 value, 23.4406 degrees.
    struct Case {
        UtcSeconds t;
        double latitude;
    };
    const Case cases[] = {
        {At(2024, 3, 20, 3, 6), 0.0},
        {At(2024, 6, 20, 20, 51), 23.4406},
        {At(2024, 9, 22, 12, 44), 0.0},
        {At(2024, 12, 21, 9, 21), -23.4406},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(SunPosition(c.t).latitude, c.latitude, 0.02) << FormatIsoUtc(c.t);
    }
}

TEST(SunPosition, NoonIsNearGreenwichAndMidnightNearTheDateLine) {
    // The equation of time keeps the sub-solar point within about 4.1 degrees of the mean sun.
    for (const int year : {1970, 2024, 2037, 2038, 2039, 2100, 2199}) {
        for (int month = 1; month <= 12; ++month) {
            const double noon = SunPosition(At(year, month, 10, 12)).longitude;
            EXPECT_LT(std::abs(noon), 4.2) << year << "-" << month;
            const double midnight = SunPosition(At(year, month, 10, 0)).longitude;
            EXPECT_LT(std::abs(WrapDegrees180(midnight - 180.0)), 4.2) << year << "-" << month;
        }
    }
}

TEST(SunPosition, AgreesWithAnIndependentModelFrom1970To2200) {
    // The orbit's elements are fixed at 1990, so the model drifts slowly (perigee, eccentricity,
    // obliquity): about 0.015 degree of longitude near 1990, 0.14 by 2200. The tolerance grows
    // with the same slope, so an error of a few hundredths near the epoch still shows.
    const double epoch_year = 1990.0;
    // Every 3 days 7 h 13 min 7 s: all seasons and hours, across 2038 and up to 2200.
    for (UtcSeconds t = At(1970, 1, 1); t < At(2201, 1, 1); t += 3 * 86400 + 7 * 3600 + 13 * 60 + 7) {
        const double years = std::abs(CivilFromSeconds(t).year - epoch_year);
        const SubSolarPoint sun = SunPosition(t);
        const Reference ref = MeeusSubSolarPoint(t);
        ASSERT_NEAR(sun.latitude, ref.latitude, 0.012 + 0.0002 * years) << FormatIsoUtc(t);
        ASSERT_NEAR(WrapDegrees180(sun.longitude - ref.longitude), 0.0, 0.025 + 0.0006 * years)
            << FormatIsoUtc(t);
        ASSERT_GE(sun.longitude, -180.0);
        ASSERT_LE(sun.longitude, 180.0);
    }
}

TEST(SunPosition, ContinuousAcrossThe32BitLimit) {
    // 2038-01-19 03:14:07 and 03:14:08 UTC: one second moves the sun by 1/240 degree.
    const SubSolarPoint before = SunPosition(2147483647);
    const SubSolarPoint after = SunPosition(2147483648LL);
    EXPECT_NEAR(before.longitude - after.longitude, 1.0 / 240.0, 1e-4);
    EXPECT_NEAR(before.latitude, after.latitude, 1e-4);
    EXPECT_NEAR(before.latitude, -20.3258, 0.01);
}

TEST(ViewFromSun, PutsTheSubSolarPointAtTheCentre) {
    for (const UtcSeconds t : {At(2024, 6, 20, 20, 51), At(2100, 12, 21, 0, 0), At(2199, 3, 1, 6, 30)}) {
        const SubSolarPoint sun = SunPosition(t);
        const ViewCentre centre = ViewFromSun(sun);
        EXPECT_DOUBLE_EQ(centre.latitude, sun.latitude);
        EXPECT_DOUBLE_EQ(centre.longitude, sun.longitude);
        // So the whole visible hemisphere is in daylight.
        const Vec3 s = SunDirectionInView(sun.latitude, sun.longitude,
                                          MakeViewRotation(centre.latitude, centre.longitude));
        EXPECT_NEAR(s.z, 1.0, 1e-12);
    }
}

TEST(ViewFromSun, FoldsLatitudesBeyondThePoles) {
    struct Case {
        double sun_lat, sun_lon, lat, lon;
    };
    const Case cases[] = {
        {10, 20, 10, 20},     {100, 10, 80, -170},   {-100, -170, -80, 10},
        {95, 170, 85, -10},   {0, 190, 0, -170},     {270, 0, -90, 0},
        {90, 45, 90, 45},     {-90, -180, -90, -180},
    };
    for (const Case& c : cases) {
        const ViewCentre v = ViewFromSun({c.sun_lat, c.sun_lon});
        EXPECT_DOUBLE_EQ(v.latitude, c.lat) << c.sun_lat << " " << c.sun_lon;
        EXPECT_DOUBLE_EQ(v.longitude, c.lon) << c.sun_lat << " " << c.sun_lon;
    }
}

}  // namespace
}  // namespace zs
