/*
 * Maps view-space unit vectors to pixels for the orthographic globe and the Mercator map, and maps
 * pixels back to latitude and longitude through the view rotation. Forward maps scale by R about
 * the centre (cx, cy) with screen Y flipped. Inverse maps undo that, rebuild the view vector and
 * turn it back to earth coordinates with RotateFromView. The single-precision forms follow the
 * same steps in float.
 */
#include "geo/projection.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "geo/angles.h"

namespace zs {

PixelPoint ProjectOrthographic(const Vec3& view, const RasterGeometry& g) {
    return {g.cx + g.scale * view.x, g.cy - g.scale * view.y};
}

MercatorPoint ProjectMercator(const Vec3& view, const RasterGeometry& g) {
    MercatorPoint p;
    // u is the angle from the view centre in the x-z plane: a point straight ahead (x 0, z 1)
    // gives 0, and one straight behind gives pi or -pi.
    p.u = std::atan2(view.x, view.z);
    p.v = MercatorY(view.y);
    p.pixel = {g.cx + g.scale * p.u, g.cy - g.scale * p.v};
    return p;
}

double MercatorY(double s) {
    // An |s| at or past 1 would make atanh infinite, so the poles get a large finite ordinate
    // instead.
    if (s >= 1.0) {
        return kMercatorPoleOrdinate;
    }
    if (s <= -1.0) {
        return -kMercatorPoleOrdinate;
    }
    // The same value as ln(tan(asin(s) / 2 + pi / 4)) at a third of the cost, and closer near the poles.
    return std::atanh(s);
}

namespace {

template <typename T>
std::optional<LatLong> PixelToLatLong(T x, T y, const RasterGeometry& g, const ViewRotation& r) {
    const T cx = static_cast<T>(g.cx);
    const T cy = static_cast<T>(g.cy);
    const T scale = static_cast<T>(g.scale);
    const T vx = (x - cx) / scale;
    const T vy = (cy - y) / scale;
    const T radius = std::sqrt(vx * vx + vy * vy);
    // No point of the sphere lies under a pixel beyond the unit disc. For example, with R 100, a
    // pixel 120 px right of centre has radius 1.2.
    if (radius > T{1}) {
        return std::nullopt;
    }
    // The positive root picks the hemisphere facing the viewer, the side the view centre (0, 0, 1)
    // lies on.
    const T vz = std::sqrt(T{1} - radius * radius);
    const BasicVec3<T> earth = RotateFromView(BasicVec3<T>{vx, vy, vz}, r);
    // Rounding can push |y| a hair past 1 near the poles; asin would give NaN.
    const T latitude = std::asin(std::clamp(earth.y, T{-1}, T{1}));
    const T longitude = std::atan2(earth.x, earth.z);
    return LatLong{static_cast<double>(latitude), static_cast<double>(longitude)};
}

}  // namespace

std::optional<LatLong> ScreenToLatLong(double x, double y, const RasterGeometry& g,
                                       const ViewRotation& r) {
    return PixelToLatLong(x, y, g, r);
}

std::optional<LatLong> ScreenToLatLongSingle(PixelPoint pixel, const RasterGeometry& g, const ViewRotation& r) {
    const auto x = static_cast<float>((pixel.x - g.cx) * g.inverse_scale);
    const auto y = static_cast<float>((g.cy - pixel.y) * g.inverse_scale);
    const float rest = 1.0F - x * x - y * y;
    if (rest < 0.0F) {
        return std::nullopt;
    }
    const Vec3f earth = RotateFromView(Vec3f{x, y, std::sqrt(rest)}, r);
    return LatLong{std::asin(std::clamp(static_cast<double>(earth.y), -1.0, 1.0)),
                   std::atan2(static_cast<double>(earth.x), static_cast<double>(earth.z))};
}

LatLong ViewCentreLatLongSingle(const ViewRotation& r) {
    const Vec3f centre = RotateFromView(Vec3f{0.0F, 0.0F, 1.0F}, r);
    return LatLong{std::asin(std::clamp(static_cast<double>(centre.y), -1.0, 1.0)),
                   std::atan2(static_cast<double>(centre.x), static_cast<double>(centre.z))};
}

std::optional<LatLong> MercatorToLatLong(double x, double y, const RasterGeometry& g, const ViewRotation& r) {
    const double u = (x - g.cx) * g.inverse_scale;
    // Written as !(<=) so that a NaN u is rejected too. Only the one world width, -pi ... pi, maps
    // back.
    if (!(std::fabs(u) <= std::numbers::pi)) {
        return std::nullopt;
    }
    // ProjectMercator undone: the ordinate is atanh of the view's y, the longitude its angle in x-z.
    const double s = std::tanh((g.cy - y) * g.inverse_scale);
    // max(0, ...) keeps rounding from giving the sqrt of a tiny negative; tanh keeps s within -1
    // ... 1.
    const double c = std::sqrt(std::max(0.0, 1.0 - s * s));
    const Vec3 earth = RotateFromView(Vec3{c * std::sin(u), s, c * std::cos(u)}, r);
    return LatLong{std::asin(std::clamp(earth.y, -1.0, 1.0)), std::atan2(earth.x, earth.z)};
}

Vec3 SunDirectionInView(double sun_latitude_degrees, double sun_longitude_degrees,
                        const ViewRotation& r) {
    const double phi = sun_latitude_degrees * kDegreesToRadians;
    const double lambda = sun_longitude_degrees * kDegreesToRadians;
    // The same axes as the inverse maps: y runs up through the north pole, and longitude 0 lies
    // along z.
    const Vec3 earth{std::sin(lambda) * std::cos(phi), std::sin(phi),
                     std::cos(lambda) * std::cos(phi)};
    return RotateToView(earth, r);
}

}  // namespace zs
