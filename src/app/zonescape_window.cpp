#include "app/zonescape_window.h"

#include "access/readable_places.h"

#include "timezones/computer_zone.h"

#include <windowsx.h>

#include <string_view>

#include "about/about_dialog.h"
#include "app/help.h"
#include "app/single_instance.h"
#include "clock/minute_wakeup.h"
#include "iconmenu/menu_painter_win.h"
#include "interaction/popup_menu_win.h"
#include "interaction/screen_placement_win.h"
#include "resources/resource.h"
#include "timezones/data_files.h"
#include "winui/dpi.h"
#include "winui/text.h"
#include "winui/timer.h"

namespace zs {
namespace {

constexpr UINT_PTR kUpdateTimer = 2;
constexpr UINT kSoonTickMs = 1000;
// The minute's tick may come this much late, so Windows can wake the computer once for several.
constexpr ULONG kMinuteTickToleranceMs = 250;

// What the system's events ask: the same settings drawn again (another minute, monitor, DPI...).
constexpr Effects kRedraw{.redraw = Redraw::WithWaitCursor};

void ShowError(HWND owner, std::string_view text) {
    winui::ShowErrorBox(owner, winui::WideFromCp1252(text), L"Error");
}

}  // namespace

CZonescapeWindow::CZonescapeWindow(ProgramPaths paths) : paths_(std::move(paths)) {
    // The one read of the settings file; from here on the model holds the settings' only copy.
    SettingsRecord settings;
    settingsReport_ = settings.LoadSettings(paths_.settingsFile);
    Apply(edits::LoadSettings{std::move(settings)});
    accelerators_ = ::LoadAcceleratorsW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_MAINFRAME));
}

CZonescapeWindow::~CZonescapeWindow() {
    SaveState(CUserDataSaver::Tell::User);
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
    BuildMenu();
    return true;
}

void CZonescapeWindow::BuildMenu() {
    if (!iconMenu_.Load(IDR_MAINFRAME)) {
        return;
    }
    iconMenu_.BindPictureToCommand(ID_SETTINGS, IDB_MENU_SETTINGS);
    iconMenu_.BindPictureToCommand(ID_ADD_CITY, IDB_MENU_ADD_CITY);
    // The view items get their pictures each time they are inserted afresh, before each opening.
    iconMenu_.BindPictureToCommand(ID_VIEW_FROM, -1);
    iconMenu_.BindPictureToCommand(ID_VIEW_TYPE, -1);
    iconMenu_.BindPictureToCommand(ID_UPDATE_NOW, IDB_MENU_UPDATE_NOW);
    iconMenu_.BindPictureToCommand(ID_APP_EXIT, IDB_MENU_EXIT);
    iconMenu_.BindPictureToCommand(ID_HELP_TOPICS, IDB_MENU_HELP);
    iconMenu_.BindPictureToCommand(ID_APP_ABOUT, IDB_MENU_ABOUT);
    iconMenu_.BindPictureToPopup(L"&Window Level", IDB_MENU_WINDOW_LEVEL);
    menu_ = iconMenu_.Detach();
    ::SetMenu(Handle(), menu_);
}

bool CZonescapeWindow::TranslateAccelerators(MSG& message) {
    if (accelerators_ == nullptr || Handle() == nullptr) {
        return false;
    }
    if (message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE && mouse_.CancelResize()) {
        return true;
    }
    if (message.hwnd != Handle() && !::IsChild(Handle(), message.hwnd)) {
        return false;
    }
    return ::TranslateAcceleratorW(Handle(), accelerators_, &message) != 0;
}

