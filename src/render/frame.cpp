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
    frame.geometry = MakeRasterGeometry(layout.width, layout.height, layout.radius);
    frame.borders = MakeMercatorBorders(frame.geometry);

    const RampTables tables = MakeRampTables();
    frame.drawingPalette = BuildPalette(tables);
    frame.sun = SunPosition(request.time);
    const RenderOptions& options = request.options;
    frame.viewCentre = options.viewFromSun ? ViewFromSun(frame.sun) : ViewCentre{options.latitude, options.longitude};
    frame.rotation = MakeViewRotation(frame.viewCentre.latitude, frame.viewCentre.longitude);
    // Neither the background nor the sea's lines need the spans: a thread draws them while the
    // rings are scanned.
    const LineCanvas canvas{raster, frame.geometry, frame.rotation, frame.borders};
    // The background is cleared in slices by every thread, then one draws on it.
    const auto clearSlice = [&](int slice, int slices) {
        const std::size_t bytes = raster.ByteCount();
        const std::size_t begin = bytes * static_cast<std::size_t>(slice) / static_cast<std::size_t>(slices);
        const std::size_t end = bytes * static_cast<std::size_t>(slice + 1) / static_cast<std::size_t>(slices);
        std::memset(raster.pixels + begin, kSlotBackground, end - begin);
    };
    const auto drawOnBackground = [&] {
        if (layout.globe && request.layeredWindows && options.earthShadow) {
            DrawEarthShadow(raster, layout);
        }
        DrawLinesBeforeShading(options, layout.globe, canvas);
    };
    const std::vector<LandSpan> spans = LandPass(layout.globe, frame.geometry, frame.rotation, request.polygons,
                                                 request.workers, drawOnBackground, clearSlice);
    clock.Mark("land");

    // With workers, the lines over everything are worked out while the rows are shaded and drawn
    // once they are; the caller alone draws them straight after the last row.
    KeptLinePixels linesOver;
    KeptLinePixels* const keep = PartCount(request.workers) > 1 ? &linesOver : nullptr;
    ShadeRows(frame, options, layout, spans, tables, raster, request.workers, request.stageTimes,
              [&] { DrawLinesAfterShading(options, layout.globe, canvas, keep); });
    clock.Restart();  // ShadeRows charged its own stages
    linesOver.DrawInto(raster);
    clock.Mark("lines");
    DrawMarkersAndLabels(request, frame, raster);
    if (request.labelPainter != nullptr) {
        DrawMomentSign(raster, layout, *request.labelPainter, request.momentSign);
    }
    clock.Mark("labels");

    frame.finalPalette = FinalPalette(options, tables, frame.drawingPalette);
    clock.Mark("colour_table");
    return frame;
}

void DrawMarkersAndLabels(const FrameRequest& request, Frame& frame, const Raster8& raster) {
    MarkerScene scene;
    scene.markers = request.options.markers;
    scene.labels = request.options.labels;
    scene.globe = request.layout.globe;
    scene.geometry = frame.geometry;
    scene.rotation = frame.rotation;
    scene.borders = frame.borders;
    scene.places = request.places;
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
