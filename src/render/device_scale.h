// Sizes are given for a 96-DPI screen; on a denser one they grow with it so that labels, markers
// and gaps keep their size to the eye. The frame pipeline itself knows no DPI: the window (or the
// command line) turns its DPI into these sizes and hands them over.
#pragma once

#include "render/markers.h"

namespace zs {

inline constexpr int kStandardDpi = 96;

// value (at 96 DPI) at dpi, rounded to the nearest pixel, halves away from zero.
int ScaleToDpi(int value, int dpi);

// The markers at dpi: the 8-pixel square grows with the DPI; its outline and ring stay a quarter
// of its half-width thick, at least one pixel (so at 96 DPI nothing changes).
MarkerSizes MarkerSizesAt(int dpi);

}  // namespace zs
