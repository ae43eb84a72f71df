/*
 * Reads the monitors' work areas from the system and applies screen_placement's rules to a real
 * window. KeepWindowReachable converts the grab area to screen coordinates before asking
 * ReachablePlace for a corner, and KeepCentreAfterResize recentres a resized window on its earlier
 * monitor. Both change only the position and return true only when they called SetWindowPos.
 */
#include "interaction/screen_placement_win.h"

namespace zs {
namespace {

PixelRect FromRect(const RECT& rect) {
    return PixelRect{rect.left, rect.top, rect.right, rect.bottom};
}

// Enumeration callback: areas carries MonitorWorkAreas' vector. A monitor whose information cannot
// be read is skipped, and returning TRUE keeps the enumeration going.
BOOL CALLBACK AddWorkArea(HMONITOR monitor, HDC, LPRECT, LPARAM areas) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (::GetMonitorInfoW(monitor, &info)) {
        reinterpret_cast<std::vector<PixelRect>*>(areas)->push_back(FromRect(info.rcWork));
    }
    return TRUE;
}

}  // namespace

std::vector<PixelRect> MonitorWorkAreas() {
    std::vector<PixelRect> areas;
    ::EnumDisplayMonitors(nullptr, nullptr, AddWorkArea, reinterpret_cast<LPARAM>(&areas));
    return areas;
}

bool KeepWindowReachable(HWND window, const RECT& grabInWindow, int part) {
    RECT rect{};
    // A minimised window is parked off every monitor on purpose; it comes back where it was.
    if (::IsIconic(window) || !::GetWindowRect(window, &rect)) {
        return false;
    }
    // grabInWindow is relative to the window's top-left corner. For example, a window at (100, 50)
    // with grab (10, 10, 60, 60) gives (110, 60, 160, 110) on screen.
    const PixelRect grab{rect.left + grabInWindow.left, rect.top + grabInWindow.top, rect.left + grabInWindow.right,
                          rect.top + grabInWindow.bottom};
    const std::vector<PixelRect> areas = MonitorWorkAreas();
    const ScreenPoint place = ReachablePlace(FromRect(rect), grab, areas, part);
    if (place.x == rect.left && place.y == rect.top) {
        return false;
    }
    ::SetWindowPos(window, nullptr, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return true;
}

bool KeepCentreAfterResize(HWND window, const RECT& before) {
    RECT now{};
    if (::IsIconic(window) || ::IsZoomed(window) || !::GetWindowRect(window, &now)) {
        return false;
    }
    const int width = now.right - now.left;
    const int height = now.bottom - now.top;
    // An unchanged size means no zoom took place, so there is no centre to restore.
    if (width == before.right - before.left && height == before.bottom - before.top) {
        return false;
    }
    MONITORINFO info{};
    info.cbSize = sizeof info;
    // The monitor is taken from the rectangle before the resize, so the window stays on the one it
    // sat on.
    if (!::GetMonitorInfoW(::MonitorFromRect(&before, MONITOR_DEFAULTTONEAREST), &info)) {
        return false;
    }
    const PixelRect place = ResizedAboutCentre(FromRect(before), width, height, FromRect(info.rcWork));
    if (place.left == now.left && place.top == now.top) {
        return false;
    }
    ::SetWindowPos(window, nullptr, place.left, place.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return true;
}

}  // namespace zs
