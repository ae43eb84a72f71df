// A stand-in picture drawn through the real frame path until the full pipeline replaces it: the
// globe as a water-coloured disc on the transparent key, the Mercator map as one world width.
#pragma once

#include "render/frame_layout.h"
#include "render/palette.h"
#include "render/raster.h"

namespace zs {

void DrawPlaceholderFrame(const FrameLayout& layout, Raster8& raster);

// The colour table while drawing: ramps of the land and water colours and the key colours.
Palette DrawingPalette(const SettingsRecord& settings);
// The table the window shows: the user's colours unless the defaults are asked for; the marker
// slot black.
Palette FinalPalette(const SettingsRecord& settings, const Palette& drawing);

}  // namespace zs
