#pragma once
// How long the program takes to show a changed view: a command sent to its window and the repaint
// forced right after, timed together, many times over.
#include <windows.h>

namespace zs::probe {

// Sends `count` WM_COMMAND `command` messages to the window, each followed by RedrawWindow with
// RDW_UPDATENOW, after two untimed ones; prints updates=, median_ms=, min_ms=, p10_ms=, p90_ms=,
// max_ms=. Returns false (with a message) when the window stops answering.
bool TimeUpdates(HWND hwnd, int count, WPARAM command);

}  // namespace zs::probe
