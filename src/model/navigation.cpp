#include "model/navigation.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "geo/angles.h"

namespace zs {

bool ChangeMagnification(SettingsRecord& settings, double step) {
    const double wanted = std::clamp(settings.Magnification + step, kMinimumMagnification, kMaximumMagnification);
    if (wanted == settings.Magnification) {
        return false;
    }
    settings.Magnification = wanted;
    return true;
}

void NudgeView(SettingsRecord& settings, const ViewCentre& drawn, double latitudeStep, double longitudeStep) {
    settings.LeaveViewFromSun(drawn.latitude, drawn.longitude);
    if (latitudeStep != 0.0) {
        settings.Latitude = WrapDegrees180(settings.Latitude + latitudeStep);
    }
    if (longitudeStep != 0.0) {
        settings.Longitude = WrapDegrees180(settings.Longitude + longitudeStep);
    }
}

namespace {

// Latitude and longitude (radians) of the Earth point under a client pixel, computed in single
// precision like the rest of the mouse code; nothing off the disc.
std::optional<LatLong> EarthPointUnder(PixelPoint pixel, const RasterGeometry& geometry,
                                       const ViewRotation& rotation) {
    const auto x = static_cast<float>((pixel.x - geometry.cx) * geometry.inverse_scale);
    const auto y = static_cast<float>((geometry.cy - pixel.y) * geometry.inverse_scale);
    const float rest = 1.0F - x * x - y * y;
    if (rest < 0.0F) {
        return std::nullopt;
    }
    const Vec3f earth = RotateFromView(Vec3f{x, y, std::sqrt(rest)}, rotation);
    return LatLong{std::asin(std::clamp(static_cast<double>(earth.y), -1.0, 1.0)),
                   std::atan2(static_cast<double>(earth.x), static_cast<double>(earth.z))};
}

double IntoZeroToTwoPi(double radians) {
    return radians < 0.0 ? radians + 2.0 * std::numbers::pi : radians;
}

double IntoPlusMinus180(double degrees) {
    degrees = std::fmod(degrees, 360.0);
    if (degrees > 180.0) {
        degrees -= 360.0;
    } else if (degrees < -180.0) {
        degrees += 360.0;
    }
    return degrees;
}

}  // namespace

bool TurnByDrag(SettingsRecord& settings, const RasterGeometry& geometry, const ViewRotation& rotation,
                PixelPoint grab, PixelPoint cursor) {
    const auto p = EarthPointUnder(cursor, geometry, rotation);
    const auto g = EarthPointUnder(grab, geometry, rotation);
    if (!p || !g) {
        return false;
    }
    const Vec3f centre = RotateFromView(Vec3f{0.0F, 0.0F, 1.0F}, rotation);
    const double centreLatitude = std::asin(std::clamp(static_cast<double>(centre.y), -1.0, 1.0));
    const double centreLongitude = std::atan2(static_cast<double>(centre.x), static_cast<double>(centre.z));
    // The grabbed surface point follows the cursor in latitude and longitude.
    double latitude = (centreLatitude - (IntoZeroToTwoPi(p->latitude) - IntoZeroToTwoPi(g->latitude))) *
                      kRadiansToDegrees;
    double longitude = (centreLongitude - (IntoZeroToTwoPi(p->longitude) - IntoZeroToTwoPi(g->longitude))) *
                       kRadiansToDegrees;
    latitude = IntoPlusMinus180(latitude);
    if (latitude > 90.0) {
        latitude = 180.0 - latitude;
        longitude += 180.0;
    } else if (latitude < -90.0) {
        latitude = -180.0 - latitude;
        longitude += 180.0;
    }
    settings.Latitude = latitude;
    settings.Longitude = IntoPlusMinus180(longitude);
    return true;
}

}  // namespace zs
