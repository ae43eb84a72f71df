#include "render/label_placement.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace zs {
namespace {

// Obstacles that belong to no marker: placed labels and the room's own obstacles.
constexpr int kNoOwner = -1;

bool Intersects(const PixelRect& a, const PixelRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool Inside(const PixelRect& inner, const PixelRect& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// What a label covers on the screen: its text and the shadow down and right of it.
PixelRect WithShadow(const PixelRect& text, int shadow) {
    return {text.left, text.top, text.right + shadow, text.bottom + shadow};
}

// Every box placed so far, filed by the square cells of the room it touches, so a candidate is
// checked against its neighbours only: hundreds of labels stay far below a millisecond.
class ObstacleGrid {
public:
    explicit ObstacleGrid(const PixelRect& bounds)
        : bounds_(bounds),
          columns_(std::max(1, (bounds.Width() + kCellSize - 1) / kCellSize)),
          rows_(std::max(1, (bounds.Height() + kCellSize - 1) / kCellSize)),
          cells_(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_)) {}

    // owner: the location whose marker the box is, or kNoOwner.
    void Add(const PixelRect& box, int owner) {
        if (!Intersects(box, bounds_)) {
            return;  // no label inside the room can touch it
        }
        const auto index = static_cast<std::uint32_t>(entries_.size());
        entries_.push_back({box, owner});
        const CellSpan span = CellsOf(box);
        for (int row = span.firstRow; row <= span.lastRow; ++row) {
            for (int column = span.firstColumn; column <= span.lastColumn; ++column) {
                cells_[CellIndex(column, row)].push_back(index);
            }
        }
    }

    // Whether box touches nothing but the marker of self (a label never covers its own marker,
    // but with a very small font its spots may come close to it).
    bool IsFree(const PixelRect& box, int self) const {
        const CellSpan span = CellsOf(box);
        for (int row = span.firstRow; row <= span.lastRow; ++row) {
            for (int column = span.firstColumn; column <= span.lastColumn; ++column) {
                for (const std::uint32_t i : cells_[CellIndex(column, row)]) {
                    const Entry& entry = entries_[i];
                    if (entry.owner != self && Intersects(box, entry.box)) {
                        return false;
                    }
                }
            }
        }
        return true;
    }

private:
    static constexpr int kCellSize = 32;

    struct Entry {
        PixelRect box;
        int owner = kNoOwner;
    };
    struct CellSpan {
        int firstColumn;
        int lastColumn;
        int firstRow;
        int lastRow;
    };

    // The cells a box touches, clamped to the room (a box beyond it touches the edge cells).
    CellSpan CellsOf(const PixelRect& box) const {
        const auto column = [&](int x) { return std::clamp((x - bounds_.left) / kCellSize, 0, columns_ - 1); };
        const auto row = [&](int y) { return std::clamp((y - bounds_.top) / kCellSize, 0, rows_ - 1); };
        return {column(box.left), column(std::max(box.left, box.right - 1)), row(box.top),
                row(std::max(box.top, box.bottom - 1))};
    }
    std::size_t CellIndex(int column, int row) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(column);
    }

    PixelRect bounds_;
    int columns_;
    int rows_;
    std::vector<Entry> entries_;
    std::vector<std::vector<std::uint32_t>> cells_;
};

PixelRect MarkerBox(const LabelRequest& label, int half) {
    return {label.x - half, label.y - half, label.x + half, label.y + half};
}

// The spot each location's label took last frame, by location index (-1: none).
std::vector<int> PreviousSpots(std::span<const PlacedLabel> previous) {
    std::vector<int> spots;
    for (const PlacedLabel& label : previous) {
        if (label.locationIndex < 0 || label.spot < 0 || label.spot >= kLabelSpotCount) {
            continue;
        }
        const auto at = static_cast<std::size_t>(label.locationIndex);
        if (at >= spots.size()) {
            spots.resize(at + 1, -1);
        }
        spots[at] = label.spot;
    }
    return spots;
}

}  // namespace

