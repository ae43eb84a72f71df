// Points of the Earth as unit vectors, Earth-fixed axes:
//   x = cos(lat) sin(lon)  toward latitude 0, longitude 90 east
//   y = sin(lat)           toward the north pole
//   z = cos(lat) cos(lon)  toward latitude 0, longitude 0
// Latitude is positive north, longitude positive east, both in radians here.
#pragma once

#include <cstdint>

namespace zs {

template <typename T>
struct BasicVec3 {
    T x = 0;
    T y = 0;
    T z = 0;
    friend bool operator==(const BasicVec3&, const BasicVec3&) = default;
};

using Vec3 = BasicVec3<double>;
// The polyline and mouse code work in single precision.
using Vec3f = BasicVec3<float>;

struct LatLong {
    double latitude = 0;   // radians
    double longitude = 0;  // radians
};

Vec3 UnitVectorFromLatLong(double latitude, double longitude);

// Latitude asin(y) and longitude atan2(x, z) of a unit vector, in radians.
LatLong LatLongFromUnitVector(const Vec3& v);

// A point of the built-in map: the unit-vector components times 30000, as signed 16-bit integers.
struct MapPoint {
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int16_t z = 0;
};

inline constexpr double kMapPointScale = 30000.0;

Vec3 DecodeMapPoint(const MapPoint& p);

}  // namespace zs
