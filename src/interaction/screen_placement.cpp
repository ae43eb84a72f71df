#include "interaction/screen_placement.h"

#include <algorithm>
#include <cstdint>

namespace zs {
namespace {

PixelRect Intersection(const PixelRect& a, const PixelRect& b) {
    return PixelRect{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                      std::min(a.bottom, b.bottom)};
}

std::int64_t OverlapArea(const PixelRect& a, const PixelRect& b) {
    const PixelRect common = Intersection(a, b);
    if (common.Width() <= 0 || common.Height() <= 0) {
        return 0;
    }
    return static_cast<std::int64_t>(common.Width()) * common.Height();
}

// The squared length of the shortest step between two rectangles that do not overlap.
std::int64_t GapSquared(const PixelRect& a, const PixelRect& b) {
    const std::int64_t dx = std::max({0, b.left - a.right, a.left - b.right});
    const std::int64_t dy = std::max({0, b.top - a.bottom, a.top - b.bottom});
    return dx * dx + dy * dy;
}

// The least move of [start, start + length) into [low, high); centred or at low when it is longer.
int FitSpan(int start, int length, int low, int high, bool centreWhenLonger) {
    if (length > high - low) {
        return centreWhenLonger ? low + (high - low - length) / 2 : low;
    }
    return std::clamp(start, low, high - length);
}

}  // namespace

bool IsUsablyVisible(const PixelRect& grab, std::span<const PixelRect> workAreas, int part) {
    const int needWidth = std::max(1, std::min(part, grab.Width()));
    const int needHeight = std::max(1, std::min(part, grab.Height()));
    return std::any_of(workAreas.begin(), workAreas.end(), [&](const PixelRect& area) {
        const PixelRect shown = Intersection(grab, area);
        return shown.Width() >= needWidth && shown.Height() >= needHeight;
    });
}

std::size_t NearestWorkArea(const PixelRect& rect, std::span<const PixelRect> workAreas) {
    std::size_t best = 0;
    std::int64_t bestOverlap = -1;
    std::int64_t bestGap = 0;
    for (std::size_t i = 0; i < workAreas.size(); ++i) {
        const std::int64_t overlap = OverlapArea(rect, workAreas[i]);
        const std::int64_t gap = overlap > 0 ? 0 : GapSquared(rect, workAreas[i]);
        const bool better = bestOverlap < 0 || overlap > bestOverlap || (overlap == 0 && bestOverlap == 0 && gap < bestGap);
        if (better) {
            best = i;
            bestOverlap = overlap;
            bestGap = gap;
        }
    }
    return best;
}

ScreenPoint ReachablePlace(const PixelRect& window, const PixelRect& grab, std::span<const PixelRect> workAreas,
                           int part) {
    const ScreenPoint saved{window.left, window.top};
    if (workAreas.empty() || IsUsablyVisible(grab, workAreas, part)) {
        return saved;
    }
    const PixelRect& area = workAreas[NearestWorkArea(window, workAreas)];
    return ScreenPoint{FitSpan(window.left, window.Width(), area.left, area.right, true),
                       FitSpan(window.top, window.Height(), area.top, area.bottom, false)};
}

namespace {

// One axis of ResizedAboutCentre: [start, start + length) resized to newLength.
int ResizedSpan(int start, int length, int newLength, int low, int high, bool centreWhenLonger) {
    // Rounds as the halves fall, so a window zoomed out and in again comes back to the same place.
    const int moved = start + (length - newLength) / 2;
    const bool wasInside = start >= low && start + length <= high;
    return wasInside ? FitSpan(moved, newLength, low, high, centreWhenLonger) : moved;
}

// One axis of PlaceBesideCursor.
int BesideCursor(int cursor, int offset, int length, int flipped, int low, int high) {
    int start = cursor + offset;
    if (start + length > high) {
        start = flipped;
    }
    return std::max(low, std::min(start, high - length));
}

}  // namespace

ScreenPoint PlaceBesideCursor(ScreenPoint cursor, ScreenPoint offset, int width, int height,
                              const PixelRect& workArea) {
    // Flipped to the left it keeps the offset, as the tip then ends just left of where it began.
    return ScreenPoint{
        BesideCursor(cursor.x, offset.x, width, cursor.x + offset.x - width, workArea.left, workArea.right),
        BesideCursor(cursor.y, offset.y, height, cursor.y - height, workArea.top, workArea.bottom)};
}

PixelRect ResizedAboutCentre(const PixelRect& before, int width, int height, const PixelRect& workArea) {
    const int left = ResizedSpan(before.left, before.Width(), width, workArea.left, workArea.right, true);
    const int top = ResizedSpan(before.top, before.Height(), height, workArea.top, workArea.bottom, false);
    return PixelRect{left, top, left + width, top + height};
}

}  // namespace zs
