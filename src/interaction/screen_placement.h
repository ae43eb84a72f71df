// Keeping the window where the user can reach it: a saved place can lie off every monitor after a
// monitor is unplugged or the layout changes, and a globe there would be invisible with no way to
// drag it back. A place that shows a usable part stays exactly as saved; any other is moved onto
// the nearest monitor's work area.
#pragma once

#include <cstddef>
#include <span>

#include "geo/pixel_rect.h"

namespace zs {

struct ScreenPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

// How much of the window's grab area must show, each way, to be usable: enough to take hold of it
// with the mouse. Device-independent pixels; the window scales it to its monitor.
inline constexpr int kUsablePart = 48;

// True when one work area shows at least part x part of grab (all of a side shorter than part).
bool IsUsablyVisible(const PixelRect& grab, std::span<const PixelRect> workAreas, int part);

// The index of the work area nearest to rect: the one it overlaps most, else the one at the
// smallest distance; the first on ties. Not called with no areas.
std::size_t NearestWorkArea(const PixelRect& rect, std::span<const PixelRect> workAreas);

// Where the window's top-left corner goes. window is its screen rectangle, grab the part the user
// takes hold of (the disc of the globe, the whole framed map), inside window. A usably visible
// place (or no known work area) stays as it is. Otherwise the window keeps its size and moves the
// least that puts it wholly inside the nearest work area; along a side longer than the area it is
// centred horizontally and put at the top vertically, so its caption stays reachable.
ScreenPoint ReachablePlace(const PixelRect& window, const PixelRect& grab, std::span<const PixelRect> workAreas,
                           int part);

// The window's rectangle after its size changed to width x height (a zoom): it keeps its old
// centre, so the globe grows or shrinks about itself. Along each axis where the old window lay
// wholly inside workArea, the new one is kept inside too (centred horizontally, at the top
// vertically, when longer than the area); where the user had put it over the edge it stays so.
PixelRect ResizedAboutCentre(const PixelRect& before, int width, int height, const PixelRect& workArea);

// Where a tip window of width x height goes beside the cursor: offset below and to the right of
// it, flipped to its left or above it where it would pass the right or bottom edge of the work
// area of the cursor's monitor, and kept inside that area (its top-left corner first).
ScreenPoint PlaceBesideCursor(ScreenPoint cursor, ScreenPoint offset, int width, int height,
                              const PixelRect& workArea);

}  // namespace zs
