/*
 * Changes the view fields of the settings record: magnification within its limits, latitude and
 * longitude steps, and the turn that makes a dragged surface point follow the cursor. A drag that
 * carries the centre past a pole is folded back.
 */
#include "model/navigation.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "geo/angles.h"

namespace zs {

bool ChangeMagnification(SettingsRecord& settings, double step) {
    const double wanted = std::clamp(settings.Magnification + step, kMinimumMagnification, kMaximumMagnification);
    // The clamp returns the limit itself, so an exact comparison works. For example, 100 + 10
    // clamps to 100 and reports no change.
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

double IntoZeroToTwoPi(double radians) {
    // Adds one full turn only to a negative angle: for example, -0.5 rad becomes about 5.783 rad.
    return radians < 0.0 ? radians + 2.0 * std::numbers::pi : radians;
}

}  // namespace

bool TurnByDrag(SettingsRecord& settings, const RasterGeometry& geometry, const ViewRotation& rotation,
                PixelPoint grab, PixelPoint cursor) {
    const auto p = ScreenToLatLongSingle(cursor, geometry, rotation);
    const auto g = ScreenToLatLongSingle(grab, geometry, rotation);
    if (!p || !g) {
        return false;
    }
    // The centre and both picked points are in radians; only the result is converted to degrees.
    const LatLong centre = ViewCentreLatLongSingle(rotation);
    // The grabbed surface point follows the cursor in latitude and longitude.
    double latitude = (centre.latitude - (IntoZeroToTwoPi(p->latitude) - IntoZeroToTwoPi(g->latitude))) *
                      kRadiansToDegrees;
    double longitude = (centre.longitude - (IntoZeroToTwoPi(p->longitude) - IntoZeroToTwoPi(g->longitude))) *
                       kRadiansToDegrees;
    latitude = WrapDegrees180(latitude);
    // For example, a wrapped latitude of 100 becomes 80 and the longitude turns by 180, because
    // the centre passed the north pole.
    if (latitude > 90.0) {
        latitude = 180.0 - latitude;
        longitude += 180.0;
    } else if (latitude < -90.0) {
        latitude = -180.0 - latitude;
        longitude += 180.0;
    }
    settings.Latitude = latitude;
    settings.Longitude = WrapDegrees180(longitude);
    return true;
}

}  // namespace zs
