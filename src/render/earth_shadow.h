// The globe's drop shadow on the desktop: a checkerboard of shadow grey and the transparent key,
// filling the globe's disc shifted right and down. The shaded globe later covers the part under
// the disc, so only a stippled crescent remains, which reads as a half-transparent shadow.
#pragma once

#include "render/frame_layout.h"
#include "render/raster.h"

namespace zs {

// Fills the ellipse inscribed in [left, right) x [top, bottom): pixels whose centres lie inside it
// and whose column plus row is even get the shadow slot; the others are left alone.
void FillStippledEllipse(const Raster8& raster, PixelRect box);

// The shadow of the globe of layout, drawn right after the background fill.
void DrawEarthShadow(const Raster8& raster, const FrameLayout& layout);

}  // namespace zs
