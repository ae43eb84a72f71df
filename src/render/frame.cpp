#include "render/frame.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

#include "geo/error.h"
#include "geo/projection.h"
#include "render/earth_shadow.h"
#include "render/frame_row_pipeline.h"
#include "render/moment_sign.h"
#include "render/polylines.h"

namespace zs {
namespace {

// Fewer pixels than this for each thread, and another thread costs more in handing work over and
// in waking it than it takes off the others.
constexpr long long kPixelsPerThread = 250'000;

// The threads that make this frame fastest: all the pool has for a large frame, one for a small one.
int ThreadsForFrame(const FrameLayout& layout) {
    const long long pixels = static_cast<long long>(layout.width) * layout.height;
    return static_cast<int>(std::clamp(pixels / kPixelsPerThread, 1LL, static_cast<long long>(WorkerPool::kMaxThreads)));
}

}  // namespace

Frame DrawFrame(const FrameRequest& request, const Raster8& raster) {
    const FrameLayout& layout = request.layout;
    const PartsInUse parts(request.workers, ThreadsForFrame(layout));
    StageClock clock(request.stageTimes);
    Frame frame;
    frame.settings = request.settings;
    frame.geometry = MakeRasterGeometry(layout.width, layout.height, layout.radius);
    frame.borders = MakeMercatorBorders(frame.geometry);

    const RampTables tables = MakeRampTables();
    frame.drawingPalette = BuildPalette(tables);
    frame.sun = SunPosition(request.time);
    if (frame.settings.ViewsFromSun()) {
        const ViewCentre centre = ViewFromSun(frame.sun);
        frame.settings.Latitude = centre.latitude;
        frame.settings.Longitude = centre.longitude;
    }
    frame.rotation = MakeViewRotation(frame.settings.Latitude, frame.settings.Longitude);
    // Neither the background nor the sea's lines need the spans: a thread draws them while the
    // rings are scanned.
    const LineCanvas canvas{raster, frame.geometry, frame.rotation, frame.borders};
    const auto drawBackground = [&] {
        std::memset(raster.pixels, kSlotBackground, raster.ByteCount());
        if (layout.globe && request.layeredWindows && frame.settings.DisplayEarthShadow != 0) {
            DrawEarthShadow(raster, layout);
        }
        DrawLinesBeforeShading(frame.settings, layout.globe, canvas);
    };
    const std::vector<LandSpan> spans =
        LandPass(layout.globe, frame.geometry, frame.rotation, request.polygons, request.workers, drawBackground);
    clock.Mark("land");

    // With workers, the lines over everything are worked out while the rows are shaded and drawn
    // once they are; the caller alone draws them straight after the last row.
    KeptLinePixels linesOver;
    KeptLinePixels* const keep = PartCount(request.workers) > 1 ? &linesOver : nullptr;
    ShadeRows(frame, layout, spans, tables, raster, request.workers, request.stageTimes,
              [&] { DrawLinesAfterShading(frame.settings, layout.globe, canvas, keep); });
    clock.Restart();  // ShadeRows charged its own stages
    linesOver.DrawInto(raster);
    clock.Mark("lines");
    DrawMarkersAndLabels(request, frame, raster);
    if (request.labelPainter != nullptr) {
        DrawMomentSign(raster, layout, *request.labelPainter, request.momentSign);
    }
    clock.Mark("labels");

    frame.finalPalette = FinalPalette(frame.settings, tables, frame.drawingPalette);
    clock.Mark("colour_table");
    return frame;
}

void DrawMarkersAndLabels(const FrameRequest& request, Frame& frame, const Raster8& raster) {
    MarkerScene scene;
    scene.settings = frame.settings;
    scene.globe = request.layout.globe;
    scene.geometry = frame.geometry;
    scene.rotation = frame.rotation;
    scene.borders = frame.borders;
    scene.time = request.time;
    scene.locations = request.locations;
    scene.zones = request.zones;
    scene.painter = request.labelPainter;
    scene.sizes = request.markerSizes;
    scene.ranks = request.placeRanks;
    scene.previousLabels = request.previousLabels;
    std::vector<PixelRect> keepClear;
    if (request.labelPainter != nullptr && !request.momentSign.empty()) {
        const PixelRect sign = MomentSignRect(request.layout, *request.labelPainter, request.momentSign);
        keepClear.push_back({sign.left, sign.top, sign.right + kMomentSignShadow, sign.bottom + kMomentSignShadow});
    }
    scene.keepClear = keepClear;
    DrawMarkers(scene, raster, frame.markerHits, frame.labels);
}

}  // namespace zs
