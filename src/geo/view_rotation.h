// The turn of the whole sphere that brings the view centre in front of the viewer.
//
// View coordinates: x to the right of the screen, y up, z toward the viewer. The view centre maps
// to (0, 0, 1); a point is on the visible hemisphere exactly when its view z is greater than 0
// (z == 0, on the horizon, counts as hidden).
//
// A frame computes its ViewRotation once and every later step of that frame reads the same
// coefficients, so all layers of a picture agree to the last bit.
#pragma once

#include "geo/unit_vector.h"

namespace zs {

struct ViewRotation {
    double latitude_degrees = 0;   // latitude shown at the centre
    double longitude_degrees = 0;  // longitude shown at the centre
    double roll = 0;               // radians, turn about the viewing axis (0 in practice)
    double cos_lat = 1;
    double sin_lat = 0;
    double cos_lon = 1;
    double sin_lon = 0;
    double cos_roll = 1;
    double sin_roll = 0;
};

// Fills the cached cosines and sines from the three angles.
ViewRotation MakeViewRotation(double latitude_degrees, double longitude_degrees,
                              double roll_radians = 0.0);

// Earth-fixed to view: about y by the view longitude, about x by the view latitude, then about z
// by the roll. A point east of the centre gets positive x, north of it positive y.
Vec3 RotateToView(const Vec3& v, const ViewRotation& r);
Vec3f RotateToView(const Vec3f& v, const ViewRotation& r);

// View to Earth-fixed: the three steps of RotateToView undone in reverse order.
Vec3 RotateFromView(const Vec3& v, const ViewRotation& r);
Vec3f RotateFromView(const Vec3f& v, const ViewRotation& r);

inline bool IsVisible(const Vec3& view) { return view.z > 0.0; }
inline bool IsVisible(const Vec3f& view) { return view.z > 0.0F; }

}  // namespace zs
