// The sign that the picture is not the present: one line in the label colour, with the labels'
// shadow, in the bottom-left corner of what the window shows (the globe's bitmap, or the map's one
// world width). Drawn last, over everything, so the rest of the frame is the frame of that moment.
#pragma once

#include <string_view>

#include "render/frame_layout.h"
#include "render/raster.h"
#include "render/text_painter.h"

namespace zs {

// Where a sign of this extent goes in the frame's bitmap: its text cell, shadow not included.
PixelRect MomentSignRect(const FrameLayout& layout, const TextExtent& extent);

// Draws text there (nothing for an empty text).
void DrawMomentSign(const Raster8& raster, const FrameLayout& layout, const TextPainter& painter,
                    std::string_view text);

}  // namespace zs
