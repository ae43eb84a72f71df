// One complete frame, drawn into a caller's raster as palette slot indices: the portable heart of
// the renderer, shared by the window (whose DIB section memory is the raster) and the command line.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "clock/civil_time.h"
#include "geo/raster_geometry.h"
#include "geo/sun.h"
#include "geo/view_rotation.h"
#include "mapdata/map_tables.h"
#include "render/colour_tables.h"
#include "render/frame_layout.h"
#include "render/land_scan.h"
#include "render/markers.h"
#include "render/palette.h"
#include "render/raster.h"
#include "render/render_options.h"
#include "render/stage_times.h"
#include "render/text_painter.h"
#include "render/worker_pool.h"

namespace zs {

// What a frame shows at its moment, as the scene builder (scene/scene_builder) makes it from the
// settings and the locations: the options, the places to mark with their labels' texts (in the
// list's order), and how important each location's label is (by location index).
struct FrameScene {
    RenderOptions options;
    UtcSeconds time = 0;
    std::vector<ShownPlace> places;
    std::vector<PlaceRank> ranks;
};

struct FrameRequest {
    RenderOptions options;
    FrameLayout layout;
    UtcSeconds time = 0;
    // Colour-keyed windows exist; only then does the globe get its drop shadow.
    bool layeredWindows = true;
    // The land and lake rings; the built-in map unless a test gives its own.
    std::span<const MapPolygon> polygons = MapPolygonTable();
    // The places to mark (not owned); labels need a text painter as well.
    std::span<const ShownPlace> places = {};
    const TextPainter* labelPainter = nullptr;
    // Drawn in a corner when the frame shows another moment than the present; empty: none.
    std::string momentSign = {};
    // How important each location's label is (by location index; empty: the list's order), and
    // the previous frame's labels, whose spots are kept where still free.
    std::span<const PlaceRank> placeRanks = {};
    std::span<const PlacedLabel> previousLabels = {};
    // The markers' sizes at the screen's DPI (the window or the command line works them out).
    MarkerSizes markerSizes{};
    // When measuring: receives the time of each stage of the frame.
    StageTimes* stageTimes = nullptr;
    // The threads that share the row stages (not owned); none: the caller alone. The pixels are
    // the same with any number.
    WorkerPool* workers = nullptr;
};

// A request for scene's frame in layout: its options, moment, places and ranks (scene must
// outlive the request); the rest as the caller sets it.
inline FrameRequest RequestFor(const FrameScene& scene, const FrameLayout& layout) {
    FrameRequest request{scene.options, layout, scene.time};
    request.places = scene.places;
    request.placeRanks = scene.ranks;
    return request;
}

struct Frame {
    // The centre of the view drawn: the fixed one, or the sub-solar point when the view follows
    // the sun.
    ViewCentre viewCentre;
    RasterGeometry geometry;
    ViewRotation rotation;
    MercatorBorders borders;
    SubSolarPoint sun;
    Palette drawingPalette{};
    Palette finalPalette{};
    // The markers drawn, in window client coordinates, for the hover lookup.
    MarkerHitList markerHits;
    // The labels drawn, in bitmap pixels, most important first.
    LabelPlacement labels;
};

// Draws the whole frame into raster (layout.width x layout.height). Raises a numbered
// CZonescapeException on a broken invariant or an allocation failure.
Frame DrawFrame(const FrameRequest& request, const Raster8& raster);

// Where markers and their labels are drawn: after the last lines, before the final colour table.
// Fills frame.markerHits and frame.labels (emptied also when markers are off); labels keep clear
// of the moment sign.
void DrawMarkersAndLabels(const FrameRequest& request, Frame& frame, const Raster8& raster);

}  // namespace zs