LRESULT CZonescapeWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == taskbarCreatedMessage_ && message != 0) {
        notificationIcon_.OnTaskbarCreated();
        return 0;
    }
    switch (message) {
        case WM_CREATE:
            return OnCreate();
        case WM_DESTROY:
            accessibility_.Attach(nullptr);
            OnDestroy();
            return 0;
        case WM_GETOBJECT:
            if (const std::optional<LRESULT> answer = accessibility_.Answer(wParam, lParam)) {
                return *answer;
            }
            return DefaultProcessing(message, wParam, lParam);
        case WM_PAINT:
            if (::IsIconic(Handle())) {
                return DefaultProcessing(message, wParam, lParam);
            }
            presenter_.Paint();
            return 0;
        case WM_ERASEBKGND:
            return 1;  // painting covers everything; erasing would only flicker
        case WM_TIMER:
            OnTimer(wParam);
            return DefaultProcessing(message, wParam, lParam);
        case WM_SYSCOMMAND:
            DefaultProcessing(message, wParam, lParam);
            commands_.AfterSystemCommand(wParam);
            return 0;
        case WM_NCCALCSIZE:
            // The globe has no non-client area: the whole window is the picture.
            return model_.Settings().IsGlobe() ? 0 : DefaultProcessing(message, wParam, lParam);
        case WM_NCACTIVATE:
            return model_.Settings().IsGlobe() ? TRUE : DefaultProcessing(message, wParam, lParam);
        case WM_DISPLAYCHANGE:
            ActOn(kRedraw);
            KeepReachable();  // the monitor it was on may be gone
            return 0;
        case WM_SETTINGCHANGE:
            // A change of the time zone comes as "intl" on some versions and with no name on
            // others; reading the zone again costs nothing, so every change reads it.
            infoWindow_.SetHere(ComputerTimeZone());
            ActOn(kRedraw);
            return 0;
        case WM_TIMECHANGE:
            // The user changed the zone, or Windows did (automatic zone while travelling): "Difference
            // from here" follows the computer's zone now.
            infoWindow_.SetHere(ComputerTimeZone());
            OnClockChanged();
            return 0;
        case WM_POWERBROADCAST:
            if (wParam == PBT_APMRESUMEAUTOMATIC || wParam == PBT_APMRESUMESUSPEND) {
                OnClockChanged();
            }
            return TRUE;
        case WM_DPICHANGED:
            OnDpiChanged(*reinterpret_cast<const RECT*>(lParam));
            return 0;
        case kFullUpdateMessage:
            ActOn(Effects{.redraw = Redraw::WithWaitCursor, .windowLevel = true});
            return 0;
        case kFitWindowMessage:
            presenter_.FitWindowToFrame();
            return 1;
        case WM_ENDSESSION:
            if (wParam != 0) {
                SaveState(CUserDataSaver::Tell::Nobody);
            }
            return DefaultProcessing(message, wParam, lParam);
        case WM_WINDOWPOSCHANGING: {
            const LRESULT result = DefaultProcessing(message, wParam, lParam);
            CWindowLevel::KeepAtBottom(model_.Settings(), *reinterpret_cast<WINDOWPOS*>(lParam));
            return result;
        }
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_MOUSEMOVE:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP:
        case WM_MOUSEWHEEL:
            return RouteMouse(message, wParam, lParam);
        case WM_SYSKEYDOWN:
        case WM_SYSKEYUP:
            if (wParam == VK_MENU && OnAltKey(message, lParam)) {
                return 0;
            }
            return DefaultProcessing(message, wParam, lParam);
        case WM_CONTEXTMENU:
            return OnContextMenu(wParam, lParam);
        case WM_INITMENUPOPUP:
        case WM_MEASUREITEM:
        case WM_DRAWITEM:
        case WM_MENUCHAR:
            return RouteMenu(message, wParam, lParam);
        case WM_NCLBUTTONDOWN:
            return mouse_.OnNonClientLeftButtonDown(wParam) ? 0 : DefaultProcessing(message, wParam, lParam);
        case WM_SETCURSOR:
            return mouse_.OnSetCursor(wParam, lParam) ? TRUE : DefaultProcessing(message, wParam, lParam);
        case WM_CAPTURECHANGED:
            if (reinterpret_cast<HWND>(lParam) != Handle()) {
                mouse_.CancelResize();
            }
            return DefaultProcessing(message, wParam, lParam);
        case kNotifyIconMessage:
            notificationIcon_.OnCallback(static_cast<UINT>(lParam));
            return 0;
        case WM_HELP:
            ShowHelp();
            return TRUE;
        case WM_COMMAND:
            if (commands_.Execute(LOWORD(wParam))) {
                return 0;
            }
            return DefaultProcessing(message, wParam, lParam);
        default:
            return DefaultProcessing(message, wParam, lParam);
    }
}

