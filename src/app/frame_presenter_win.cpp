#include "app/frame_presenter_win.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <new>
#include <string>

#include "geo/error.h"
#include "render/palette.h"
#include "scene/scene_builder.h"
#include "winui/dpi.h"
#include "winui/text.h"

namespace zs {
namespace {

constexpr BYTE kMovingAlpha = 100;

// The minute of a UTC time: the picture is redrawn when it changes.
std::int64_t MinuteOf(UtcSeconds t) {
    return t >= 0 ? t / 60 : (t - 59) / 60;
}

// The text of an environment variable used for measuring the program; empty when unset or longer
// than a path.
std::wstring EnvironmentText(const wchar_t* name) {
    wchar_t text[MAX_PATH];
    const DWORD length = ::GetEnvironmentVariableW(name, text, MAX_PATH);
    return length > 0 && length < MAX_PATH ? std::wstring(text, length) : std::wstring();
}

// Frames closer together than this are a user at work (turning, resizing), not a single change.
constexpr auto kQuickSuccession = std::chrono::seconds(1);

// Measuring the program: ZS_FRAME_THREADS=N (1 to 8) draws the frames on up to N threads instead
// of one per core (a small frame takes fewer either way), so that one build can be timed both ways.
int FrameThreads() {
    const int threads = _wtoi(EnvironmentText(L"ZS_FRAME_THREADS").c_str());
    return threads >= 1 && threads <= WorkerPool::kMaxThreads ? threads : WorkerPool::ThreadsForThisMachine();
}

std::unique_ptr<CFrameRenderer> MakeRenderer(const FrameScene& scene, const RenderEnvironment& environment) {
    return std::make_unique<CFrameRenderer>(scene, environment);
}

}  // namespace

CFramePresenter::CFramePresenter(const ProgramModel& model, MainWindowHost& host)
    : model_(model),
      host_(host),
      rendererFactory_(MakeRenderer),
      stageTimesFile_(EnvironmentText(L"ZS_STAGE_TIMES")) {
    setLayeredWindowAttributes_ = winui::LayeredWindowAttributes();
}

const CFrameRenderer* CFramePresenter::Frame() const {
    return renderer_ && renderer_->IsUsable() ? renderer_.get() : nullptr;
}

bool CFramePresenter::NeedsRedraw(UtcSeconds now) const {
    if (closing_ || window_ == nullptr) {
        return false;
    }
    if (renderer_) {
        // The frame shows the moment the user stepped to, which runs on with the clock.
        return MinuteOf(model_.Moment().At(now)) != MinuteOf(renderer_->FrameTime());
    }
    // After a failed update, try again once a minute.
    return failureReported_ && MinuteOf(now) != MinuteOf(failureTime_);
}

void CFramePresenter::Update(bool waitCursor) {
    if (updating_ || closing_) {
        return;
    }
    const winui::ScopedFlag updating(updating_);
    if (beforeUpdate_) {
        beforeUpdate_();
    }
    const winui::ScopedCursor cursor(waitCursor ? ::LoadCursorW(nullptr, IDC_WAIT) : nullptr);
    if (stageTimes_) {
        WriteStageTimes();  // an update that was never painted
    }
    if (!stageTimesFile_.empty()) {
        stageTimes_.emplace();
    }
    try {
        Present();
        failureReported_ = false;
    } catch (const CZonescapeException& error) {
        closing_ = true;
        ReportFatalError(error.Number());
    } catch (const std::bad_alloc&) {
        renderer_.reset();
        ReportUpdateFailure("there is not enough memory");
    } catch (const std::exception& error) {
        renderer_.reset();
        ReportUpdateFailure(error.what());
    }
    if (Frame() == nullptr) {
        stageTimes_.reset();  // no frame, nothing measured
    }
}

void CFramePresenter::WriteStageTimes() {
    std::ofstream(stageTimesFile_.c_str(), std::ios::app) << stageTimes_->Line() << '\n';
    stageTimes_.reset();
}

void CFramePresenter::Present() {
    if (!RecreateRenderer()) {
        return;
    }
    StageClock clock(stageTimes_ ? &*stageTimes_ : nullptr);
    ApplyFrameShape();
    clock.Mark("shape");
    // Sized before it is first shown, so it appears already shaped at its place.
    FitWindowToFrame();
    clock.Mark("fit");
    if (firstFramePending_) {
        if (beforeFirstShow_) {
            beforeFirstShow_();
        }
        ::ShowWindow(window_, SW_SHOW);
        firstFramePending_ = false;
        // Paint at once: Wine presents a colour-keyed window only once it is painted after being
        // shown.
        ::InvalidateRect(window_, nullptr, FALSE);
        ::UpdateWindow(window_);
    }
}

bool CFramePresenter::RecreateRenderer() {
    // Labels stay where they were while there is room, so they do not jump while the user turns
    // the globe: the new frame starts from the old one's placement.
    const LabelPlacement previousLabels = renderer_ ? renderer_->Labels() : LabelPlacement{};
    renderer_.reset();
    if (!workers_) {
        workers_.emplace(FrameThreads());
    }
    // A frame after a pause (the minute's redraw, a single change) is drawn by this thread alone:
    // nobody is waiting for it, and waking the workers for it would be most of the idle program's
    // wake-ups. Frames in quick succession (turning the globe, resizing) take every worker.
    const auto start = std::chrono::steady_clock::now();
    const bool quickSuccession = lastFrameStart_ && start - *lastFrameStart_ < kQuickSuccession;
    lastFrameStart_ = start;
    const PartsInUse parts(&*workers_, quickSuccession ? workers_->Threads() : 1);
    RenderEnvironment environment{::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN),
                                  LayeredWindowsAvailable(), &surfaces_, stageTimes_ ? &*stageTimes_ : nullptr};
    environment.workers = &*workers_;
    environment.dpi = winui::WindowDpi(window_);
    environment.systemDpi = winui::SystemDpi();
    environment.previousLabels = previousLabels;
    const UtcSeconds now = model_.Now();
    environment.momentSign = model_.Moment().SignText(now);
    renderer_ = rendererFactory_(
        BuildScene(model_.Settings(), model_.Locations().Locations, &model_.Zones(), model_.Moment().At(now)), environment);
    return Frame() != nullptr;
}

