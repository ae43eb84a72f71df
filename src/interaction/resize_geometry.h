// The geometry of resizing the window with the mouse: which side or corner a press on the globe's
// rim holds, the rubber band while dragging (the globe stays round, the Mercator map keeps its
// aspect), the magnification at release, and the size cursor shown over the rim.
#pragma once

#include <optional>

#include "geo/pixel_rect.h"

namespace zs {

enum class GripZone { kLeft, kRight, kTop, kBottom, kTopLeft, kTopRight, kBottomLeft, kBottomRight };

// No band is ever narrower than this.
inline constexpr int kSmallestBand = 120;
// Height per width of the Mercator window's frame while it is resized, and its inverse.
inline constexpr double kMercatorAspect = 0.699614890885751;
inline constexpr double kMercatorAspectInverse = 1.4293577981651375;

// The zone of a direction in degrees (0 right, 90 up), in eight 45-degree sectors centred on the
// sides and corners; each sector includes its lower bound.
GripZone GripZoneFromAngle(double degrees);

// The zone of a point (y down) seen from the rectangle's centre.
GripZone GripZoneFromPoint(const PixelRect& rect, int x, int y);

// The zone of a sizing-border hit-test code of the window frame (10 ... 17), or none.
std::optional<GripZone> GripZoneFromHitTest(int hitTest);

// The globe's band: start is the disc's square at the press, dx and dy how far the cursor has
// moved since. The band stays square and never narrower than kSmallestBand.
PixelRect GlobeResizeBand(const PixelRect& start, GripZone zone, int dx, int dy);

// The Mercator window's band: window is its rectangle, cursorX and cursorY the cursor (screen).
// The band keeps the map's aspect and is never narrower than kSmallestBand.
PixelRect MercatorResizeBand(const PixelRect& window, GripZone zone, int cursorX, int cursorY);

// The magnification that fits the globe to a band of bandHeight after a disc of oldDiameter:
// scaled by their ratio, at most 100 (the largest globe); the default 33 when the old size is
// unknown (not positive) or the result is not positive.
double MagnificationForGlobeBand(double magnification, int bandHeight, int oldDiameter);

// The magnification that fits one world width of the map to a window band: the band's width less
// the frame, over the old map width; the default 33 when the old width is not positive.
double MagnificationForMercatorBand(double magnification, int bandWidth, int frameExtraWidth, int oldMapWidth);

enum class SizeCursor { kNorthSouth, kWestEast, kNorthWestSouthEast, kNorthEastSouthWest };

// The size cursor over a rim point (x, y in the same coordinates as rect): a 3 x 3 grid over the
// disc's square, cells a third of its height; corners diagonal, top and bottom middle vertical,
// the middle row horizontal.
SizeCursor SizeCursorForRimPoint(const PixelRect& rect, int x, int y);

}  // namespace zs