LRESULT CZonescapeWindow::RouteMouse(UINT message, WPARAM wParam, LPARAM lParam) {
    const POINT client{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (message) {
        case WM_LBUTTONDOWN: mouse_.OnLeftButtonDown(wParam, client); break;
        case WM_LBUTTONUP: mouse_.OnLeftButtonUp(); break;
        case WM_MOUSEMOVE: mouse_.OnMouseMove(client); break;
        case WM_RBUTTONDOWN: mouse_.OnRightButtonDown(); break;
        case WM_RBUTTONUP: mouse_.OnRightButtonUp(wParam); break;
        case WM_MOUSEWHEEL: mouse_.OnMouseWheel(wParam); break;
        default: break;
    }
    return DefaultProcessing(message, wParam, lParam);
}

// The popup menu, the notification icon's menu and the Mercator menu bar's popups are the icon
// menu's: it measures, draws and prepares them and finds their mnemonics.
LRESULT CZonescapeWindow::RouteMenu(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITMENUPOPUP: {
            const LRESULT result = DefaultProcessing(message, wParam, lParam);
            const auto popup = reinterpret_cast<HMENU>(wParam);
            if (HIWORD(lParam) == 0 && iconMenu_.IsOwnPopup(popup)) {
                iconMenu_.SetDpi(winui::WindowDpi(Handle()));
                PrepareIconMenuPopup(iconMenu_, popup, model_.Settings(), model_.Moment().IsPresent());
            }
            return result;
        }
        case WM_MEASUREITEM:
            if (wParam == 0 && iconMenu_.MeasureItem(*reinterpret_cast<MEASUREITEMSTRUCT*>(lParam))) {
                return TRUE;
            }
            break;
        case WM_DRAWITEM:
            if (wParam == 0 && iconMenu_.DrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam))) {
                return TRUE;
            }
            break;
        case WM_MENUCHAR: {
            const auto popup = reinterpret_cast<HMENU>(lParam);
            if (iconMenu_.IsOwnPopup(popup)) {
                return iconMenu_.FindMnemonic(static_cast<wchar_t>(LOWORD(wParam)), popup);
            }
            break;
        }
        default:
            break;
    }
    return DefaultProcessing(message, wParam, lParam);
}

// Alt with the wheel steps the time; the release of that Alt must not then open the menu, as a
// release of Alt alone does. A new press of Alt forgets an earlier wheel.
bool CZonescapeWindow::OnAltKey(UINT message, LPARAM lParam) {
    const bool repeat = (lParam & (LPARAM{1} << 30)) != 0;
    if (message == WM_SYSKEYDOWN) {
        if (!repeat) {
            mouse_.TakeAltWheelRelease();
        }
        return false;
    }
    return mouse_.TakeAltWheelRelease();
}

// Shift+F10 and the menu key (the point -1, -1) open the popup menu at the middle of the picture.
// The right button's release has already opened it at the mouse, or switched the view with Shift
// or Ctrl; a mouse's request outside the picture (the map's caption) is the system's.
LRESULT CZonescapeWindow::OnContextMenu(WPARAM wParam, LPARAM lParam) {
    const bool fromKeyboard = GET_X_LPARAM(lParam) == -1 && GET_Y_LPARAM(lParam) == -1;
    if (!fromKeyboard) {
        POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        ::ScreenToClient(Handle(), &point);
        RECT client{};
        ::GetClientRect(Handle(), &client);
        return ::PtInRect(&client, point) ? 0 : DefaultProcessing(WM_CONTEXTMENU, wParam, lParam);
    }
    RECT picture{};
    if (const CFrameRenderer* frame = presenter_.Frame()) {
        picture = frame->PictureRect();
    } else {
        ::GetClientRect(Handle(), &picture);
    }
    POINT centre{(picture.left + picture.right) / 2, (picture.top + picture.bottom) / 2};
    ::ClientToScreen(Handle(), &centre);
    infoWindow_.Hide();
    ShowPopupMenu(centre);
    return 0;
}

