/*
 * Draws the globe's shadow by filling, row by row, the clipped span of an ellipse whose pixel
 * centres lie inside it.
 */
#include "render/earth_shadow.h"

#include <algorithm>
#include <cmath>

#include "render/palette.h"

namespace zs {

void FillStippledEllipse(const Raster8& raster, PixelRect box) {
    const double a = box.Width() * 0.5;
    const double b = box.Height() * 0.5;
    // An empty or inverted box draws nothing, which also avoids dividing by zero below.
    if (a <= 0.0 || b <= 0.0) {
        return;
    }
    const double cx = box.left + a;
    const double cy = box.top + b;
    const int top = std::max(box.top, 0);
    const int bottom = std::min(box.bottom, raster.height);
    for (int row = top; row < bottom; ++row) {
        const double dy = (row + 0.5 - cy) / b;
        const double inside = 1.0 - dy * dy;
        if (inside <= 0.0) {
            continue;
        }
        const double half = a * std::sqrt(inside);
        // For example, with a = 4 and cx = 4 on the middle row, half is 4, so first = ceil(-0.5) =
        // 0 and last = floor(7.5) = 7.
        const int first = std::max(static_cast<int>(std::ceil(cx - half - 0.5)), 0);
        const int last = std::min(static_cast<int>(std::floor(cx + half - 0.5)), raster.width - 1);
        std::uint8_t* pixels = raster.Row(row);
        // The 8 x 8 pattern 10101010 / 01010101 from the bitmap's origin: set bits are the shadow.
        for (int column = first + ((first + row) & 1); column <= last; column += 2) {
            pixels[column] = kSlotShadow;
        }
    }
}

void DrawEarthShadow(const Raster8& raster, const FrameLayout& layout) {
    const int mx = layout.labelMarginX;
    const int my = layout.labelMarginY;
    // For example, mx = 10, my = 5, width 200 and height 180 give the box [15, 195) x [10, 180).
    FillStippledEllipse(raster, PixelRect{mx + my, 2 * my, layout.width - mx + my, layout.height});
}

}  // namespace zs
