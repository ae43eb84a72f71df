#include "interaction/resize_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "interaction/navigation.h"
#include "settings/settings_record.h"

namespace zs {
namespace {

constexpr int kHalfSmallest = kSmallestBand / 2;

// Products and quotients of the Mercator rule are truncated toward zero, as integer pixels.
int Truncated(double value) { return static_cast<int>(value); }

PixelRect GlobeTooSmall(const PixelRect& start, GripZone zone) {
    PixelRect band = start;
    const int middleY = (start.top + start.bottom) / 2;
    const int middleX = (start.left + start.right) / 2;
    switch (zone) {
        case GripZone::kLeft:
            band.left = start.right - kSmallestBand;
            band.top = middleY - kHalfSmallest;
            band.bottom = band.top + kSmallestBand;
            break;
        case GripZone::kRight:
            band.right = start.left + kSmallestBand;
            band.top = middleY - kHalfSmallest;
            band.bottom = band.top + kSmallestBand;
            break;
        case GripZone::kTop:
            band.top = start.bottom - kSmallestBand;
            band.left = middleX - kHalfSmallest;
            band.right = band.left + kSmallestBand;
            break;
        case GripZone::kBottom:
            band.bottom = start.top + kSmallestBand;
            band.left = middleX - kHalfSmallest;
            band.right = band.left + kSmallestBand;
            break;
        case GripZone::kTopRight:
            band.top = start.bottom - kSmallestBand;
            band.right = start.left + kSmallestBand;
            break;
        case GripZone::kTopLeft:
            band.top = start.bottom - kSmallestBand;
            band.left = start.right - kSmallestBand;
            break;
        case GripZone::kBottomLeft:
            band.left = start.right - kSmallestBand;
            band.bottom = start.top + kSmallestBand;
            break;
        case GripZone::kBottomRight:
            band.right = start.left + kSmallestBand;
            band.bottom = start.top + kSmallestBand;
            break;
    }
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
    PixelRect band = start;
    switch (zone) {
        case GripZone::kLeft:
            band.left += dx;
            band.top += dx / 2;
            band.bottom -= dx / 2;
            break;
        case GripZone::kRight:
            band.right += dx;
            band.top -= dx / 2;
            band.bottom += dx / 2;
            break;
        case GripZone::kTop:
            band.top += dy;
            band.left += dy / 2;
            band.right -= dy / 2;
            break;
        case GripZone::kBottom:
            band.bottom += dy;
            band.left -= dy / 2;
            band.right += dy / 2;
            break;
        case GripZone::kTopRight:
            band.top += dy;
            band.right -= dy;
            break;
        case GripZone::kTopLeft:
            band.top += dy;
            band.left += dy;
            break;
        case GripZone::kBottomLeft:
            band.left += dx;
            band.bottom -= dx;
            break;
        case GripZone::kBottomRight:
            // The corner follows the vertical movement, like the top corners.
            band.right += dy;
            band.bottom += dy;
            break;
    }
    return band.Width() < kSmallestBand ? GlobeTooSmall(start, zone) : band;
}

PixelRect MercatorResizeBand(const PixelRect& window, GripZone zone, int cursorX, int cursorY) {
    PixelRect band = window;
    switch (zone) {
        case GripZone::kRight:
        case GripZone::kBottomRight: {
            const int g = std::max(cursorX, window.left + kSmallestBand);
            band.bottom += Truncated(kMercatorAspect * (g - window.right));
            band.right = g;
            break;
        }
        case GripZone::kLeft:
        case GripZone::kBottomLeft: {
            const int g = std::min(cursorX, window.right - kSmallestBand);
            band.bottom += Truncated(kMercatorAspect * (window.left - g));
            band.left = g;
            break;
        }
        case GripZone::kTopRight: {
            const int g = std::max(cursorX, window.left + kSmallestBand);
            band.top -= Truncated(kMercatorAspect * (g - window.right));
            band.right = g;
            break;
        }
        case GripZone::kTopLeft: {
            const int g = std::min(cursorX, window.right - kSmallestBand);
            band.top -= Truncated(kMercatorAspect * (window.left - g));
            band.left = g;
            break;
        }
        case GripZone::kTop:
            band.right += Truncated((window.top - cursorY) * kMercatorAspectInverse);
            if (band.Width() >= kSmallestBand) {
                band.top = cursorY;
            } else {
                band.right = window.left + kSmallestBand;
                band.top += Truncated(kMercatorAspect * (window.Width() - kSmallestBand));
            }
            break;
        case GripZone::kBottom:
            band.right += Truncated((cursorY - window.bottom) * kMercatorAspectInverse);
            if (band.Width() >= kSmallestBand) {
                band.bottom = cursorY;
            } else {
                band.right = window.left + kSmallestBand;
                band.bottom -= Truncated(kMercatorAspect * (window.Width() - kSmallestBand));
            }
            break;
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
