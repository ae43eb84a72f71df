// Where the labels of a frame go. Each label takes one of a few spots around its marker (right,
// left, the four diagonals, above, below, and last the right and left spots nudged a quarter of a
// line up or down), chosen so that no label covers another label, another marker or anything else the
// frame keeps clear (the moment sign), and every label lies inside what the window shows. A label
// with no free spot is left out; labels claim room in priority order, so the less important ones
// are the ones left out. A label keeps the spot it had in the previous frame while that spot is
// free, so labels do not jump from side to side while the Earth turns under the mouse.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "geo/pixel_rect.h"

namespace zs {

// One label that wants a place: its marker's centre and the size of its text, bitmap pixels.
struct LabelRequest {
    int locationIndex = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// One label placed: which spot around its marker it took and its text's box (shadow not
// included), bitmap pixels.
struct PlacedLabel {
    int locationIndex = 0;
    int spot = 0;
    PixelRect text;
    friend bool operator==(const PlacedLabel&, const PlacedLabel&) = default;
};

// The labels of one frame, in the order they were placed (most important first).
using LabelPlacement = std::vector<PlacedLabel>;

// The room labels are placed in and the sizes that set their spots.
struct LabelRoom {
    PixelRect bounds;                      // every label, shadow included, lies inside
    int offset = 0;                        // the gap from the marker's centre to the text (font-derived)
    int markerHalf = 4;                    // markers reach this far from their centre each way
    int shadow = 1;                        // the shadow lies this far down and right of the text
    std::span<const PixelRect> obstacles;  // further boxes no label may cover
};

// The number of spots around a marker; spot 0, right of the marker, is the first choice.
inline constexpr int kLabelSpotCount = 12;

// The text's box of a label at spot (0 ... kLabelSpotCount - 1).
PixelRect LabelSpot(const LabelRequest& label, int spot, const LabelRoom& room);

// What a place's priority is known by (the scene builder fills it in for the places it knows).
struct PlaceRank {
    std::int64_t population = 0;  // 0: not known
    bool capital = false;
};

// Whether location a's label claims room before location b's: larger places first (by
// population where it is known; places whose population is not known after those whose is),
// capitals before other places of the same size, then the list's order (earlier first). ranks may
// be shorter than the list or empty: the rest rank alike.
bool ClaimsRoomFirst(int a, int b, std::span<const PlaceRank> ranks);

// Places labels (given most important first) in room. previous is the last frame's placement:
// a label whose old spot is still free keeps it. Markers of every request are obstacles for the
// other labels.
LabelPlacement PlaceLabels(std::span<const LabelRequest> labels, const LabelRoom& room,
                           std::span<const PlacedLabel> previous = {});

}  // namespace zs
