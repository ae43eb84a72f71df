// The monitor a window or a point is on, with its work area (the part the taskbar leaves).
#pragma once

#include <windows.h>

namespace zs::winui {

struct MonitorRects {
    RECT monitor{};
    RECT work{};
};

// The monitor the window is on, or the nearest one; the primary screen where the system cannot say.
MonitorRects MonitorOfWindow(HWND window);
// The monitor the screen point is on, or the nearest one.
MonitorRects MonitorOfPoint(POINT point);

}  // namespace zs::winui
