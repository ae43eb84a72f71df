// The last drawing step of a frame: a square marker on every place shown, its label (the text the
// scene builder made: name, and local time when asked) where it covers no other label or marker
// (label_placement),
// and the list of marker rectangles that the main window's hover lookup searches.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "geo/raster_geometry.h"
#include "geo/view_rotation.h"
#include "render/frame_layout.h"
#include "render/label_placement.h"
#include "render/land_scan.h"
#include "render/raster.h"
#include "render/render_options.h"
#include "render/text_painter.h"

namespace zs {

// One drawn marker: its inner rectangle in window client coordinates (all four edges belong to
// it) and the index of its location.
struct MarkerHit {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int locationIndex = 0;
    friend bool operator==(const MarkerHit&, const MarkerHit&) = default;
};

// The markers of the last frame in drawing order: later locations first.
using MarkerHitList = std::vector<MarkerHit>;

// How big markers are drawn: the black square reaches outerHalf pixels from the location each way;
// its outline and the white ring inside it are line pixels thick, and a label's shadow lies line
// pixels down and right of its text. The defaults are the sizes of a 96-DPI screen.
struct MarkerSizes {
    int outerHalf = 4;
    int line = 1;
    // The white ring's outer half-width, which is also the half-width of the rectangle the mouse finds.
    int RingHalf() const { return outerHalf - line; }
    friend bool operator==(const MarkerSizes&, const MarkerSizes&) = default;
};

// Everything the marker pass reads of a frame.
struct MarkerScene {
    bool markers = false;
    bool labels = false;  // needs markers
    bool globe = true;
    RasterGeometry geometry;
    ViewRotation rotation;
    MercatorBorders borders;  // Mercator only
    // The places to mark, in the list's order, with their labels' texts.
    std::span<const ShownPlace> places;
    const TextPainter* painter = nullptr;  // no labels without one
    MarkerSizes sizes{};
    // How important each location's label is, by location index (empty: only the list's order).
    std::span<const PlaceRank> ranks;
    // The previous frame's labels, whose spots are kept where still free.
    std::span<const PlacedLabel> previousLabels;
    // Boxes no label may cover (the moment sign), bitmap pixels.
    std::span<const PixelRect> keepClear;
};

// The offset of a label from its marker: half the font's height less a quarter of its descent.
int LabelOffset(const TextFontMetrics& metrics);

// Window column of bitmap column 0: the Mercator bitmap is painted from its left border on.
int ClientShiftX(const MarkerScene& scene);

// What the window shows of the bitmap, where every label must lie: the globe's whole bitmap, or
// the map's one world width.
PixelRect LabelBounds(const MarkerScene& scene);

// Empties hits and labels, then, when markers are on, draws the markers of the places from the
// last to the first and records each in hits; when labels are on too, first the labels that find
// room, recorded in labels (bitmap pixels).
void DrawMarkers(const MarkerScene& scene, const Raster8& raster, MarkerHitList& hits, LabelPlacement& labels);

}  // namespace zs
