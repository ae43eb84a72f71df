/*
 * Runs the information popup's life: Bind supplies the settings, locations, zones and clock, and
 * Create makes a hidden topmost tool popup owned by the main window. Hover and HoverPoint choose
 * what it tells and arm the one timer for 450 ms. OnTimer then tests the cursor against the
 * marker's rectangle, or against the owner's client area and the Earth test, and shows the window
 * beside the cursor. Showing it, through WM_SHOWWINDOW, re-arms the timer every 50 ms, and hiding
 * it stops the timer and forgets the selection. Refresh rebuilds the text and repaints only when
 * the text or the DPI changed, and OnPaint hands drawing to CInfoLook.
 */
#include "infowindow/info_window.h"

#include <algorithm>
#include <utility>

#include "timezones/location_text.h"
#include "timezones/zone_time.h"
#include "winui/dpi.h"
#include "winui/text.h"

namespace zs {
namespace {

constexpr wchar_t kClassName[] = L"ZonescapeInfoWindow";
constexpr UINT_PTR kTimerId = 1000;
constexpr UINT kWaitBeforeShowingMs = 450;
constexpr UINT kCheckWhileShownMs = 50;
// Offsets from the cursor's hot spot in 96-DPI pixels; Place grows them with look_'s DPI.
constexpr int kCursorOffsetX = 9;
constexpr int kCursorOffsetY = 18;

}  // namespace

CInfoWindow::CInfoWindow() = default;

void CInfoWindow::Bind(const SettingsRecord& settings, const CLocations& locations, const CTimeZones& zones,
                       MomentSource shownMoment) {
    settings_ = &settings;
    locations_ = &locations;
    zones_ = &zones;
    clock_ = std::move(shownMoment);
}

bool CInfoWindow::Create(HWND owner) {
    owner_ = owner;
    WNDCLASSEXW windowClass{};
    windowClass.style = CS_SAVEBITS | CS_HREDRAW | CS_VREDRAW;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    // A class outlives any one window, so its brush is the system's, not one of ours.
    windowClass.hbrBackground = ::GetSysColorBrush(COLOR_INFOBK);
    windowClass.lpszClassName = kClassName;
    RegisterWindowClass(windowClass);
    // Without WS_VISIBLE the popup starts hidden. WS_EX_TOOLWINDOW keeps it off the taskbar, and
    // the true size is set later by Place.
    return Window::Create(kClassName, L"", WS_POPUP, WS_EX_TOPMOST | WS_EX_TOOLWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                          CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr);
}

// Only real list positions pass; kPointIndex (-2) is set directly by HoverPoint, never through
// here.
bool CInfoWindow::SelectLocation(int index) {
    if (locations_ == nullptr || index < 0 || static_cast<std::size_t>(index) >= locations_->Locations.size()) {
        return false;
    }
    currentIndex_ = index;
    return true;
}

std::optional<ZoneClock> CInfoWindow::HereClock() const {
    if (!here_ || settings_ == nullptr) {
        return std::nullopt;
    }
    // Empty when no computer zone was given or nothing is bound yet, so the difference-from-here
    // line is left out.
    return ClockOfZone(*here_, settings_->CorrectForDST != 0);
}

std::vector<std::string> CInfoWindow::ComposeLines() const {
    // An empty fallback lets composing go on before zones are bound. Settings have no fallback:
    // callers must have checked settings_ and the index, as Refresh does.
    static const CTimeZones kNoZones;
    const CTimeZones& zones = zones_ != nullptr ? *zones_ : kNoZones;
    const UtcSeconds now = clock_();
    if (currentIndex_ == kPointIndex) {
        const ZoneAtPoint answer = ZoneAt(pointLatitude_, pointLongitude_);
        return PointLines(PointZoneOf(answer, pointLongitude_, zones, *settings_), pointLatitude_, pointLongitude_,
                          HereClock(), PlaceTextSettingsOf(*settings_), now);
    }
    const LocationRecord& location = locations_->Locations[static_cast<std::size_t>(currentIndex_)];
    return LocationLines(location, LocationClock(location, zones, *settings_), HereClock(),
                         PlaceTextSettingsOf(*settings_), now);
}

void CInfoWindow::Refresh() {
    const bool onLocation = locations_ != nullptr && currentIndex_ >= 0 &&
                            static_cast<std::size_t>(currentIndex_) < locations_->Locations.size();
    if (settings_ == nullptr || (!onLocation && currentIndex_ != kPointIndex)) {
        return;
    }
    // The second the text is composed for; OnTimer refreshes again only once clock_ gives another
    // value.
    textMoment_ = clock_();
    std::string text = JoinLines(ComposeLines());
    const bool changed = text != text_;
    text_ = std::move(text);
    // The font and sizes follow the DPI of the main window's monitor.
    const bool dpiChanged = look_.FollowDpi(winui::WindowDpi(owner_));
    if (!changed && !dpiChanged) {
        return;  // nothing to repaint: no flicker while the text stands
    }
    // size_ is only stored here; Place applies it when it next positions the window.
    size_ = look_.SizeFor(ShownInfoText(text_));
    if (Handle() != nullptr && changed) {
        // The window's own text is what it shows, for screen readers and tools that read windows.
        ::SetWindowTextW(Handle(), ShownInfoText(text_).c_str());
    }
    if (Handle() != nullptr) {
        ::InvalidateRect(Handle(), nullptr, TRUE);
        ::UpdateWindow(Handle());
    }
}

void CInfoWindow::Hover(const RECT& hot, int index) {
    // Hidden, waiting, and the same marker: the move only restarts the 450 ms wait.
    if (timerRunning_ && !IsVisible() && index == currentIndex_) {
        Arm(kWaitBeforeShowingMs);  // still on the same marker: the wait starts again
        return;
    }
    if (IsVisible() && index == currentIndex_) {
        Arm(kCheckWhileShownMs);
        return;
    }
    // A new marker: the old window goes, and the text and size are built now so Place has them
    // when the wait ends.
    Hide();
    hot_ = hot;
    SelectLocation(index);
    Refresh();
    Arm(kWaitBeforeShowingMs);
}

void CInfoWindow::HoverPoint(double latitude, double longitude) {
    const bool onPoint = currentIndex_ == kPointIndex;
    pointLatitude_ = latitude;
    pointLongitude_ = longitude;
    if (onPoint && timerRunning_ && !IsVisible()) {
        Arm(kWaitBeforeShowingMs);  // still moving: the wait starts again
        return;
    }
    if (onPoint && IsVisible()) {
        // Shown and still over the Earth: it follows the cursor; the text changes in place.
        Refresh();
        Place();
        Arm(kCheckWhileShownMs);
        return;
    }
    Hide();
    currentIndex_ = kPointIndex;
    // Emptied so the old location's text is never painted; OnTimer composes the point's text when
    // the mouse rests.
    text_.clear();
    Arm(kWaitBeforeShowingMs);
}

void CInfoWindow::Hide() {
    if (Handle() != nullptr && IsVisible()) {
        ::ShowWindow(Handle(), SW_HIDE);
    }
}

void CInfoWindow::Arm(UINT periodMs) {
    // One timer id only: any running period is dropped before the new one starts.
    Disarm();
    if (Handle() != nullptr && ::SetTimer(Handle(), kTimerId, periodMs, nullptr) != 0) {
        // Set only if SetTimer succeeded, so Disarm never kills a timer that was not made.
        timerRunning_ = true;
    }
}

void CInfoWindow::Disarm() {
    if (timerRunning_) {
        ::KillTimer(Handle(), kTimerId);
        timerRunning_ = false;
    }
}

// Right of and below the cursor, flipped where it would pass the primary screen's edge. E.g.
// screen 1920 wide, cursor x 1850, offset 9, width 200: 1859 + 200 > 1920, so x = 1659.
void CInfoWindow::Place() {
    const int screenWidth = ::GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = ::GetSystemMetrics(SM_CYSCREEN);
    POINT cursor{};
    ::GetCursorPos(&cursor);
    int x = cursor.x + look_.Scaled(kCursorOffsetX);
    if (x + size_.cx > screenWidth) {
        x -= size_.cx;
    }
    int y = cursor.y + look_.Scaled(kCursorOffsetY);
    if (y + size_.cy > screenHeight) {
        // Above the cursor with no offset, its bottom edge on the cursor's row.
        y = cursor.y - size_.cy;
    }
    ::SetWindowPos(Handle(), nullptr, x, y, size_.cx, size_.cy, SWP_NOACTIVATE | SWP_NOZORDER);
}

void CInfoWindow::OnTimer() {
    POINT cursor{};
    ::GetCursorPos(&cursor);
    ::ScreenToClient(owner_, &cursor);
    // Every timer tick ends here; only the shown-and-on-marker branch, or WM_SHOWWINDOW, starts
    // the next one.
    Disarm();
    // Edges included, as the marker hit test counts them. A point holds while the cursor is on the
    // Earth (without a test, while it is in the main window).
    RECT client{};
    ::GetClientRect(owner_, &client);
    // Half-open like a client rectangle, where the marker test below includes its right and bottom
    // edges.
    const bool inOwner = cursor.x >= client.left && cursor.x < client.right && cursor.y >= client.top &&
                         cursor.y < client.bottom;
    const bool onMarker =
        currentIndex_ == kPointIndex
            ? inOwner && (!onEarth_ || onEarth_(cursor))
            : cursor.x >= hot_.left && cursor.x <= hot_.right && cursor.y >= hot_.top && cursor.y <= hot_.bottom;
    if (IsVisible()) {
        if (onMarker) {
            if (clock_() != textMoment_) {
                Refresh();
            }
            Arm(kCheckWhileShownMs);
        } else {
            Hide();
        }
    } else if (onMarker) {
        if (currentIndex_ == kPointIndex) {
            Refresh();  // the point's text is composed only once the mouse rests
        }
        Place();
        ::ShowWindow(Handle(), SW_SHOWNA);
    }
}

void CInfoWindow::OnPaint() {
    const winui::PaintDc paint(Handle());
    RECT client{};
    ::GetClientRect(Handle(), &client);
    look_.Paint(paint.get(), client, ShownInfoText(text_));
}

LRESULT CInfoWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_TIMER:
            if (wParam == kTimerId) {
                OnTimer();
            }
            // The tick still reaches default processing after OnTimer.
            return DefaultProcessing(message, wParam, lParam);
        case WM_PAINT:
            OnPaint();
            return 0;
        case WM_SHOWWINDOW: {
            const LRESULT result = DefaultProcessing(message, wParam, lParam);
            if (wParam != 0) {
                Arm(kCheckWhileShownMs);
            } else {
                Disarm();
                // Forgetting the index makes the next Hover, even on the same marker, take the
                // full path: select, compose and wait again.
                currentIndex_ = -1;
            }
            return result;
        }
        default:
            return DefaultProcessing(message, wParam, lParam);
    }
}

}  // namespace zs
