#include "app/zonescape_window.h"

#include <shellapi.h>
#include <windowsx.h>

#include <cstdio>
#include <string>

#include "about/about_dialog.h"
#include "app/help.h"
#include "app/marker_hit_test.h"
#include "app/single_instance.h"
#include "geo/error.h"
#include "interaction/navigation.h"
#include "interaction/popup_menu_win.h"
#include "resources/resource.h"
#include "timezones/data_files.h"
#include "winui/module_path.h"
#include "winui/text.h"

namespace zs {
namespace {

constexpr UINT_PTR kUpdateTimer = 2;
constexpr UINT kUpdateTimerPeriodMs = 1000;
constexpr UINT kNotificationIconId = 128;
constexpr int kDragButtonHeld = 1;
constexpr int kDragTurn = 4;
constexpr BYTE kMovingAlpha = 100;
constexpr std::size_t kCursorArrow = 0;
constexpr std::size_t kCursorSizeAll = 1;

bool IsGlobe(const SettingsRecord& settings) {
    return settings.Projection != 0;
}

void ShowError(HWND owner, std::string_view text) {
    ::MessageBoxW(owner, winui::WideFromCp1252(text).c_str(), L"Error", MB_OK | MB_ICONERROR);
}

// The minute of a UTC time: the picture is redrawn when it changes.
std::int64_t MinuteOf(UtcSeconds t) {
    return t >= 0 ? t / 60 : (t - 59) / 60;
}

}  // namespace

CZonescapeWindow::CZonescapeWindow(ProgramPaths paths) : paths_(std::move(paths)) {
    settings_.LoadSettings(paths_.settingsFile);
    setLayeredWindowAttributes_ =
        winui::LookUpFunction<SetLayeredWindowAttributesFunction>(L"user32.dll", "SetLayeredWindowAttributes");
    accelerators_ = ::LoadAcceleratorsW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_MAINFRAME));
}

CZonescapeWindow::~CZonescapeWindow() {
    SaveState();
    Destroy();
}

bool CZonescapeWindow::RegisterClass(HINSTANCE instance) {
    WNDCLASSEXW windowClass{};
    windowClass.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    windowClass.hInstance = instance;
    windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = nullptr;  // the window paints everything itself
    windowClass.hIcon = ::LoadIconW(instance, MAKEINTRESOURCEW(IDR_MAINFRAME));
    windowClass.lpszClassName = kMainWindowClass;
    return RegisterWindowClass(windowClass);
}

bool CZonescapeWindow::CreateHidden() {
    const HINSTANCE instance = ::GetModuleHandleW(nullptr);
    // The hidden owner keeps the main window off the taskbar unless it asks to be there.
    owner_.CreateHidden(instance);
    if (!Create(kMainWindowClass, kMainWindowCaption, WS_OVERLAPPEDWINDOW, 0, 0, 0, 0, 0,
                owner_.Exists() ? owner_.Handle() : nullptr, nullptr)) {
        return false;
    }
    owner_.SetMainWindow(Handle());
    ::ShowWindow(Handle(), SW_HIDE);
    ::UpdateWindow(Handle());
    menu_.reset(::LoadMenuW(instance, MAKEINTRESOURCEW(IDR_MAINFRAME)));
    ::SetMenu(Handle(), menu_.get());
    return true;
}

bool CZonescapeWindow::TranslateAccelerators(MSG& message) const {
    if (accelerators_ == nullptr || Handle() == nullptr) {
        return false;
    }
    if (message.hwnd != Handle() && !::IsChild(Handle(), message.hwnd)) {
        return false;
    }
    return ::TranslateAcceleratorW(Handle(), accelerators_, &message) != 0;
}

