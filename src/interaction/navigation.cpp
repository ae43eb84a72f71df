/*
 * Applies view-setting changes: a magnification step kept within its limits, a latitude and
 * longitude nudge, and flipping a 0/1 flag.
 */
#include "interaction/navigation.h"

#include <algorithm>

#include "geo/angles.h"

namespace zs {

bool ChangeMagnification(SettingsRecord& settings, double step) {
    const double wanted = std::clamp(settings.Magnification + step, kMinimumMagnification, kMaximumMagnification);
    // A clamped step that lands on the current value reports no change, so a step past the maximum
    // returns false.
    if (wanted == settings.Magnification) {
        return false;
    }
    settings.Magnification = wanted;
    return true;
}

void NudgeView(SettingsRecord& settings, const ViewCentre& drawn, double latitudeStep, double longitudeStep) {
    // With ViewFrom 1, the nudge starts from the drawn centre and leaves ViewFrom at 0.
    if (settings.ViewFrom == 1) {
        settings.Latitude = drawn.latitude;
        settings.Longitude = drawn.longitude;
        settings.ViewFrom = 0;
    }
    if (latitudeStep != 0.0) {
        settings.Latitude = WrapDegrees180(settings.Latitude + latitudeStep);
    }
    if (longitudeStep != 0.0) {
        settings.Longitude = WrapDegrees180(settings.Longitude + longitudeStep);
    }
}

// Any nonzero value becomes 0.
void ToggleFlag(std::int32_t& flag) {
    flag = flag == 0 ? 1 : 0;
}

}  // namespace zs