LRESULT CZonescapeWindow::OnCreate() {
    accessibility_.Attach(Handle());
    presenter_.Attach(Handle());
    infoWindow_.SetHere(ComputerTimeZone());
    infoWindow_.SetEarthTest([this](POINT client) {
        const CFrameRenderer* frame = presenter_.Frame();
        return frame != nullptr && frame->LatLongAt(client).has_value();
    });
    presenter_.SetBeforeUpdate([this] { infoWindow_.Hide(); });
    presenter_.SetBeforeFirstShow([this] { KeepReachable(); });
    presenter_.SetOnShapeFailed([this] { RevertToMercator(); });
    if (!presenter_.LayeredWindowsAvailable()) {
        Apply(edits::DropEarthShadow{});
    }
    if (!settingsReport_.AllUsable()) {
        const std::string notice =
            SettingsResetNotice(settingsReport_, winui::Cp1252FromWide(paths_.settingsFile.filename().wstring()));
        ::MessageBoxW(Handle(), winui::WideFromCp1252(notice).c_str(), kUserDataNoticeCaption, MB_OK | MB_ICONWARNING);
    }
    LoadDataFiles();
    ::SetWindowPos(Handle(), nullptr, model_.Settings().XOffset, model_.Settings().YOffset, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE);
    mouse_.LoadCursors(winui::WindowDpi(Handle()));
    windowLevel_.Attach(Handle(), owner_.Exists());
    notificationIcon_.Add(kNotifyIconMessage);
    infoWindow_.Bind(model_.Settings(), model_.Locations(), model_.Zones(), model_.ShownMomentSource());
    infoWindow_.Create(Handle());
    // The first update runs once the message loop starts.
    ::PostMessageW(Handle(), kFullUpdateMessage, 0, 0);
    ScheduleTick(false);
    return 0;
}

// The saved place may lie off every monitor now (one unplugged, a laptop undocked): such a window
// comes back onto the nearest one. The globe is taken by its disc (the square inside it), not by
// the transparent room around it for labels; the map by its whole window.
void CZonescapeWindow::KeepReachable() {
    const CFrameRenderer* frame = presenter_.Frame();
    if (frame == nullptr) {
        return;
    }
    RECT grab{};
    if (frame->IsGlobe()) {
        const RECT disc = frame->PictureRect();
        const int inset = (disc.right - disc.left) * 3 / 20;  // about half of 1 - 1/sqrt(2)
        grab = RECT{disc.left + inset, disc.top + inset, disc.right - inset, disc.bottom - inset};
    } else {
        RECT window{};
        ::GetWindowRect(Handle(), &window);
        grab = RECT{0, 0, window.right - window.left, window.bottom - window.top};
    }
    const int part = ScaleToDpi(kUsablePart, winui::WindowDpi(Handle()));
    if (KeepWindowReachable(Handle(), grab, part)) {
        presenter_.RecordWindowPlace();
    }
}

// A globe that cannot be shaped would be a square with the background colour around the disc:
// the window falls back to the map, which needs no shape, and redraws once this update is over.
void CZonescapeWindow::RevertToMercator() {
    ShowError(Handle(), "Fail to create Window region!\nReverting to Mercator Projection");
    Apply(edits::ShowMap{});
}

