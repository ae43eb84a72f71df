// The marker sizes at a DPI. The frame pipeline itself knows no DPI: the window (or the command
// line) turns its DPI into these sizes (by geo/dpi_scale.h's rule) and hands them over.
#pragma once

#include "geo/dpi_scale.h"
#include "render/markers.h"

namespace zs {

// The markers at dpi: the 8-pixel square grows with the DPI; its outline and ring stay a quarter
// of its half-width thick, at least one pixel (so at 96 DPI nothing changes).
MarkerSizes MarkerSizesAt(int dpi);

}  // namespace zs
