/*
 * Builds and holds one frame for the main window. The constructor runs Draw, which makes the label
 * painter and then the layout, takes a DIB surface from the pool or makes a new one, and has
 * DrawFrame fill the surface's memory. Draw then sets the colour table and, for a globe without
 * layered windows, builds a window region. Each step returns early when its result is unusable,
 * which leaves the later members empty, so every accessor checks layout_, surface_ or frame_
 * first. The destructor hands the surface back to the pool when there is one.
 */
#include "render/frame_renderer_win.h"

#include "geo/projection.h"

#include <cstring>
#include <vector>

#include "render/device_scale.h"
#include "render/region_runs.h"

namespace zs {

CFrameRenderer::CFrameRenderer(const FrameScene& scene, const RenderEnvironment& environment)
    : options_(scene.options), frameTime_(scene.time), surfaces_(environment.surfaces) {
    StageClock clock(environment.stageTimes);
    Draw(scene, environment, clock);
}

CFrameRenderer::~CFrameRenderer() {
    // Without a pool, the unique_ptr frees the surface.
    if (surfaces_ != nullptr) {
        surfaces_->Give(std::move(surface_));
    }
}

void CFrameRenderer::Draw(const FrameScene& scene, const RenderEnvironment& environment, StageClock& clock) {
    // The label font's metrics size the room around the globe, so it exists before the layout.
    labelPainter_ = GdiTextPainter::CreateLabelPainter(options_.labelFont, environment.dpi, environment.systemDpi);
    layout_ = ComputeFrameLayout(options_, environment.screenWidth, environment.screenHeight,
                                 LabelMetricsOf(labelPainter_.get()));
    clock.Mark("font_layout");
    if (!layout_) {
        return;  // too large for any bitmap: an unusable frame
    }
    surface_ = surfaces_ != nullptr ? surfaces_->Take(layout_->width, layout_->height)
                                    : std::make_unique<CDibSurface>(layout_->width, layout_->height);
    // frame_ stays empty here, so Geometry, MarkerHits and LatLongAt give their empty results.
    if (!surface_->IsUsable()) {
        return;
    }
    // The pipeline writes straight into the section's memory: nothing else may be drawing into it.
    ::GdiFlush();
    clock.Mark("dib");
    FrameRequest request = RequestFor(scene, *layout_);
    request.layeredWindows = environment.layeredWindows;
    request.labelPainter = labelPainter_.get();
    request.momentSign = environment.momentSign;
    request.markerSizes = MarkerSizesAt(environment.dpi);
    request.previousLabels = environment.previousLabels;
    request.stageTimes = environment.stageTimes;
    request.workers = environment.workers;
    frame_ = DrawFrame(request, surface_->Raster());
    clock.Restart();  // the frame charged its own stages
    // The final palette exists only once DrawFrame has returned.
    surface_->SetColourTable(frame_->finalPalette);
    clock.Mark("colour_table");
    // Only a globe drawn without layered windows gets a region.
    if (!environment.layeredWindows && IsGlobe()) {
        BuildWindowRegion();
        clock.Mark("region");
    }
}

std::optional<LatLong> CFrameRenderer::LatLongAt(POINT client) const {
    if (!frame_ || !IsUsable()) {
        return std::nullopt;
    }
    // Shifting by SourceX turns a client column into a bitmap column; for the globe the shift is
    // 0.
    const double x = static_cast<double>(client.x + SourceX());
    const double y = static_cast<double>(client.y);
    if (IsGlobe()) {
        return ScreenToLatLong(x, y, frame_->geometry, frame_->rotation);
    }
    // Only rows outside the bitmap are refused here; columns go on to MercatorToLatLong.
    if (client.y < 0 || client.y >= BitmapHeight()) {
        return std::nullopt;
    }
    return MercatorToLatLong(x, y, frame_->geometry, frame_->rotation);
}

RECT CFrameRenderer::PictureRect() const {
    if (!layout_) {
        return RECT{};
    }
    const PixelRect rect = layout_->PictureRect();
    return RECT{rect.left, rect.top, rect.right, rect.bottom};
}

void CFrameRenderer::BuildWindowRegion() {
    // Each run of non-background pixels becomes a rectangle one row high, so the region is the
    // union of these rows.
    const std::vector<PixelRun> runs = NonBackgroundRuns(surface_->Raster(), kSlotBackground);
    std::vector<RECT> rects;
    rects.reserve(runs.size());
    for (const PixelRun& run : runs) {
        rects.push_back(RECT{run.left, run.row, run.right, run.row + 1});
    }
    RGNDATAHEADER header{};
    header.dwSize = sizeof header;
    header.iType = RDH_RECTANGLES;
    header.nCount = static_cast<DWORD>(rects.size());
    header.nRgnSize = static_cast<DWORD>(rects.size() * sizeof(RECT));
    header.rcBound = RECT{0, 0, surface_->Width(), surface_->Height()};
    // ExtCreateRegion reads the header followed directly by the rectangles in one buffer; nRgnSize
    // counts the rectangles alone.
    std::vector<std::byte> buffer(sizeof header + rects.size() * sizeof(RECT));
    std::memcpy(buffer.data(), &header, sizeof header);
    // With no runs, the buffer holds only the header and nCount is 0.
    if (!rects.empty()) {
        std::memcpy(buffer.data() + sizeof header, rects.data(), rects.size() * sizeof(RECT));
    }
    // If ExtCreateRegion fails, it gives null, and HasWindowRegion then reports none.
    windowRegion_.reset(::ExtCreateRegion(nullptr, static_cast<DWORD>(buffer.size()),
                                          reinterpret_cast<const RGNDATA*>(buffer.data())));
}

}  // namespace zs
