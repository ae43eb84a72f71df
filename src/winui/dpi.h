// The dots per inch of the monitor a window is on. Windows 8.1 and 10 tell it per monitor; their
// functions are looked up at run time so the program still starts on older systems, where the
// system's own DPI stands for every monitor.
#pragma once

#include <windows.h>

#include "geo/dpi_scale.h"

namespace zs::winui {

// Sizes are given at kStandardDpi and scaled by ScaleToDpi (geo/dpi_scale.h).
using ::zs::kStandardDpi;

// The whole-number scale at which pictures drawn for 96 DPI are shown, pixel for pixel, on a
// screen of dpi: 1 up to 143 DPI, 2 from 144, 3 from 240. Whole numbers keep their edges sharp.
int PictureScaleForDpi(int dpi);
// The system DPI: the screen's logical pixels per inch (96 when it cannot be read).
int SystemDpi();
// The DPI of the window's monitor: GetDpiForWindow (Windows 10), else GetDpiForMonitor of the
// monitor nearest the window (shcore, Windows 8.1), else the system DPI.
int WindowDpi(HWND window);
// A system metric at a DPI: GetSystemMetricsForDpi (Windows 10), else the system's own value
// scaled from the system DPI.
int SystemMetricForDpi(int index, int dpi);
enum class NonClientFont { Message, Menu };
// One font of the non-client metrics at a DPI: SystemParametersInfoForDpi (Windows 10), else the
// system's own scaled from the system DPI. False when neither answers.
bool NonClientFontForDpi(NonClientFont which, int dpi, LOGFONTW& font);

}  // namespace zs::winui
