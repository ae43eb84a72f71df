// The sign that the picture is not the present: the label colour with the labels' shadow, in the
// bottom-left corner of what the window shows (the globe's bitmap, or the map's one world width).
// Drawn last, over everything, so the rest of the frame is the frame of that moment. One line, or
// where that is wider than the window two: the moment, and below it its offset from now.
#pragma once

#include <string_view>

#include "render/frame_layout.h"
#include "render/raster.h"
#include "render/text_painter.h"

namespace zs {

// The sign's shadow lies this far down and right of its text.
inline constexpr int kMomentSignShadow = 1;

// Where the sign's text goes in the frame's bitmap, shadow not included.
PixelRect MomentSignRect(const FrameLayout& layout, const TextPainter& painter, std::string_view text);

// Draws text there (nothing for an empty text).
void DrawMomentSign(const Raster8& raster, const FrameLayout& layout, const TextPainter& painter,
                    std::string_view text);

}  // namespace zs
