#include "render/label_placement.h"

#include <gtest/gtest.h>

#include <vector>

namespace zs {
namespace {

struct Marker {
    int x;
    int y;
};

struct PlacementCase {
    const char* name;
    std::vector<Marker> markers;  // in the order they claim room
    std::vector<int> spots;       // the spot each takes; -1: left out
    PixelRect room{0, 0, 400, 200};
};

// Labels 40 by 12 pixels in a 400 by 200 room, 6 pixels from their markers, as a 96-DPI font.
constexpr int kWidth = 40;
constexpr int kHeight = 12;
constexpr int kRight = 0;
constexpr int kLeft = 1;
constexpr int kUpperRight = 2;
constexpr int kLowerRight = 3;
constexpr int kLeftOut = -1;

TEST(PlaceLabels, SmallCases) {
    const PlacementCase cases[] = {
        {"alone: right of its marker", {{100, 100}}, {kRight}},
        // The first label's right spot would cover the second marker.
        {"two close markers: one each side", {{100, 100}, {110, 100}}, {kLeft, kRight}},
        {"two at one place: both sides", {{100, 100}, {100, 100}}, {kRight, kLeft}},
        // 20 pixels apart: the labels fan out above and below until the fourth finds no room.
        {"a row of five", {{100, 100}, {120, 100}, {140, 100}, {160, 100}, {180, 100}},
         {kLeft, kUpperRight, kLowerRight, kLeftOut, kRight}},
        {"at the frame's right edge: left", {{380, 100}}, {kLeft}},
        {"in the top-left corner: below right", {{20, 5}}, {kLowerRight}},
        {"at the frame's bottom edge: above right", {{100, 197}}, {kUpperRight}},
        {"no spot inside a tiny room", {{5, 5}, {395, 195}}, {kLeftOut, kLeftOut}, {0, 0, 40, 30}},
    };
    for (const PlacementCase& c : cases) {
        std::vector<LabelRequest> requests;
        for (std::size_t i = 0; i < c.markers.size(); ++i) {
            requests.push_back({static_cast<int>(i), c.markers[i].x, c.markers[i].y, kWidth, kHeight});
        }
        const LabelRoom room{c.room, 6, 4, 1, {}};
        const LabelPlacement placed = PlaceLabels(requests, room);
        std::vector<int> spots(c.markers.size(), kLeftOut);
        for (const PlacedLabel& label : placed) {
            spots[static_cast<std::size_t>(label.locationIndex)] = label.spot;
            EXPECT_EQ(label.text, LabelSpot(requests[static_cast<std::size_t>(label.locationIndex)], label.spot, room))
                << c.name;
        }
        EXPECT_EQ(spots, c.spots) << c.name;
    }
}

TEST(PlaceLabels, SpotsSurroundTheMarkerAndStackWithoutTouching) {
    const LabelRoom room{{0, 0, 400, 200}, 6, 4, 1, {}};
    const LabelRequest label{0, 100, 100, kWidth, kHeight};
    // Beside the marker as the labels always were: e to the side, top e above the centre.
    EXPECT_EQ(LabelSpot(label, 0, room), (PixelRect{106, 94, 146, 106}));
    EXPECT_EQ(LabelSpot(label, 1, room), (PixelRect{54, 94, 94, 106}));
    // One line and the shadow above and below the side spots, so stacked labels do not touch.
    EXPECT_EQ(LabelSpot(label, 2, room), (PixelRect{106, 81, 146, 93}));
    EXPECT_EQ(LabelSpot(label, 3, room), (PixelRect{106, 107, 146, 119}));
    EXPECT_EQ(LabelSpot(label, 6, room), (PixelRect{80, 81, 120, 93}));
    EXPECT_EQ(LabelSpot(label, 7, room), (PixelRect{80, 107, 120, 119}));
    // Quarter-line nudges round toward minus infinity both ways (12 >> 2 = 3, -12 >> 2 = -3).
    EXPECT_EQ(LabelSpot(label, 8, room).top, 97);
    EXPECT_EQ(LabelSpot(label, 9, room).top, 91);
    // A font smaller than the marker still keeps every spot off it.
    const LabelRoom small{{0, 0, 400, 200}, 1, 8, 1, {}};
    const PixelRect marker{92, 92, 108, 108};
    for (int spot = 0; spot < kLabelSpotCount; ++spot) {
        const PixelRect text = LabelSpot(LabelRequest{0, 100, 100, 10, 3}, spot, small);
        const bool touches = text.left < marker.right && marker.left < text.right && text.top < marker.bottom &&
                             marker.top < text.bottom;
        EXPECT_FALSE(touches) << spot;
    }
}

TEST(PlaceLabels, ObstaclesAndThePreviousSpot) {
    const LabelRequest label{3, 100, 100, kWidth, kHeight};
    const PixelRect sign{100, 90, 200, 110};  // covers the right spot
    const std::vector<PixelRect> obstacles{sign};
    EXPECT_EQ(PlaceLabels(std::span(&label, 1), LabelRoom{{0, 0, 400, 200}, 6, 4, 1, obstacles})[0].spot, kLeft);
    // The previous frame's spot wins over an earlier free one; a stale spot number is ignored.
    const LabelRoom room{{0, 0, 400, 200}, 6, 4, 1, {}};
    const std::vector<PlacedLabel> before{{3, 5, {}}, {7, 2, {}}, {3, 99, {}}};
    EXPECT_EQ(PlaceLabels(std::span(&label, 1), room, std::span(before).first(2))[0].spot, 5);
    EXPECT_EQ(PlaceLabels(std::span(&label, 1), room, std::span(before).subspan(2))[0].spot, kRight);
}

TEST(ClaimsRoomFirst, LargerPlacesThenCapitalsThenTheListsOrder) {
    const std::vector<PlaceRank> ranks{{0, false}, {0, true}, {100, false}, {100, true}, {0, false}};
    struct Case {
        int a;
        int b;
        bool first;
    };
    for (const Case& c : {Case{2, 1, true}, Case{1, 2, false}, Case{3, 2, true}, Case{1, 0, true},
                          Case{0, 4, true}, Case{4, 0, false}, Case{0, 0, false}, Case{5, 6, true},
                          Case{0, 7, true}, Case{1, 7, true}}) {
        EXPECT_EQ(ClaimsRoomFirst(c.a, c.b, ranks), c.first) << c.a << " before " << c.b;
    }
    EXPECT_TRUE(ClaimsRoomFirst(0, 1, {}));
}

}  // namespace
}  // namespace zs
