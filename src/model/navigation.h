// What the keyboard, the wheel and the menu do to the view: each changes fields of the settings
// record and says whether the picture must be redrawn.
#pragma once

#include "geo/projection.h"
#include "geo/raster_geometry.h"
#include "geo/sun.h"
#include "geo/view_rotation.h"
#include "settings/settings_record.h"

namespace zs {

inline constexpr double kMagnificationStep = 10.0;
inline constexpr double kMinimumMagnification = 5.0;
inline constexpr double kMaximumMagnification = 100.0;
inline constexpr double kNudgeDegrees = 5.0;

// Steps Magnification within 5 ... 100. False (nothing changed) at a limit.
bool ChangeMagnification(SettingsRecord& settings, double step);

// Turns the fixed view by the given steps; drawn is the centre of the current frame (the sub-solar
// point while the view follows the sun). A view that follows the sun first becomes a fixed view
// at the centre actually drawn, so navigation starts from where the user looks. The latitude is
// wrapped, not clamped: stepping past a pole tips the globe over it.
void NudgeView(SettingsRecord& settings, const ViewCentre& drawn, double latitudeStep, double longitudeStep);

// Turns the globe so that the surface point under grab moves under cursor (client pixels of the
// frame drawn with geometry and rotation). False, and nothing changed, when either point is off the
// disc. The view centre may pass a pole: the latitude then folds back and the longitude turns by
// 180 degrees.
bool TurnByDrag(SettingsRecord& settings, const RasterGeometry& geometry, const ViewRotation& rotation,
                PixelPoint grab, PixelPoint cursor);

// 0 <-> 1; any value but 0 counts as 1. The two-valued enums of the record toggle the same way.
template <typename Flag>
void ToggleFlag(Flag& flag) {
    flag = flag == Flag{0} ? Flag{1} : Flag{0};
}

}  // namespace zs
