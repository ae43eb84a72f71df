#include "geo/projection.h"

#include <cmath>

#include "geo/angles.h"

namespace zs {

namespace {
constexpr double kQuarterPi = 0.7853981633974483;
constexpr double kMercatorClamp = 1e6;
}  // namespace

PixelPoint ProjectOrthographic(const Vec3& view, const RasterGeometry& g) {
    return {g.cx + g.scale * view.x, g.cy - g.scale * view.y};
}

MercatorPoint ProjectMercator(const Vec3& view, const RasterGeometry& g) {
    MercatorPoint p;
    p.u = std::atan2(view.x, view.z);
    p.v = MercatorY(view.y);
    p.pixel = {g.cx + g.scale * p.u, g.cy - g.scale * p.v};
    return p;
}

double MercatorY(double s) {
    if (s >= 1.0) {
        return kMercatorClamp;
    }
    if (s <= -1.0) {
        return -kMercatorClamp;
    }
    return std::log(std::tan(std::asin(s) / 2.0 + kQuarterPi));
}

std::optional<LatLong> ScreenToLatLong(double x, double y, const RasterGeometry& g,
                                       const ViewRotation& r) {
    const double vx = (x - g.cx) / g.scale;
    const double vy = (g.cy - y) / g.scale;
    const double radius = std::sqrt(vx * vx + vy * vy);
    if (radius > 1.0) {
        return std::nullopt;
    }
    const double vz = std::sqrt(1.0 - radius * radius);
    return LatLongFromUnitVector(RotateFromView(Vec3{vx, vy, vz}, r));
}

LatLong ViewCentreLatLong(const ViewRotation& r) {
    return LatLongFromUnitVector(RotateFromView(Vec3{0.0, 0.0, 1.0}, r));
}

Vec3 SunDirectionInView(double sun_latitude_degrees, double sun_longitude_degrees,
                        const ViewRotation& r) {
    const double phi = sun_latitude_degrees * kDegreesToRadians;
    const double lambda = sun_longitude_degrees * kDegreesToRadians;
    const Vec3 earth{std::sin(lambda) * std::cos(phi), std::sin(phi),
                     std::cos(lambda) * std::cos(phi)};
    return RotateToView(earth, r);
}

}  // namespace zs