void CFramePresenter::ApplyFrameShape() {
    const bool globe = model_.Settings().IsGlobe();
    if (LayeredWindowsAvailable()) {
        const Shape wanted = globe ? Shape::ColourKey : Shape::Plain;
        if (shape_ == wanted) {
            return;
        }
        const LONG_PTR exStyle = ::GetWindowLongPtrW(window_, GWL_EXSTYLE);
        if (globe) {
            ::SetWindowLongPtrW(window_, GWL_EXSTYLE, exStyle | WS_EX_LAYERED);
            setLayeredWindowAttributes_(window_, kBackgroundKey, 0, LWA_COLORKEY);
        } else {
            ::SetWindowLongPtrW(window_, GWL_EXSTYLE, exStyle & ~static_cast<LONG_PTR>(WS_EX_LAYERED));
        }
        shape_ = wanted;
        return;
    }
    // Without layered windows the region follows the labels, so it is set with every frame.
    if (!globe) {
        ::SetWindowRgn(window_, nullptr, TRUE);
        return;
    }
    if (renderer_->HasWindowRegion()) {
        // The window owns the region from here on.
        ::SetWindowRgn(window_, renderer_->TakeWindowRegion().release(), TRUE);
        return;
    }
    if (onShapeFailed_) {
        onShapeFailed_();
    }
}

SIZE CFramePresenter::FrameExtra() const {
    const int dpi = winui::WindowDpi(window_);
    return SIZE{2 * winui::SystemMetricForDpi(SM_CXFRAME, dpi),
                2 * winui::SystemMetricForDpi(SM_CYFRAME, dpi) + winui::SystemMetricForDpi(SM_CYMENU, dpi) +
                    winui::SystemMetricForDpi(SM_CYCAPTION, dpi)};
}

