// Puts frames on the main window: every update replaces the frame renderer, gives the window the
// frame's shape (colour key, region or none), fits the window to the frame and repaints; painting
// copies the frame's bitmap. It owns the current frame and everything that belongs to showing it.
#pragma once

#include <windows.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "clock/civil_time.h"
#include "interaction/main_window_host_win.h"
#include "model/program_model.h"
#include "render/frame_renderer_win.h"
#include "render/worker_pool.h"
#include "settings/settings_record.h"
#include "winui/error_report.h"
#include "winui/handles.h"
#include "winui/system_library.h"

namespace zs {

class CFramePresenter {
public:
    using RendererFactory =
        std::function<std::unique_ptr<CFrameRenderer>(const FrameScene&, const RenderEnvironment&)>;

    // The presenter draws the program's state at its shown moment and asks the host to record the
    // window's place (XOffset, YOffset) whenever it fits the window to a frame.
    CFramePresenter(const ProgramModel& model, MainWindowHost& host);

    void Attach(HWND window) { window_ = window; }
    // Called at the start of every update (the information window goes away).
    void SetBeforeUpdate(std::function<void()> beforeUpdate) { beforeUpdate_ = std::move(beforeUpdate); }
    // Called once the first frame is fitted, before the window is first shown (it may move it).
    void SetBeforeFirstShow(std::function<void()> beforeFirstShow) { beforeFirstShow_ = std::move(beforeFirstShow); }
    // Called when a globe cannot be given its shape (no layered windows and no region): the
    // window decides what to show instead.
    void SetOnShapeFailed(std::function<void()> onShapeFailed) { onShapeFailed_ = std::move(onShapeFailed); }
    // For tests: where frames come from and where failures are told.
    void SetRendererFactory(RendererFactory factory) { rendererFactory_ = std::move(factory); }
    void SetErrorReporter(winui::ErrorReporter reporter) { reportError_ = std::move(reporter); }

    bool LayeredWindowsAvailable() const { return setLayeredWindowAttributes_ != nullptr; }

    // Rebuilds the frame and the window's shape and size. Nested calls (from messages dispatched
    // while an update runs) return at once. A numbered drawing error closes the program; any
    // other failure is reported once and the next update tries again.
    void Update(bool waitCursor);
    bool RecreateRenderer();
    void FitWindowToFrame();
    void Paint();

    // The frame on screen, or null before the first usable frame and after a failed update.
    const CFrameRenderer* Frame() const;
    bool IsUpdating() const { return updating_; }
    // True when the picture is out of date at now (the real clock): the moment shown at now is in
    // another minute than the frame's, or there is no frame because the last update failed.
    bool NeedsRedraw(UtcSeconds now) const;

    // The ring along the globe's rim where a drag resizes (null for the map).
    HRGN RimRegion() const { return rimRegion_.get(); }
    // The frame and menu around the map's picture: 2 frames wide; 2 frames, a menu and a caption
    // high, as wide as the system draws them on the window's monitor.
    SIZE FrameExtra() const;
    // Records where the window stands (XOffset, YOffset, an edit through the host), unless the
    // window has no rectangle (minimised by some shells). Whoever moves the window calls it.
    void RecordWindowPlace();
    // Translucent while the user moves the globe, so they see where it goes.
    void SetMoving(bool moving);

private:
    enum class Shape { Unknown, ColourKey, Plain };
    struct Fit {
        bool globe = false;
        RECT picture{};
        SIZE requested{};
        SIZE taken{};  // the size the window took, which the system may have limited
    };

    void Present();
    void WriteStageTimes();
    void ApplyFrameShape();
    void RebuildRimRegion(const RECT& picture);
    bool IsFittedTo(const Fit& wanted) const;
    SIZE WindowSize() const;
    void ReportFatalError(int number);
    void ReportUpdateFailure(const char* what);


    const ProgramModel& model_;
    MainWindowHost& host_;
    HWND window_ = nullptr;
    winui::SetLayeredWindowAttributesFunction setLayeredWindowAttributes_ = nullptr;
    std::function<void()> beforeUpdate_;
    std::function<void()> beforeFirstShow_;
    std::function<void()> onShapeFailed_;
    RendererFactory rendererFactory_;
    winui::ErrorReporter reportError_ = winui::ShowErrorBox;
    // Declared before the renderer: a frame gives its surface back when it is destroyed.
    CSurfacePool surfaces_;
    // The frame's threads, started at the first update and ended (joined) with the presenter.
    std::optional<WorkerPool> workers_;
    // When the last frame was started: the next one soon after takes the workers.
    std::optional<std::chrono::steady_clock::time_point> lastFrameStart_;
    std::unique_ptr<CFrameRenderer> renderer_;
    winui::UniqueRegion rimRegion_;
    // What the window was last given, so that an update of the same size and projection sets
    // neither again (each costs Wine a new window surface and a full repaint).
    Shape shape_ = Shape::Unknown;
    std::optional<Fit> fitted_;
    // Measuring the program: with ZS_STAGE_TIMES naming a file, each update that draws a frame
    // appends one line with the time of each of its stages (StageTimes::Line), once it is painted.
    std::wstring stageTimesFile_;
    std::optional<StageTimes> stageTimes_;
    bool updating_ = false;
    // After a numbered drawing error nothing more is drawn: the window is closing.
    bool closing_ = false;
    // One message for a run of failed updates, not one for every mouse move of a drag.
    bool failureReported_ = false;
    UtcSeconds failureTime_ = 0;
    // The window stays hidden until the first frame exists.
    bool firstFramePending_ = true;
};

}  // namespace zs
