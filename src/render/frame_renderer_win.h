// One frame for the main window: the label font, the layout, the DIB section whose memory the
// portable pipeline draws into, and the window region where the system lacks colour-keyed windows.
// Constructing it draws the whole frame; a numbered CZonescapeException escapes to the caller.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <string>

#include "clock/civil_time.h"
#include "render/dib_surface_win.h"
#include "render/frame.h"
#include "render/frame_layout.h"
#include "render/markers.h"
#include "render/stage_times.h"
#include "render/text_painter_gdi_win.h"
#include "winui/handles.h"

namespace zs {

struct RenderEnvironment {
    int screenWidth = 0;
    int screenHeight = 0;
    bool layeredWindows = true;
    // Where the frame takes its surface from and gives it back when destroyed; none: a new one.
    CSurfacePool* surfaces = nullptr;
    // Filled with the time of each stage when someone measures the program.
    StageTimes* stageTimes = nullptr;
    // The threads that share the frame's row stages (none: the caller alone).
    WorkerPool* workers = nullptr;
    // The sign that the scene's moment is not the present (empty: none).
    std::string momentSign = {};
    // The DPI of the window's monitor, and the system's, which a chosen font's height was given at.
    int dpi = 96;
    int systemDpi = 96;
    // The labels of the frame before, whose spots the labels keep where still free.
    std::span<const PlacedLabel> previousLabels = {};
};

class CFrameRenderer {
public:
    // Draws scene (scene/scene_builder makes it) at its moment.
    CFrameRenderer(const FrameScene& scene, const RenderEnvironment& environment);
    ~CFrameRenderer();
    CFrameRenderer(const CFrameRenderer&) = delete;
    CFrameRenderer& operator=(const CFrameRenderer&) = delete;

    // The DIB section, its memory and its device context all exist.
    bool IsUsable() const { return surface_ && surface_->IsUsable(); }
    HDC DeviceContext() const { return surface_ ? surface_->DeviceContext() : nullptr; }
    int BitmapWidth() const { return surface_ ? surface_->Width() : 0; }
    int BitmapHeight() const { return surface_ ? surface_->Height() : 0; }
    bool IsGlobe() const { return options_.globe; }
    // Where the visible picture starts in the bitmap (the Mercator map's left border).
    int SourceX() const { return layout_ ? layout_->SourceX() : 0; }
    RECT PictureRect() const;
    UtcSeconds FrameTime() const { return frameTime_; }
    // The geometry and turn of the sphere the frame was drawn with, for mouse navigation and
    // hit testing; meaningful only when IsUsable().
    RasterGeometry Geometry() const { return frame_ ? frame_->geometry : RasterGeometry{}; }
    ViewRotation Rotation() const { return frame_ ? frame_->rotation : ViewRotation{}; }
    // The view centre drawn, also when the view follows the sun.
    ViewCentre DrawnCentre() const { return frame_ ? frame_->viewCentre : ViewCentre{}; }
    const std::optional<FrameLayout>& Layout() const { return layout_; }
    // The markers of this frame in client coordinates, later locations first; empty when no
    // markers were drawn. The main window's hover lookup searches it (MarkerAt).
    const MarkerHitList& MarkerHits() const { return frame_ ? frame_->markerHits : kNoMarkers; }
    // The labels of this frame, for the next frame to keep them where they are.
    const LabelPlacement& Labels() const { return frame_ ? frame_->labels : kNoLabels; }
    // Latitude and longitude (radians) of the Earth under a client point, in either projection;
    // nothing off the Earth.
    std::optional<LatLong> LatLongAt(POINT client) const;

    // The window region built for the globe without layered windows; the caller owns it.
    winui::UniqueRegion TakeWindowRegion() { return std::move(windowRegion_); }
    bool HasWindowRegion() const { return static_cast<bool>(windowRegion_); }

private:
    void Draw(const FrameScene& scene, const RenderEnvironment& environment, StageClock& clock);
    void BuildWindowRegion();

    static inline const MarkerHitList kNoMarkers{};
    static inline const LabelPlacement kNoLabels{};

    RenderOptions options_;
    UtcSeconds frameTime_ = 0;
    CSurfacePool* surfaces_ = nullptr;
    std::unique_ptr<GdiTextPainter> labelPainter_;
    std::optional<FrameLayout> layout_;
    std::unique_ptr<CDibSurface> surface_;
    std::optional<Frame> frame_;
    winui::UniqueRegion windowRegion_;
};

}  // namespace zs