// Moved onto a monitor of another DPI: labels and markers are drawn for it at once, and the globe
// takes its share of that monitor. The window goes where Windows suggests (under the mouse that
// moved it), its new size about the suggested rectangle's centre. While the globe's own drag moves
// it, the drag places it.
void CZonescapeWindow::OnDpiChanged(const RECT& suggested) {
    mouse_.LoadCursors(winui::WindowDpi(Handle()));
    const bool dragging = mouse_.InProgress();
    if (!dragging) {
        ::SetWindowPos(Handle(), nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                       suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    ActOn(kRedraw);
    if (!dragging && KeepCentreAfterResize(Handle(), suggested)) {
        presenter_.RecordWindowPlace();
    }
}

void CZonescapeWindow::LoadDataFiles() {
    edits::LoadData data;
    InstalledCheck zonesCheck = InstalledCheck::NotRead;
    if (!LoadTimeZones(paths_.dataDirectory, data.zones, &zonesCheck)) {
        ShowError(Handle(), zonesCheck == InstalledCheck::Damaged ? DamagedDataText(kTimeZoneFileName)
                                                                 : std::string(kTimeZoneLoadFailedText));
    }
    InstalledCheck locationsCheck = InstalledCheck::NotRead;
    data.locationsLoaded =
        LoadLocations(paths_.userDirectory, paths_.dataDirectory, data.locations, &locationsCheck);
    if (!data.locationsLoaded) {
        ShowError(Handle(), locationsCheck == InstalledCheck::Damaged ? DamagedDataText(kInstalledLocationFileName)
                                                                     : std::string(kLocationLoadFailedText));
    }
    if (const std::string notice = UserListNotWholeText(data.locations); !notice.empty()) {
        ::MessageBoxW(Handle(), winui::WideFromCp1252(notice).c_str(), kUserDataNoticeCaption, MB_OK | MB_ICONWARNING);
    }
    Apply(std::move(data));
}

void CZonescapeWindow::OnDestroy() {
    notificationIcon_.Remove();
    if (timerId_ != 0) {
        ::KillTimer(Handle(), timerId_);
        timerId_ = 0;
    }
    ::PostQuitMessage(0);
}

void CZonescapeWindow::SaveState(CUserDataSaver::Tell tell) {
    // A list that never loaded holds nothing of the user's; writing it would hide the installed
    // list behind an empty one.
    saver_.Save(Handle(), model_.Settings(), model_.LocationsAreUsers() ? &model_.Locations() : nullptr, tell);
}

void CZonescapeWindow::OnTimer(UINT_PTR id) {
    if (id != timerId_) {
        return;
    }
    // A resize drag paints its band into the frame on the screen: the new minute waits for it,
    // looked at each second. The open sheet works on its own copy of the settings, so the picture
    // keeps the minute under it. The information window advances its own text.
    const bool held = mouse_.Drag() == DragKind::Resize;
    if (!held && presenter_.NeedsRedraw(model_.Now())) {
        ActOn(kRedraw);
    }
    ScheduleTick(held || presenter_.NeedsRedraw(model_.Now()));
}

void CZonescapeWindow::ScheduleTick(bool soon) {
    const UINT delay = soon ? kSoonTickMs : MillisecondsToNextMinute(model_.NowMilliseconds());
    timerId_ = winui::SetWakeupTimer(Handle(), kUpdateTimer, delay, soon ? 0 : kMinuteTickToleranceMs);
}

void CZonescapeWindow::OnClockChanged() {
    ActOn(kRedraw);
    ScheduleTick(false);  // the next minute starts at another moment now
}

// Every change of the program's state and every event that redraws ends here, so each consequence
// has one place: the redraw is reached from nowhere else.
void CZonescapeWindow::ActOn(const Effects& effects) {
    if (effects.save && effects.settingsOnly) {
        saver_.Save(Handle(), model_.Settings(), nullptr, CUserDataSaver::Tell::User);
    } else if (effects.save) {
        SaveState(CUserDataSaver::Tell::User);
    }
    switch (effects.redraw) {
        case Redraw::None:
            if (effects.tip) {
                RefreshTip();
            }
            break;
        case Redraw::WithWaitCursor:
        case Redraw::WithoutWaitCursor:
            UpdateDisplay(effects.redraw == Redraw::WithWaitCursor);
            break;
        case Redraw::Queued:
            // The full update message redraws and applies the window level.
            ::PostMessageW(Handle(), kFullUpdateMessage, 0, 0);
            break;
    }
    if (effects.windowLevel) {
        windowLevel_.Apply(model_.Settings());
    }
    if (effects.infoText && infoWindow_.IsVisible()) {
        infoWindow_.Refresh();
    }
}

void CZonescapeWindow::UpdateDisplay(bool waitCursor) {
    if (::IsIconic(Handle()) && mouse_.InProgress()) {
        return;
    }
    presenter_.Update(waitCursor);
    RefreshTip();
}

void CZonescapeWindow::RefreshTip() {
    // The icon's tool tip tells the moment too, for a window out of sight; empty at the present.
    const std::string sign = model_.Moment().SignText(model_.Now());
    notificationIcon_.SetTip(sign.empty() ? std::wstring() : L"Zonescape: " + winui::WideFromCp1252(sign));
    UpdateAccessibleList();
}

void CZonescapeWindow::UpdateAccessibleList() {
    const CFrameRenderer* frame = presenter_.Frame();
    if (frame == nullptr) {
        return;
    }
    accessibility_.Update(AccessibleListOfFrame(model_.Settings(), model_.Locations().Locations, model_.Zones(),
                                                frame->MarkerHits(), frame->FrameTime(), ComputerTimeZone()));
}

void CZonescapeWindow::ShowAbout() {
    CAboutDialog about(model_.Locations(), model_.Zones());
    about.DoModal(Handle());
}

void CZonescapeWindow::ShowHelp() {
    ShowHelpContents(Handle(), paths_.helpFile);
}

void CZonescapeWindow::ShowPopupMenu(POINT screenPoint) {
    zs::ShowPopupMenu(Handle(), menu_, screenPoint);
}

}  // namespace zs
