#pragma once
// Prints what a test may want to know about a window, as key=value lines.
#include <windows.h>

#include "output.h"

namespace zs::probe {

// Geometry, visibility, styles, owner, layered attributes, window region, menu items and child
// controls of `hwnd`.
void AddState(Report& report, HWND hwnd);

}  // namespace zs::probe