LRESULT CZonescapeWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            return OnCreate();
        case WM_DESTROY:
            OnDestroy();
            return 0;
        case WM_PAINT:
            OnPaint();
            return 0;
        case WM_ERASEBKGND:
            return 1;  // painting covers everything; erasing would only flicker
        case WM_TIMER:
            OnTimer(wParam);
            return DefaultProcessing(message, wParam, lParam);
        case WM_SYSCOMMAND:
            OnSysCommand(wParam, lParam);
            return 0;
        case WM_NCCALCSIZE:
            // The globe has no non-client area: the whole window is the picture.
            return IsGlobe(settings_) ? 0 : DefaultProcessing(message, wParam, lParam);
        case WM_NCACTIVATE:
            return IsGlobe(settings_) ? TRUE : DefaultProcessing(message, wParam, lParam);
        case WM_DISPLAYCHANGE:
        case WM_SETTINGCHANGE:
            UpdateDisplay(true);
            return 0;
        case kFullUpdateMessage:
            UpdateDisplay(true);
            ApplyWindowLevel();
            return 0;
        case kFitWindowMessage:
            FitWindowToFrame();
            return 1;
        case WM_ENDSESSION:
            if (wParam != 0) {
                SaveState();
            }
            return DefaultProcessing(message, wParam, lParam);
        case WM_WINDOWPOSCHANGING: {
            const LRESULT result = DefaultProcessing(message, wParam, lParam);
            auto* position = reinterpret_cast<WINDOWPOS*>(lParam);
            // At the bottom level, a request to go behind another window sends it to the bottom.
            if (settings_.WindowLevel == static_cast<int>(WindowLevel::AlwaysOnBottom) &&
                ::IsWindow(position->hwndInsertAfter) && (position->flags & (SWP_NOSIZE | SWP_NOMOVE)) != 0) {
                position->hwndInsertAfter = HWND_BOTTOM;
            }
            return result;
        }
        case WM_LBUTTONDOWN:
            OnLeftButtonDown(wParam, lParam);
            return DefaultProcessing(message, wParam, lParam);
        case WM_LBUTTONUP:
            OnLeftButtonUp();
            return DefaultProcessing(message, wParam, lParam);
        case WM_MOUSEMOVE:
            OnMouseMove(lParam);
            return DefaultProcessing(message, wParam, lParam);
        case WM_RBUTTONDOWN:
            infoWindow_.Hide();
            return DefaultProcessing(message, wParam, lParam);
        case WM_RBUTTONUP:
            OnRightButtonUp(wParam);
            return DefaultProcessing(message, wParam, lParam);
        case WM_MOUSEWHEEL:
            OnMouseWheel(wParam);
            return DefaultProcessing(message, wParam, lParam);
        case WM_INITMENUPOPUP: {
            const LRESULT result = DefaultProcessing(message, wParam, lParam);
            if (HIWORD(lParam) == 0 && reinterpret_cast<HMENU>(wParam) == ::GetSubMenu(menu_.get(), 0)) {
                PrepareMenu(menu_.get(), settings_);
            }
            return result;
        }
        case kNotifyIconMessage:
            OnNotifyIcon(static_cast<UINT>(lParam));
            return 0;
        case WM_HELP:
            ShowHelpContents(Handle(), paths_.helpFile);
            return TRUE;
        case WM_COMMAND:
            if (OnCommand(LOWORD(wParam))) {
                return 0;
            }
            return DefaultProcessing(message, wParam, lParam);
        default:
            return DefaultProcessing(message, wParam, lParam);
    }
}

LRESULT CZonescapeWindow::OnCreate() {
    settings_.LoadSettings(paths_.settingsFile);
    if (setLayeredWindowAttributes_ == nullptr) {
        settings_.DisplayEarthShadow = 0;
    }
    LoadDataFiles();
    ::SetWindowPos(Handle(), nullptr, settings_.XOffset, settings_.YOffset, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE);
    cursors_ = {::LoadCursorW(nullptr, IDC_ARROW),  ::LoadCursorW(nullptr, IDC_SIZEALL),
                ::LoadCursorW(nullptr, IDC_SIZENS), ::LoadCursorW(nullptr, IDC_SIZENWSE),
                ::LoadCursorW(nullptr, IDC_SIZENESW), ::LoadCursorW(nullptr, IDC_SIZEWE)};
    AddNotificationIcon();
    infoWindow_.Bind(&settings_, &locations_, &timeZones_);
    infoWindow_.Create(Handle());
    // The first update runs once the message loop starts.
    ::PostMessageW(Handle(), kFullUpdateMessage, 0, 0);
    timerId_ = ::SetTimer(Handle(), kUpdateTimer, kUpdateTimerPeriodMs, nullptr);
    return 0;
}

