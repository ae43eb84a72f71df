#include "geo/view_rotation.h"

#include <cmath>

#include "geo/angles.h"

namespace zs {

namespace {

// The single-precision variants round the coefficients once and then compute in T throughout.
template <typename T>
BasicVec3<T> ToView(const BasicVec3<T>& v, const ViewRotation& r) {
    const T cos_lon = static_cast<T>(r.cos_lon);
    const T sin_lon = static_cast<T>(r.sin_lon);
    const T cos_lat = static_cast<T>(r.cos_lat);
    const T sin_lat = static_cast<T>(r.sin_lat);
    const T cos_roll = static_cast<T>(r.cos_roll);
    const T sin_roll = static_cast<T>(r.sin_roll);
    // About y by the view longitude.
    const T x1 = v.x * cos_lon - v.z * sin_lon;
    const T z1 = v.z * cos_lon + v.x * sin_lon;
    // About x by the view latitude.
    const T y2 = v.y * cos_lat - z1 * sin_lat;
    const T z2 = v.y * sin_lat + z1 * cos_lat;
    // About z by the roll.
    const T x3 = x1 * cos_roll - y2 * sin_roll;
    const T y3 = x1 * sin_roll + y2 * cos_roll;
    return {x3, y3, z2};
}

template <typename T>
BasicVec3<T> FromView(const BasicVec3<T>& v, const ViewRotation& r) {
    const T cos_lon = static_cast<T>(r.cos_lon);
    const T sin_lon = static_cast<T>(r.sin_lon);
    const T cos_lat = static_cast<T>(r.cos_lat);
    const T sin_lat = static_cast<T>(r.sin_lat);
    const T cos_roll = static_cast<T>(r.cos_roll);
    const T sin_roll = static_cast<T>(r.sin_roll);
    // Undo the roll.
    const T x1 = v.x * cos_roll + v.y * sin_roll;
    const T y1 = -v.x * sin_roll + v.y * cos_roll;
    // Undo the latitude.
    const T z2 = -y1 * sin_lat + v.z * cos_lat;
    const T y2 = y1 * cos_lat + v.z * sin_lat;
    // Undo the longitude.
    const T x3 = x1 * cos_lon + z2 * sin_lon;
    const T z3 = z2 * cos_lon - x1 * sin_lon;
    return {x3, y2, z3};
}

}  // namespace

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
