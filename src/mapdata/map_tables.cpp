#include "mapdata/map_tables.h"

#include <cmath>

#include "mapdata/generated_tables.h"

namespace zs {
namespace {

// The single-precision value nearest to the square root of one half.
constexpr float kC = 0.70710677f;

// The date line's course: north pole, 75N 180, round the Bering Strait, west of the Aleutians,
// east of Tonga and the Chatham Islands, south pole.
constexpr Vec3f kDateLine[] = {
    {0.0f, 1.0f, 0.0f},
    {0.0f, 0.96593f, -0.25882f},
    {-0.07148f, 0.92718f, -0.36772f},
    {-0.07913f, 0.90996f, -0.40707f},
    {0.1045f, 0.79864f, -0.59267f},
    {0.0f, 0.74314f, -0.66913f},
    {0.0f, -0.08716f, -0.99619f},
    {-0.12608f, -0.25882f, -0.95766f},
    {-0.0923f, -0.70711f, -0.70106f},
    {0.0f, -0.77715f, -0.62932f},
    {0.0f, -1.0f, 0.0f},
};

constexpr Vec3f kGreenwich[] = {
    {0.0f, 1.0f, 0.0f}, {0.0f, kC, kC}, {0.0f, 0.0f, 1.0f}, {0.0f, -kC, kC}, {0.0f, -1.0f, 0.0f},
};

constexpr Vec3f kEquator[] = {
    {0.0f, 0.0f, 1.0f},  {kC, 0.0f, kC},   {1.0f, 0.0f, 0.0f},  {kC, 0.0f, -kC}, {0.0f, 0.0f, -1.0f},
    {-kC, 0.0f, -kC},    {-1.0f, 0.0f, 0.0f}, {-kC, 0.0f, kC}, {0.0f, 0.0f, 1.0f},
};

std::int16_t EncodeComponent(double c) {
    return static_cast<std::int16_t>(std::round(c * kMapPointScale));
}

}  // namespace

std::span<const MapPolygon> MapPolygonTable() {
    return {detail::kMapPolygons, static_cast<std::size_t>(kMapPolygonCount)};
}

std::span<const MapPolyline> TimeZoneBoundaryTable() {
    if (detail::kTimeZoneBoundaries == nullptr) return {};
    return {detail::kTimeZoneBoundaries, static_cast<std::size_t>(kTimeZoneBoundaryCount)};
}

std::span<const Vec3f> DateLinePolyline() { return kDateLine; }
std::span<const Vec3f> GreenwichPolyline() { return kGreenwich; }
std::span<const Vec3f> EquatorPolyline() { return kEquator; }

MapPoint EncodeMapPoint(const Vec3& v) {
    return MapPoint{EncodeComponent(v.x), EncodeComponent(v.y), EncodeComponent(v.z)};
}

}  // namespace zs
