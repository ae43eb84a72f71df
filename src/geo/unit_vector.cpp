#include "geo/unit_vector.h"

#include <algorithm>
#include <cmath>

namespace zs {

namespace {
constexpr double kMapPointUnit = 3.3333333333333335e-05;  // 1 / 30000
}

Vec3 UnitVectorFromLatLong(double latitude, double longitude) {
    const double c = std::cos(latitude);
    return {c * std::sin(longitude), std::sin(latitude), c * std::cos(longitude)};
}

LatLong LatLongFromUnitVector(const Vec3& v) {
    // Rounding in a rotation can push |y| a hair past 1 near the poles; asin would give NaN.
    return {std::asin(std::clamp(v.y, -1.0, 1.0)), std::atan2(v.x, v.z)};
}

Vec3 DecodeMapPoint(const MapPoint& p) {
    return {p.x * kMapPointUnit, p.y * kMapPointUnit, p.z * kMapPointUnit};
}

}  // namespace zs
