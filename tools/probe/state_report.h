#pragma once
// Prints what a test may want to know about a window, as key=value lines.
#include <windows.h>

namespace zs::probe {

// Geometry, visibility, styles, owner, layered attributes, window region, menu items and child
// controls of `hwnd`.
void ReportState(HWND hwnd);

}  // namespace zs::probe
