#include "interaction/resize_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/navigation.h"
#include "settings/settings_record.h"

namespace zs {
namespace {

constexpr int kHalfSmallest = kSmallestBand / 2;

// Products and quotients of the Mercator rule are truncated toward zero, as integer pixels.
int Truncated(double value) { return static_cast<int>(value); }

// The edges a grip zone holds on each axis: -1 the left (top) edge, 1 the right (bottom) one, 0
// neither; and whether the globe's band follows the horizontal movement rather than the vertical
// (the left and right sides, and of the corners only the bottom-left one).
struct HeldEdges {
    int x;
    int y;
    bool followsX;
};

HeldEdges EdgesOf(GripZone zone) {
    switch (zone) {
        case GripZone::kLeft: return {-1, 0, true};
        case GripZone::kRight: return {1, 0, true};
        case GripZone::kTop: return {0, -1, false};
        case GripZone::kBottom: return {0, 1, false};
        case GripZone::kTopLeft: return {-1, -1, false};
        case GripZone::kTopRight: return {1, -1, false};
        case GripZone::kBottomLeft: return {-1, 1, true};
        case GripZone::kBottomRight: return {1, 1, false};
    }
    return {0, 0, false};
}

// One axis of the globe's band: the held edge moves out by growth; with no edge held on this axis
// (a side grip's other axis) both edges move out by half of it, so the band stays square.
void GrowSpan(int& low, int& high, int held, int growth) {
    if (held < 0) {
        low -= growth;
    } else if (held > 0) {
        high += growth;
    } else {
        low -= growth / 2;
        high += growth / 2;
    }
}

// One axis of the smallest globe band: the held edge kSmallestBand from the other one, or centred
// on the start when no edge is held.
void SmallestSpan(int startLow, int startHigh, int held, int& low, int& high) {
    if (held < 0) {
        low = startHigh - kSmallestBand;
    } else if (held > 0) {
        high = startLow + kSmallestBand;
    } else {
        low = (startLow + startHigh) / 2 - kHalfSmallest;
        high = low + kSmallestBand;
    }
}

PixelRect GlobeTooSmall(const PixelRect& start, const HeldEdges& held) {
    PixelRect band = start;
    SmallestSpan(start.left, start.right, held.x, band.left, band.right);
    SmallestSpan(start.top, start.bottom, held.y, band.top, band.bottom);
    return band;
}

}  // namespace

GripZone GripZoneFromAngle(double degrees) {
    if (degrees < -157.5) {
        return GripZone::kLeft;
    }
    if (degrees < -112.5) {
        return GripZone::kBottomLeft;
    }
    if (degrees < -67.5) {
        return GripZone::kBottom;
    }
    if (degrees < -22.5) {
        return GripZone::kBottomRight;
    }
    if (degrees < 22.5) {
        return GripZone::kRight;
    }
    if (degrees < 67.5) {
        return GripZone::kTopRight;
    }
    if (degrees < 112.5) {
        return GripZone::kTop;
    }
    if (degrees < 157.5) {
        return GripZone::kTopLeft;
    }
    return GripZone::kLeft;
}

GripZone GripZoneFromPoint(const PixelRect& rect, int x, int y) {
    const double centreX = (rect.left + rect.right) * 0.5;
    const double centreY = (rect.top + rect.bottom) * 0.5;
    return GripZoneFromAngle(std::atan2(centreY - y, x - centreX) * 180.0 / std::numbers::pi);
}

std::optional<GripZone> GripZoneFromHitTest(int hitTest) {
    switch (hitTest) {
        case 10: return GripZone::kLeft;
        case 11: return GripZone::kRight;
        case 12: return GripZone::kTop;
        case 13: return GripZone::kTopLeft;
        case 14: return GripZone::kTopRight;
        case 15: return GripZone::kBottom;
        case 16: return GripZone::kBottomLeft;
        case 17: return GripZone::kBottomRight;
        default: return std::nullopt;
    }
}

PixelRect GlobeResizeBand(const PixelRect& start, GripZone zone, int dx, int dy) {
    const HeldEdges held = EdgesOf(zone);
    // How far the band grows outward: along the held side, or along the movement a corner follows.
    const int growth = held.followsX ? held.x * dx : held.y * dy;
    PixelRect band = start;
    GrowSpan(band.left, band.right, held.x, growth);
    GrowSpan(band.top, band.bottom, held.y, growth);
    return band.Width() < kSmallestBand ? GlobeTooSmall(start, held) : band;
}

PixelRect MercatorResizeBand(const PixelRect& window, GripZone zone, int cursorX, int cursorY) {
    const HeldEdges held = EdgesOf(zone);
    PixelRect band = window;
    int& heightEdge = held.y < 0 ? band.top : band.bottom;
    const int outward = held.y < 0 ? -1 : 1;
    if (held.x != 0) {
        // The held side follows the cursor, no nearer the other than kSmallestBand; the top grows
        // for the top corners, the bottom for the rest.
        const int g = held.x < 0 ? std::min(cursorX, window.right - kSmallestBand)
                                 : std::max(cursorX, window.left + kSmallestBand);
        int& widthEdge = held.x < 0 ? band.left : band.right;
        heightEdge += outward * Truncated(kMercatorAspect * (held.x * (g - widthEdge)));
        widthEdge = g;
        return band;
    }
    // The top or bottom follows the cursor and the right side the width that keeps the aspect.
    band.right += Truncated(outward * (cursorY - heightEdge) * kMercatorAspectInverse);
    if (band.Width() >= kSmallestBand) {
        heightEdge = cursorY;
    } else {
        band.right = window.left + kSmallestBand;
        heightEdge -= outward * Truncated(kMercatorAspect * (window.Width() - kSmallestBand));
    }
    return band;
}

double MagnificationForGlobeBand(double magnification, int bandHeight, int oldDiameter) {
    if (oldDiameter <= 0) {
        return kDefaultMagnification;
    }
    const double result = magnification * (static_cast<double>(bandHeight) / oldDiameter);
    if (!(result > 0.0)) {
        return kDefaultMagnification;
    }
    // A band larger than the screen allows gives the largest globe, not the small default.
    return std::min(result, kMaximumMagnification);
}

double MagnificationForMercatorBand(double magnification, int bandWidth, int frameExtraWidth, int oldMapWidth) {
    if (oldMapWidth <= 0) {
        return kDefaultMagnification;
    }
    return magnification * (static_cast<double>(bandWidth - frameExtraWidth) / oldMapWidth);
}

SizeCursor SizeCursorForRimPoint(const PixelRect& rect, int x, int y) {
    const int cell = std::max(1, rect.Height() / 3);
    const int column = std::clamp((x - rect.left) / cell, 0, 2);
    const int row = std::clamp((y - rect.top) / cell, 0, 2);
    if (row == 1) {
        return SizeCursor::kWestEast;
    }
    if (column == 1) {
        return SizeCursor::kNorthSouth;
    }
    const bool falling = (row == 0) == (column == 0);  // top-left or bottom-right
    return falling ? SizeCursor::kNorthWestSouthEast : SizeCursor::kNorthEastSouthWest;
}

}  // namespace zs
