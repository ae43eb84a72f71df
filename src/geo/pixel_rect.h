// A rectangle of whole pixels, right and bottom exclusive: a frame's picture, a rubber band, a
// monitor's work area.
#pragma once

namespace zs {

struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

}  // namespace zs
