/*
 * Works out how big a frame is. GlobeSize turns the smaller screen side and the magnification into
 * D. ComputeFrameLayout builds on D either a globe with label margins on every side or a Mercator
 * bitmap twice D wide and D high, and gives nothing past the size limits. PictureRect reads the
 * finished layout.
 */
#include "render/frame_layout.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zs {
namespace {
// 5 / (7 pi): one world width, 2 pi R, is 10/7 of the map's height.
constexpr double kMercatorRadiusPerHeight = 0.22736420441699334;
}  // namespace

PixelRect FrameLayout::PictureRect() const {
    if (globe) {
        return {labelMarginX, labelMarginY, labelMarginX + globeSize, labelMarginY + globeSize};
    }
    // One world width is 2 pi R = 10D/7, rounded: for D = 700, R is about 159.15 and the picture
    // is 1000 of the bitmap's 1400 columns.
    return {0, 0, static_cast<int>(mercatorRight - mercatorLeft + 0.5), height};
}

std::optional<int> GlobeSize(int screenWidth, int screenHeight, double magnification) {
    const double size = std::min(screenWidth, screenHeight) * magnification * 0.01;
    if (!(size < kMaxFrameSide)) {  // also catches NaN
        return std::nullopt;
    }
    const int d = static_cast<int>(size);
    // For example, a 1920 x 1080 screen at magnification 50 gives 1080 * 50 * 0.01 = 540.
    return d <= 0 ? 10 : d;
}

std::optional<FrameLayout> ComputeFrameLayout(const RenderOptions& options, int screenWidth, int screenHeight,
                                              const LabelFontMetrics& labelFont) {
    const auto size = GlobeSize(screenWidth, screenHeight, options.magnification);
    if (!size) {
        return std::nullopt;
    }
    FrameLayout layout;
    layout.globe = options.globe;
    layout.globeSize = *size;
    const long long d = *size;
    long long width = 0;
    long long height = 0;
    if (layout.globe) {
        // Room for 24 average characters on each side; negative metrics count as none.
        layout.labelMarginX = std::max(0, 24 * labelFont.averageCharWidth);
        layout.labelMarginY = std::max(0, labelFont.height / 2);
        width = d + 2LL * layout.labelMarginX;
        height = d + 2LL * layout.labelMarginY;
        // Integer halving: an odd D such as 541 gives a radius of 270.
        layout.radius = static_cast<double>(d / 2);
    } else {
        width = 2 * d;
        height = d;
        layout.radius = static_cast<double>(d) * kMercatorRadiusPerHeight;
    }
    // Width and height are kept in long long, so the area check cannot overflow even near
    // kMaxFrameSide.
    if (width > kMaxFrameSide || height > kMaxFrameSide || width * height > kMaxFramePixels) {
        return std::nullopt;
    }
    layout.width = static_cast<int>(width);
    layout.height = static_cast<int>(height);
    layout.centreX = layout.width * 0.5;
    layout.centreY = layout.height * 0.5;
    if (!layout.globe) {
        layout.mercatorLeft = layout.centreX - std::numbers::pi * layout.radius;
        layout.mercatorRight = layout.centreX + std::numbers::pi * layout.radius;
    }
    return layout;
}

}  // namespace zs