void CZonescapeWindow::LoadDataFiles() {
    if (!LoadTimeZones(paths_.dataDirectory, timeZones_)) {
        ShowError(Handle(), kTimeZoneLoadFailedText);
    }
    locationsLoaded_ = LoadLocations(paths_.dataDirectory, locations_);
    if (!locationsLoaded_) {
        ShowError(Handle(), kLocationLoadFailedText);
    }
}

void CZonescapeWindow::OnDestroy() {
    RemoveNotificationIcon();
    if (timerId_ != 0) {
        ::KillTimer(Handle(), timerId_);
        timerId_ = 0;
    }
    ::PostQuitMessage(0);
}

void CZonescapeWindow::SaveState() const {
    settings_.SaveSettings(paths_.settingsFile);
    // A list that never loaded holds nothing of the user's; writing it would hide the installed
    // list behind an empty one.
    if (locationsLoaded_) {
        SaveLocations(paths_.dataDirectory, locations_);
    }
}

void CZonescapeWindow::UpdateDisplay(bool waitCursor) {
    if (::IsIconic(Handle()) && dragState_ != 0) {
        return;
    }
    frameExtraWidth_ = 2 * ::GetSystemMetrics(SM_CXFRAME);
    frameExtraHeight_ =
        2 * ::GetSystemMetrics(SM_CYFRAME) + ::GetSystemMetrics(SM_CYMENU) + ::GetSystemMetrics(SM_CYCAPTION);
    if (updateInProgress_) {
        return;
    }
    updateInProgress_ = true;
    infoWindow_.Hide();
    HCURSOR previousCursor = nullptr;
    if (waitCursor) {
        previousCursor = ::SetCursor(::LoadCursorW(nullptr, IDC_WAIT));
    }
    try {
        if (RecreateRenderer()) {
            ApplyFrameShape();
            // Sized before it is first shown, so it appears already shaped at its place.
            FitWindowToFrame();
            if (firstFramePending_) {
                ::ShowWindow(Handle(), SW_SHOW);
                firstFramePending_ = false;
                // Paint at once: Wine presents a colour-keyed window only once it is painted
                // after being shown.
                ::InvalidateRect(Handle(), nullptr, FALSE);
                ::UpdateWindow(Handle());
            }
        }
    } catch (const CZonescapeException& error) {
        // The update mark stays set: nothing more is drawn before the window closes.
        ReportFatalError(error.Number());
        return;
    }
    updateInProgress_ = false;
    if (waitCursor) {
        ::SetCursor(previousCursor);
    }
}

void CZonescapeWindow::ApplyFrameShape() {
    const bool globe = IsGlobe(settings_);
    if (setLayeredWindowAttributes_ != nullptr) {
        const LONG_PTR exStyle = ::GetWindowLongPtrW(Handle(), GWL_EXSTYLE);
        if (globe) {
            ::SetWindowLongPtrW(Handle(), GWL_EXSTYLE, exStyle | WS_EX_LAYERED);
            setLayeredWindowAttributes_(Handle(), kBackgroundKey, 0, LWA_COLORKEY);
        } else {
            ::SetWindowLongPtrW(Handle(), GWL_EXSTYLE, exStyle & ~static_cast<LONG_PTR>(WS_EX_LAYERED));
        }
        return;
    }
    if (!globe) {
        ::SetWindowRgn(Handle(), nullptr, TRUE);
        return;
    }
    if (renderer_->HasWindowRegion()) {
        // The window owns the region from here on.
        ::SetWindowRgn(Handle(), renderer_->TakeWindowRegion().release(), TRUE);
        return;
    }
    ShowError(Handle(), "Fail to create Window region!\nReverting to Mercator Projection");
    settings_.Projection = 0;
    ::PostMessageW(Handle(), kFullUpdateMessage, 0, 0);
}

