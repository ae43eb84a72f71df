// Position of the sun as the sub-solar point, and Greenwich mean sidereal time.
//
// A low-precision solar model after P. Duffett-Smith, "Practical Astronomy with your Calculator"
// (3rd ed., 1988): a Kepler orbit with fixed elements at the epoch 1990 January 0.0
// (1989-12-31 00:00 UT), a fixed obliquity, and sidereal time from the Julian day. Good to a few
// hundredths of a degree over 1970 ... 2200, ample for drawing the terminator.
//
// Times are UtcSeconds (64-bit), so nothing wraps in 2038.
#pragma once

#include "clock/civil_time.h"

namespace zs {

// The sun's formulas work on Gregorian dates only: the first whole year of that calendar.
inline constexpr int kFirstGregorianYear = 1583;

struct SubSolarPoint {
    double latitude = 0;   // degrees, positive north; the sun's declination
    double longitude = 0;  // degrees, positive east, -180 ... 180
};

struct EquatorialCoordinates {
    double right_ascension = 0;  // alpha, radians, -pi ... pi
    double declination = 0;      // delta, radians
};

// The sub-solar point at instant t. Raises error 10 for instants before 1583.
SubSolarPoint SunPosition(UtcSeconds t);

// The sun's ecliptic longitude lambda at t, radians (not reduced to 0 ... 2 pi).
double SunEclipticLongitude(UtcSeconds t);

// Eccentric anomaly E (radians) for mean anomaly M (radians), Kepler's equation
// E - e sin E = M solved by Newton's method to 1e-10 within a bounded number of steps.
double SolveKepler(double mean_anomaly);

// Ecliptic longitude and latitude (radians) to right ascension and declination (radians).
EquatorialCoordinates EclipticToEquatorial(double ecliptic_longitude, double ecliptic_latitude);

// Greenwich mean sidereal time at t, hours in 0 ... 24. Raises error 10 for instants before 1583.
double GreenwichSiderealHours(UtcSeconds t);

// Julian day number at 0h UT of a Gregorian date (ends in .5). Raises error 10 for years before
// 1583, where the Gregorian calendar does not apply.
double JulianDay(int year, int month, int day);

// The view centre (degrees) that puts the sub-solar point in front of the viewer. Folds a
// latitude beyond the poles over to the far side.
struct ViewCentre {
    double latitude = 0;   // degrees
    double longitude = 0;  // degrees, -180 ... 180
};
ViewCentre ViewFromSun(const SubSolarPoint& sun);

}  // namespace zs
