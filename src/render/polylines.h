// The overlay lines: time-zone boundaries at sea and on land, the date line, the prime meridian
// and the equator, turned to the view, clipped and drawn as great-circle pieces about 3 pixels long
// in their key colours. All arithmetic is single precision.
#pragma once

#include <array>
#include <span>

#include "geo/raster_geometry.h"
#include "geo/unit_vector.h"
#include "geo/view_rotation.h"
#include "render/land_scan.h"
#include "render/line_raster.h"
#include "render/render_options.h"

namespace zs {

// Where the lines are drawn: the raster with its geometry and the frame's view.
struct LineCanvas {
    Raster8 raster;
    RasterGeometry geometry;
    ViewRotation rotation;
    MercatorBorders borders;  // used by the Mercator drawer only
};

void DrawGlobePolyline(std::span<const Vec3f> points, const LineCanvas& canvas, LinePen& pen);
void DrawMercatorPolyline(std::span<const Vec3f> points, const LineCanvas& canvas, LinePen& pen);

// Exactly one of a and b is behind the horizon (z < 0): moves that one onto the horizon.
void ClipToHorizon(Vec3f& b, Vec3f& a);

// Moves the one end that lies beyond the latitude band |y| <= limit onto its edge, measured from b
// toward a along the chord's arc; both inside: nothing changes.
void ClipToLatitudeBand(Vec3f& b, Vec3f& a, float limit);

// The 24 meridians at odd multiples of 7.5 degrees, pole to pole: the edges of the nautical zones.
using SeaBoundary = std::array<Vec3f, 5>;
std::array<SeaBoundary, 24> SeaBoundaryMeridians();

// The sea time-zone lines, drawn before shading so that they survive only on water.
void DrawLinesBeforeShading(const RenderOptions& options, bool globe, const LineCanvas& canvas);
// Date line, prime meridian, land time-zone lines and equator, in that order, over everything.
// With kept, the pixels are kept there instead of drawn, for kept->DrawInto later.
void DrawLinesAfterShading(const RenderOptions& options, bool globe, const LineCanvas& canvas,
                           KeptLinePixels* kept = nullptr);

}  // namespace zs