PixelRect LabelSpot(const LabelRequest& label, int spot, const LabelRoom& room) {
    const int w = label.width;
    const int h = label.height;
    const int e = room.offset;
    // Beside the marker the text starts e from its centre and its top is e above it, as it always
    // was; above and below, it is one line (and its shadow) higher or lower, so labels stack
    // without touching. A very small font still keeps every spot off the marker itself.
    const int side = std::max(e, room.markerHalf);
    const int rightLeft = label.x + side;
    const int leftLeft = label.x - side - w;
    const int middleLeft = label.x - w / 2;
    const int besideTop = label.y - e;
    const int aboveTop = std::min(besideTop - h - room.shadow, label.y - room.markerHalf - h - room.shadow);
    const int belowTop = std::max(besideTop + h + room.shadow, label.y + room.markerHalf);
    // Arithmetic shifts: a quarter of the height, rounded toward minus infinity both ways.
    const int quarterDown = besideTop + (h >> 2);
    const int quarterUp = besideTop + ((-h) >> 2);
    struct Corner {
        int left;
        int top;
    };
    // In order of preference: beside the marker, then the diagonals, then above and below it,
    // and last beside it nudged a quarter of a line.
    const std::array<Corner, kLabelSpotCount> corners{{
        {rightLeft, besideTop},
        {leftLeft, besideTop},
        {rightLeft, aboveTop},
        {rightLeft, belowTop},
        {leftLeft, aboveTop},
        {leftLeft, belowTop},
        {middleLeft, aboveTop},
        {middleLeft, belowTop},
        {rightLeft, quarterDown},
        {rightLeft, quarterUp},
        {leftLeft, quarterDown},
        {leftLeft, quarterUp},
    }};
    const Corner corner = corners[static_cast<std::size_t>(std::clamp(spot, 0, kLabelSpotCount - 1))];
    return {corner.left, corner.top, corner.left + w, corner.top + h};
}

bool ClaimsRoomFirst(int a, int b, std::span<const PlaceRank> ranks) {
    const auto rankOf = [&](int i) {
        return i >= 0 && static_cast<std::size_t>(i) < ranks.size() ? ranks[static_cast<std::size_t>(i)] : PlaceRank{};
    };
    const PlaceRank ra = rankOf(a);
    const PlaceRank rb = rankOf(b);
    if (ra.population != rb.population) {
        return ra.population > rb.population;
    }
    if (ra.capital != rb.capital) {
        return ra.capital;
    }
    return a < b;
}

LabelPlacement PlaceLabels(std::span<const LabelRequest> labels, const LabelRoom& room,
                           std::span<const PlacedLabel> previous) {
    ObstacleGrid grid(room.bounds);
    for (const LabelRequest& label : labels) {
        grid.Add(MarkerBox(label, room.markerHalf), label.locationIndex);
    }
    for (const PixelRect& obstacle : room.obstacles) {
        grid.Add(obstacle, kNoOwner);
    }
    const std::vector<int> previousSpots = PreviousSpots(previous);
    LabelPlacement placed;
    placed.reserve(labels.size());
    const auto tryPlace = [&](const LabelRequest& label, int spot) {
        const PixelRect text = LabelSpot(label, spot, room);
        const PixelRect covered = WithShadow(text, room.shadow);
        if (!Inside(covered, room.bounds) || !grid.IsFree(covered, label.locationIndex)) {
            return false;
        }
        grid.Add(covered, kNoOwner);
        placed.push_back({label.locationIndex, spot, text});
        return true;
    };
    for (const LabelRequest& label : labels) {
        const auto at = static_cast<std::size_t>(label.locationIndex);
        const int before = label.locationIndex >= 0 && at < previousSpots.size() ? previousSpots[at] : -1;
        if (before >= 0 && tryPlace(label, before)) {
            continue;
        }
        for (int spot = 0; spot < kLabelSpotCount; ++spot) {
            if (spot != before && tryPlace(label, spot)) {
                break;
            }
        }
    }
    return placed;
}

}  // namespace zs
