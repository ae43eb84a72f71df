/*
 * Gives the monitor and work-area rectangles for a window or a point. When the system cannot name
 * a monitor or describe it, the primary screen's size and work area are used instead.
 */
#include "winui/monitor.h"

namespace zs::winui {
namespace {

MonitorRects RectsOf(HMONITOR monitor) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (monitor != nullptr && ::GetMonitorInfoW(monitor, &info)) {
        return MonitorRects{info.rcMonitor, info.rcWork};
    }
    MonitorRects primary;
    // The primary screen's rectangle is built from its pixel size, with the origin at 0,0.
    primary.monitor = RECT{0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
    if (!::SystemParametersInfoW(SPI_GETWORKAREA, 0, &primary.work, 0)) {
        // If the work area cannot be read, the whole screen stands in for it.
        primary.work = primary.monitor;
    }
    return primary;
}

}  // namespace

MonitorRects MonitorOfWindow(HWND window) {
    return RectsOf(::MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST));
}

MonitorRects MonitorOfPoint(POINT point) {
    return RectsOf(::MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST));
}

}  // namespace zs::winui
