// The rubber bands of a resize drag, drawn with a checkerboard brush that inverts what is under it,
// so drawing a band a second time removes it; or, on a palette bitmap, painted in black and white.
#pragma once

#include <windows.h>

#include "interaction/resize_geometry.h"

namespace zs {

// The Mercator window's band: four strips inside the rectangle, as thick as the sizing frame (frame:
// its width and height), none overlapping another.
void DrawFrameBand(HDC dc, const PixelRect& band, SIZE frame);

// The globe's band: the ring between the ellipse of the rectangle grown by thickness on every side
// and the ellipse of the rectangle shrunk by as much.
void DrawRingBand(HDC dc, const PixelRect& band, int thickness);

// The same ring painted with black and white as the brush's two colours, for a palette bitmap (the
// frame of a layered window): inverting its indices would give whatever colour the other index
// holds, the colour key or near-black as often as not.
void PaintRingBand(HDC dc, const PixelRect& band, int thickness);

}  // namespace zs