void CFramePresenter::FitWindowToFrame() {
    const CFrameRenderer* frame = Frame();
    if (frame == nullptr) {
        return;
    }
    const bool globe = model_.Settings().IsGlobe();
    const RECT picture = frame->PictureRect();
    const SIZE extra = globe ? SIZE{} : FrameExtra();
    const SIZE size = globe ? SIZE{frame->BitmapWidth(), frame->BitmapHeight()}
                            : SIZE{extra.cx + (picture.right - picture.left), extra.cy + (picture.bottom - picture.top)};
    const Fit wanted{globe, picture, size, size};
    if (!IsFittedTo(wanted)) {
        RebuildRimRegion(picture);
        // The non-client area differs between the globe and the map, so it is recomputed too.
        ::SetWindowPos(window_, nullptr, 0, 0, size.cx, size.cy,
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        // The size the window took: the system keeps a map taller than the screen to the screen.
        fitted_ = Fit{globe, picture, size, WindowSize()};
    }
    ::InvalidateRect(window_, nullptr, FALSE);
    RecordWindowPlace();
}

SIZE CFramePresenter::WindowSize() const {
    RECT window{};
    ::GetWindowRect(window_, &window);
    return SIZE{window.right - window.left, window.bottom - window.top};
}

bool CFramePresenter::IsFittedTo(const Fit& wanted) const {
    if (!fitted_ || fitted_->globe != wanted.globe || !::EqualRect(&fitted_->picture, &wanted.picture) ||
        fitted_->requested.cx != wanted.requested.cx || fitted_->requested.cy != wanted.requested.cy) {
        return false;
    }
    // The window may have been sized since (maximised, restored): then it is fitted again.
    const SIZE now = WindowSize();
    return now.cx == fitted_->taken.cx && now.cy == fitted_->taken.cy;
}

void CFramePresenter::RebuildRimRegion(const RECT& picture) {
    rimRegion_.reset();
    if (!model_.Settings().IsGlobe()) {
        return;
    }
    const int rim = winui::SystemMetricForDpi(SM_CXFRAME, winui::WindowDpi(window_));
    winui::UniqueRegion outer(::CreateEllipticRgn(picture.left, picture.top, picture.right, picture.bottom));
    const winui::UniqueRegion inner(
        ::CreateEllipticRgn(picture.left + rim, picture.top + rim, picture.right - rim, picture.bottom - rim));
    if (outer && inner) {
        ::CombineRgn(outer.get(), outer.get(), inner.get(), RGN_DIFF);
        rimRegion_ = std::move(outer);
    }
}

void CFramePresenter::RecordWindowPlace() {
    RECT window{};
    ::GetWindowRect(window_, &window);
    if (window.left != 0 || window.top != 0 || window.right != 0 || window.bottom != 0) {
        host_.Apply(edits::PlaceWindow{window.left, window.top});
    }
}

void CFramePresenter::Paint() {
    const winui::PaintDc paint(window_);
    const CFrameRenderer* frame = Frame();
    if (frame == nullptr) {
        // No picture after a failed update: a plain window until the next one succeeds.
        RECT client{};
        ::GetClientRect(window_, &client);
        ::FillRect(paint.get(), &client, ::GetSysColorBrush(COLOR_WINDOW));
        return;
    }
    StageClock clock(stageTimes_ ? &*stageTimes_ : nullptr);
    // Only the part asked for: a closed menu or information window uncovers a little of the picture.
    const RECT& area = paint.Area();
    ::BitBlt(paint.get(), area.left, area.top, area.right - area.left, area.bottom - area.top, frame->DeviceContext(),
             frame->SourceX() + area.left, area.top, SRCCOPY);
    if (stageTimes_) {
        ::GdiFlush();
        clock.Mark("paint");
        WriteStageTimes();
    }
}

void CFramePresenter::SetMoving(bool moving) {
    if (LayeredWindowsAvailable() && model_.Settings().IsGlobe()) {
        setLayeredWindowAttributes_(window_, kBackgroundKey, moving ? kMovingAlpha : 0,
                                    moving ? LWA_COLORKEY | LWA_ALPHA : LWA_COLORKEY);
    }
}

void CFramePresenter::ReportFatalError(int number) {
    char text[96];
    std::snprintf(text, sizeof text, "Exception: Number (%d)\nZonescape will terminate!", number);
    ::SetCursor(::LoadCursorW(nullptr, IDC_ARROW));
    reportError_(window_, winui::WideFromCp1252(text), L"Fatal Error");
    ::PostMessageW(window_, WM_CLOSE, 0, 0);
}

void CFramePresenter::ReportUpdateFailure(const char* what) {
    failureTime_ = model_.Now();
    if (failureReported_) {
        return;
    }
    failureReported_ = true;
    const std::string text = std::string("Zonescape could not draw the Earth: ") + what +
                             ".\nIt will try again at the next update.";
    reportError_(window_, winui::WideFromCp1252(text), L"Error");
}

}  // namespace zs
