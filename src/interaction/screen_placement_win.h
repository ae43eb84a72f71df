// The monitors' work areas as the system knows them now, and the move of a window whose place
// shows no usable part on any of them (the rule is screen_placement's).
#pragma once

#include <windows.h>

#include <vector>

#include "interaction/screen_placement.h"

namespace zs {

std::vector<PixelRect> MonitorWorkAreas();

// Moves the window, keeping its size and Z order, when its grab area (window coordinates) shows
// less than part x part pixels on every monitor. True when it moved.
bool KeepWindowReachable(HWND window, const RECT& grabInWindow, int part);

// After the window took a new size (a zoom), moves it so its centre is where it was in before (its
// screen rectangle then), kept on its monitor. Nothing for a minimised or maximised window, nor
// when the size did not change. True when it moved.
bool KeepCentreAfterResize(HWND window, const RECT& before);

}  // namespace zs