void CZonescapeWindow::ReportFatalError(int number) {
    char text[96];
    std::snprintf(text, sizeof text, "Exception: Number (%d)\nZonescape will terminate!", number);
    ::SetCursor(::LoadCursorW(nullptr, IDC_ARROW));
    ::MessageBoxW(Handle(), winui::WideFromCp1252(text).c_str(), L"Fatal Error", MB_OK | MB_ICONERROR);
    ::PostMessageW(Handle(), WM_CLOSE, 0, 0);
}

bool CZonescapeWindow::RecreateRenderer() {
    renderer_.reset();
    const RenderEnvironment environment{::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN),
                                        setLayeredWindowAttributes_ != nullptr, locations_.Locations, &timeZones_};
    renderer_ = std::make_unique<CFrameRenderer>(settings_, environment);
    return renderer_->IsUsable();
}

void CZonescapeWindow::FitWindowToFrame() {
    if (!renderer_ || !renderer_->IsUsable()) {
        return;
    }
    const RECT picture = renderer_->PictureRect();
    rimRegion_.reset();
    if (IsGlobe(settings_)) {
        const int rim = ::GetSystemMetrics(SM_CXFRAME);
        winui::UniqueRegion outer(::CreateEllipticRgn(picture.left, picture.top, picture.right, picture.bottom));
        const winui::UniqueRegion inner(
            ::CreateEllipticRgn(picture.left + rim, picture.top + rim, picture.right - rim, picture.bottom - rim));
        if (outer && inner) {
            ::CombineRgn(outer.get(), outer.get(), inner.get(), RGN_DIFF);
            rimRegion_ = std::move(outer);
        }
    }
    const int width = IsGlobe(settings_) ? renderer_->BitmapWidth()
                                         : frameExtraWidth_ + (picture.right - picture.left);
    const int height = IsGlobe(settings_) ? renderer_->BitmapHeight()
                                          : frameExtraHeight_ + (picture.bottom - picture.top);
    // The non-client area differs between the globe and the map, so it is recomputed too.
    ::SetWindowPos(Handle(), nullptr, 0, 0, width, height,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    ::InvalidateRect(Handle(), nullptr, FALSE);
    RecordWindowPosition();
}

void CZonescapeWindow::OnPaint() {
    if (::IsIconic(Handle())) {
        DefaultProcessing(WM_PAINT, 0, 0);
        return;
    }
    const winui::PaintDc paint(Handle());
    if (renderer_ && renderer_->IsUsable()) {
        ::BitBlt(paint.get(), 0, 0, renderer_->BitmapWidth(), renderer_->BitmapHeight(), renderer_->DeviceContext(),
                 renderer_->SourceX(), 0, SRCCOPY);
    }
}

void CZonescapeWindow::OnTimer(UINT_PTR id) {
    if (id != timerId_) {
        return;
    }
    if (infoWindow_.IsVisible() && !settingsSheetOpen_) {
        infoWindow_.Refresh();  // the time in it advances
    }
    if (!settingsSheetOpen_ && renderer_ && MinuteOf(CurrentUtc()) != MinuteOf(renderer_->FrameTime())) {
        UpdateDisplay(true);
    }
}

void CZonescapeWindow::OnSysCommand(WPARAM id, LPARAM lParam) {
    DefaultProcessing(WM_SYSCOMMAND, id, lParam);
    const WPARAM command = id & 0xFFF0;
    if (command == SC_MAXIMIZE) {
        savedMagnification_ = settings_.Magnification;
        settings_.Magnification = 100.0;
        UpdateDisplay(true);
    } else if (command == SC_RESTORE && savedMagnification_ > 0.0) {
        settings_.Magnification = savedMagnification_;
        UpdateDisplay(true);
    }
}

bool CZonescapeWindow::OnCommand(UINT id) {
    switch (id) {
        case ID_APP_EXIT:
            ::PostMessageW(Handle(), WM_CLOSE, 0, 0);
            return true;
        case ID_UPDATE_NOW:
            UpdateDisplay(true);
            return true;
        case ID_SETTINGS:
            // Bring the program forward; the settings sheet opens here once it exists.
            if (::IsIconic(Handle())) {
                ::ShowWindow(Handle(), SW_RESTORE);
            }
            return true;
        case ID_APP_ABOUT: {
            CAboutDialog about(locations_, timeZones_);
            about.DoModal(Handle());
            return true;
        }
        case ID_HELP_TOPICS:
        case ID_HELP:
            ShowHelpContents(Handle(), paths_.helpFile);
            return true;
        case ID_VIEW_FROM:
            ToggleFlag(settings_.ViewFrom);
            UpdateDisplay(true);
            return true;
        case ID_VIEW_TYPE:
            ToggleFlag(settings_.Projection);
            UpdateDisplay(true);
            return true;
        case ID_MAGNIFY_UP:
        case ID_MAGNIFY_DOWN:
            if (renderer_ && ChangeMagnification(settings_, id == ID_MAGNIFY_UP ? kMagnificationStep
                                                                                 : -kMagnificationStep)) {
                UpdateDisplay(true);
            }
            return true;
        case ID_LATITUDE_UP:
        case ID_LATITUDE_DOWN:
        case ID_LONGITUDE_LEFT:
        case ID_LONGITUDE_RIGHT:
            NudgeFromKey(id);
            return true;
        case ID_TOGGLE_24_HOUR:
            settings_.TimeFormat ^= 1;
            UpdateDisplay(true);
            return true;
        case ID_LEVEL_TOP:
        case ID_LEVEL_BOTTOM:
        case ID_LEVEL_NORMAL:
            settings_.WindowLevel = static_cast<std::int32_t>(id - ID_LEVEL_TOP);
            ApplyWindowLevel();
            return true;
        default:
            if (std::int32_t* flag = DisplayFlagOf(id)) {
                ToggleFlag(*flag);
                UpdateDisplay(true);
                return true;
            }
            return false;
    }
}

std::int32_t* CZonescapeWindow::DisplayFlagOf(UINT id) {
    switch (id) {
        case ID_TOGGLE_NAMES: return &settings_.DisplayLocations;
        case ID_TOGGLE_MARKERS: return &settings_.DisplayMarkers;
        case ID_TOGGLE_SHADING: return &settings_.UseShading;
        case ID_TOGGLE_SHADOW: return &settings_.DisplayEarthShadow;
        case ID_TOGGLE_DATE_LINE: return &settings_.DisplayDateLine;
        case ID_TOGGLE_ZONES_SEA: return &settings_.DisplayTimeZonesSea;
        case ID_TOGGLE_ZONES_LAND: return &settings_.DisplayTimeZonesLand;
        case ID_TOGGLE_EQUATOR: return &settings_.DisplayEquator;
        default: return nullptr;
    }
}

void CZonescapeWindow::NudgeFromKey(UINT id) {
    if (!renderer_) {
        return;
    }
    const SettingsRecord& drawn = renderer_->Settings();
    const double latitudeStep = id == ID_LATITUDE_UP ? kNudgeDegrees : id == ID_LATITUDE_DOWN ? -kNudgeDegrees : 0.0;
    const double longitudeStep =
        id == ID_LONGITUDE_RIGHT ? kNudgeDegrees : id == ID_LONGITUDE_LEFT ? -kNudgeDegrees : 0.0;
    NudgeView(settings_, ViewCentre{drawn.Latitude, drawn.Longitude}, latitudeStep, longitudeStep);
    UpdateDisplay(true);
}

void CZonescapeWindow::OnLeftButtonDown(WPARAM keys, LPARAM point) {
    if ((dragState_ & kDragButtonHeld) != 0) {
        return;
    }
    dragState_ = kDragButtonHeld;
    pressPoint_ = POINT{GET_X_LPARAM(point), GET_Y_LPARAM(point)};
    infoWindow_.Hide();
    ::SetCapture(Handle());
    if ((keys & MK_CONTROL) != 0 && (keys & MK_SHIFT) == 0) {
        // Ctrl on the disc turns the globe; anywhere else it moves the window, plainly.
        if (IsGlobe(settings_) && renderer_ && renderer_->IsUsable() &&
            ScreenToLatLong(pressPoint_.x, pressPoint_.y, renderer_->Geometry(), renderer_->Rotation())) {
            dragState_ |= kDragTurn;
            if (settings_.ViewFrom == 1) {
                settings_.Latitude = renderer_->ViewLatitude();
                settings_.Longitude = renderer_->ViewLongitude();
                settings_.ViewFrom = 0;
            }
            grabPoint_ = pressPoint_;
        }
        return;
    }
    if (setLayeredWindowAttributes_ != nullptr && IsGlobe(settings_)) {
        // Translucent while it moves, so the user sees where it goes.
        setLayeredWindowAttributes_(Handle(), kBackgroundKey, kMovingAlpha, LWA_COLORKEY | LWA_ALPHA);
    }
    ::SetCursor(cursors_[kCursorSizeAll]);
}

void CZonescapeWindow::OnMouseMove(LPARAM point) {
    if (dragState_ == 0) {
        HoverAt(POINT{GET_X_LPARAM(point), GET_Y_LPARAM(point)});
        return;
    }
    infoWindow_.Hide();
    if ((dragState_ & kDragTurn) != 0) {
        TurnToCursor(POINT{GET_X_LPARAM(point), GET_Y_LPARAM(point)});
        return;
    }
    if (dragState_ != kDragButtonHeld) {
        return;
    }
    // A burst of moves is handled once: the window jumps to the latest position.
    MSG queued{};
    if (::PeekMessageW(&queued, Handle(), WM_MOUSEMOVE, WM_MOUSEMOVE, PM_NOREMOVE)) {
        return;
    }
    RECT window{};
    ::GetWindowRect(Handle(), &window);
    const int x = window.left + GET_X_LPARAM(point) - pressPoint_.x;
    const int y = window.top + GET_Y_LPARAM(point) - pressPoint_.y;
    ::SetWindowPos(Handle(), nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    RecordWindowPosition();
}

void CZonescapeWindow::HoverAt(POINT point) {
    const MarkerHit* hit = renderer_ ? MarkerHitAt(renderer_->MarkerHits(), point.x, point.y) : nullptr;
    if (hit == nullptr) {
        infoWindow_.Hide();
        return;
    }
    infoWindow_.Hover(RECT{hit->left, hit->top, hit->right, hit->bottom}, hit->locationIndex);
}

void CZonescapeWindow::TurnToCursor(POINT cursor) {
    if (cursor.x == grabPoint_.x && cursor.y == grabPoint_.y) {
        return;
    }
    const PixelPoint grab{static_cast<double>(grabPoint_.x), static_cast<double>(grabPoint_.y)};
    const PixelPoint now{static_cast<double>(cursor.x), static_cast<double>(cursor.y)};
    const bool turned = IsGlobe(settings_) && renderer_ && renderer_->IsUsable() &&
                        TurnByDrag(settings_, renderer_->Geometry(), renderer_->Rotation(), grab, now);
    if (turned) {
        // Every move redraws; no wait cursor while the user turns the globe.
        UpdateDisplay(false);
    }
    grabPoint_ = cursor;
}

void CZonescapeWindow::OnLeftButtonUp() {
    if ((dragState_ & kDragButtonHeld) == 0) {
        return;
    }
    if (dragState_ == kDragButtonHeld && setLayeredWindowAttributes_ != nullptr && IsGlobe(settings_)) {
        setLayeredWindowAttributes_(Handle(), kBackgroundKey, 0, LWA_COLORKEY);
    }
    ::SetCursor(cursors_[kCursorArrow]);
    dragState_ = 0;
    ::ReleaseCapture();
}

void CZonescapeWindow::OnRightButtonUp(WPARAM keys) {
    const bool shift = (keys & MK_SHIFT) != 0;
    const bool control = (keys & MK_CONTROL) != 0;
    if (shift && control) {
        ::MessageBeep(MB_ICONERROR);
    } else if (shift) {
        OnCommand(ID_VIEW_FROM);
    } else if (control) {
        OnCommand(ID_VIEW_TYPE);
    } else {
        POINT cursor{};
        ::GetCursorPos(&cursor);
        ShowPopupMenu(Handle(), menu_.get(), cursor);
    }
}

void CZonescapeWindow::OnMouseWheel(WPARAM wParam) {
    const WORD keys = GET_KEYSTATE_WPARAM(wParam);
    if ((keys & MK_CONTROL) != 0) {
        ::MessageBeep(MB_ICONERROR);
        return;
    }
    if (!renderer_) {
        return;
    }
    // 5 degrees a notch of 120.
    const double step = GET_WHEEL_DELTA_WPARAM(wParam) / 24.0;
    const SettingsRecord& drawn = renderer_->Settings();
    const bool shift = (keys & MK_SHIFT) != 0;
    NudgeView(settings_, ViewCentre{drawn.Latitude, drawn.Longitude}, shift ? step : 0.0, shift ? 0.0 : step);
    UpdateDisplay(true);
}

void CZonescapeWindow::OnNotifyIcon(UINT mouseMessage) {
    if (mouseMessage == WM_LBUTTONUP) {
        OnCommand(ID_SETTINGS);
    } else if (mouseMessage == WM_RBUTTONDOWN) {
        if (settingsSheetOpen_) {
            OnCommand(ID_SETTINGS);
            return;
        }
        POINT cursor{};
        ::GetCursorPos(&cursor);
        ShowPopupMenu(Handle(), menu_.get(), cursor);
    }
}

void CZonescapeWindow::RecordWindowPosition() {
    RECT window{};
    ::GetWindowRect(Handle(), &window);
    if (window.left != 0 || window.top != 0 || window.right != 0 || window.bottom != 0) {
        settings_.XOffset = window.left;
        settings_.YOffset = window.top;
    }
}

int CZonescapeWindow::SetTaskbarButton(bool show) {
    if (!owner_.Exists()) {
        return 0;
    }
    // Re-showing a window that is still waiting for its first frame would show an empty window.
    const bool visible = ::IsWindowVisible(Handle()) != 0;
    ::ShowWindow(Handle(), SW_HIDE);
    const LONG_PTR exStyle = ::GetWindowLongPtrW(Handle(), GWL_EXSTYLE);
    ::SetWindowLongPtrW(Handle(), GWL_EXSTYLE,
                        show ? (exStyle | WS_EX_APPWINDOW) : (exStyle & ~static_cast<LONG_PTR>(WS_EX_APPWINDOW)));
    if (visible) {
        ::ShowWindow(Handle(), SW_SHOW);
    }
    return 1;
}

void CZonescapeWindow::ApplyWindowLevel() {
    const auto level = static_cast<WindowLevel>(settings_.WindowLevel);
    SetTaskbarButton(settings_.AlwaysDisplayTaskbarButton != 0 || level == WindowLevel::Normal);
    const HWND insertAfter = level == WindowLevel::AlwaysOnTop      ? HWND_TOPMOST
                             : level == WindowLevel::AlwaysOnBottom ? HWND_BOTTOM
                                                                    : HWND_NOTOPMOST;
    ::SetWindowPos(Handle(), insertAfter, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void CZonescapeWindow::AddNotificationIcon() {
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof data;
    data.hWnd = Handle();
    data.uID = kNotificationIconId;
    data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    data.uCallbackMessage = kNotifyIconMessage;
    const winui::UniqueIcon icon(static_cast<HICON>(
        ::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_MAINFRAME), IMAGE_ICON,
                     ::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON), 0)));
    data.hIcon = icon.get();
    notificationIconAdded_ = ::Shell_NotifyIconW(NIM_ADD, &data) != 0;
}

void CZonescapeWindow::RemoveNotificationIcon() {
    if (!notificationIconAdded_) {
        return;
    }
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof data;
    data.hWnd = Handle();
    data.uID = kNotificationIconId;
    ::Shell_NotifyIconW(NIM_DELETE, &data);
    notificationIconAdded_ = false;
}

}  // namespace zs
