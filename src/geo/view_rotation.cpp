/*
 * Turns points between Earth-fixed axes and view axes. MakeViewRotation evaluates the cosines and
 * sines once; ToView and FromView copy them into Coefficients of the working type, so the float
 * overloads round each coefficient once and then stay in float. FromView applies the transposes of
 * ToView's three plane turns in reverse order, so the two are inverses up to rounding.
 */
#include "geo/view_rotation.h"

#include <cmath>

#include "geo/angles.h"

namespace zs {

namespace {

// The coefficients in T: the single-precision variants round them once and then compute in T
// throughout.
template <typename T>
struct Coefficients {
    // Each double is rounded to T exactly once here, so every step below uses the same rounded
    // values.
    explicit Coefficients(const ViewRotation& r)
        : cos_lon(static_cast<T>(r.cos_lon)),
          sin_lon(static_cast<T>(r.sin_lon)),
          cos_lat(static_cast<T>(r.cos_lat)),
          sin_lat(static_cast<T>(r.sin_lat)),
          cos_roll(static_cast<T>(r.cos_roll)),
          sin_roll(static_cast<T>(r.sin_roll)) {}
    T cos_lon;
    T sin_lon;
    T cos_lat;
    T sin_lat;
    T cos_roll;
    T sin_roll;
};

// Example: the view centre, x = cos(lat) sin(lon), y = sin(lat), z = cos(lat) cos(lon), gives x1 =
// 0 and z1 = cos(lat) after the first turn, then y2 = 0 and z2 = 1, so with any roll it lands on
// (0, 0, 1).
template <typename T>
BasicVec3<T> ToView(const BasicVec3<T>& v, const ViewRotation& r) {
    const Coefficients<T> c(r);
    // About y by the view longitude.
    const T x1 = v.x * c.cos_lon - v.z * c.sin_lon;
    const T z1 = v.z * c.cos_lon + v.x * c.sin_lon;
    // About x by the view latitude.
    const T y2 = v.y * c.cos_lat - z1 * c.sin_lat;
    const T z2 = v.y * c.sin_lat + z1 * c.cos_lat;
    // About z by the roll.
    const T x3 = x1 * c.cos_roll - y2 * c.sin_roll;
    const T y3 = x1 * c.sin_roll + y2 * c.cos_roll;
    return {x3, y3, z2};
}

// Each step uses the transposed 2x2 turn of the matching ToView step, taken in reverse order.
template <typename T>
BasicVec3<T> FromView(const BasicVec3<T>& v, const ViewRotation& r) {
    const Coefficients<T> c(r);
    // Undo the roll.
    const T x1 = v.x * c.cos_roll + v.y * c.sin_roll;
    const T y1 = -v.x * c.sin_roll + v.y * c.cos_roll;
    // Undo the latitude.
    const T z2 = -y1 * c.sin_lat + v.z * c.cos_lat;
    const T y2 = y1 * c.cos_lat + v.z * c.sin_lat;
    // Undo the longitude.
    const T x3 = x1 * c.cos_lon + z2 * c.sin_lon;
    const T z3 = z2 * c.cos_lon - x1 * c.sin_lon;
    return {x3, y2, z3};
}

}  // namespace

// Latitude and longitude arrive in degrees and are converted here; the roll is already in radians.
// The angles are kept beside their cosines and sines.
ViewRotation MakeViewRotation(double latitude_degrees, double longitude_degrees,
                              double roll_radians) {
    const double lat = latitude_degrees * kDegreesToRadians;
    const double lon = longitude_degrees * kDegreesToRadians;
    ViewRotation r;
    r.latitude_degrees = latitude_degrees;
    r.longitude_degrees = longitude_degrees;
    r.roll = roll_radians;
    r.cos_lat = std::cos(lat);
    r.sin_lat = std::sin(lat);
    r.cos_lon = std::cos(lon);
    r.sin_lon = std::sin(lon);
    r.cos_roll = std::cos(roll_radians);
    r.sin_roll = std::sin(roll_radians);
    return r;
}

Vec3 RotateToView(const Vec3& v, const ViewRotation& r) { return ToView(v, r); }
Vec3f RotateToView(const Vec3f& v, const ViewRotation& r) { return ToView(v, r); }
Vec3 RotateFromView(const Vec3& v, const ViewRotation& r) { return FromView(v, r); }
Vec3f RotateFromView(const Vec3f& v, const ViewRotation& r) { return FromView(v, r); }

}  // namespace zs
