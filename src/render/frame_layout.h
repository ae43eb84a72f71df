// How big a frame is: the globe size from the screen and the magnification, the room left for
// labels, the bitmap size and the picture inside it.
#pragma once

#include <optional>

#include "geo/pixel_rect.h"
#include "render/render_options.h"

namespace zs {

struct LabelFontMetrics {
    int averageCharWidth = 0;
    int height = 0;
};

struct FrameLayout {
    bool globe = true;
    int globeSize = 0;  // D: the globe's diameter or the Mercator map's height, pixels
    int labelMarginX = 0;
    int labelMarginY = 0;
    int width = 0;  // bitmap
    int height = 0;
    double radius = 0.0;  // R
    double centreX = 0.0;
    double centreY = 0.0;
    double mercatorLeft = 0.0;  // one world width of the map, in bitmap pixels
    double mercatorRight = 0.0;

    // The visible picture inside the bitmap: the globe's bounding square, or one world width.
    PixelRect PictureRect() const;
    // Where painting starts in the bitmap.
    int SourceX() const { return globe ? 0 : static_cast<int>(mercatorLeft + 0.5); }
};

// Largest bitmap the program will try to make; beyond it the frame is unusable rather than a crash.
constexpr int kMaxFrameSide = 32767;
constexpr long long kMaxFramePixels = 256LL * 1024 * 1024;

// D := the smaller screen side * Magnification / 100, truncated; 10 when that is not positive.
// Nothing when the result is too large for any bitmap (or not a number).
std::optional<int> GlobeSize(int screenWidth, int screenHeight, double magnification);

// The full layout, or nothing when the frame would be too large to make.
std::optional<FrameLayout> ComputeFrameLayout(const RenderOptions& options, int screenWidth, int screenHeight,
                                              const LabelFontMetrics& labelFont);

}  // namespace zs
