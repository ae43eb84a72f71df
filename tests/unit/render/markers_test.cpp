#include "render/markers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cmath>
#include <vector>

#include "render/marker_hit_test.h"
#include "clock/civil_time.h"
#include "geo/view_rotation.h"
#include "render/palette.h"

namespace zs {
namespace {

// Glyphs are solid boxes of a fixed size, so a label's pixels and extent are predictable; every
// draw is recorded.
class BoxPainter : public TextPainter {
public:
    struct DrawCall {
        int left;
        int top;
        std::string text;
        std::uint8_t slot;
    };
    static constexpr int kCharWidth = 6;
    static constexpr int kHeight = 13;
    static constexpr int kDescent = 3;

    std::optional<TextFontMetrics> Metrics() const override { return TextFontMetrics{kCharWidth, kHeight, kDescent}; }
    TextExtent Measure(std::string_view text) const override {
        return {static_cast<int>(text.size()) * kCharWidth, kHeight};
    }
    void Draw(const Raster8& raster, int left, int top, std::string_view text, std::uint8_t slot) const override {
        calls.push_back({left, top, std::string(text), slot});
        for (int row = std::max(top, 0); row < std::min(top + kHeight, raster.height); ++row) {
            for (int col = std::max(left, 0); col < std::min(left + Measure(text).width, raster.width); ++col) {
                raster.Row(row)[col] = slot;
            }
        }
    }
    mutable std::vector<DrawCall> calls;
};

LocationRecord Location(std::string_view name, double latitude, double longitude, int zoneIndex = 0) {
    LocationRecord location;
    SetText(location.Name, name);
    location.Latitude = latitude;
    location.Longitude = longitude;
    location.Flags = kLocationShown;
    location.TimeZoneIndex = zoneIndex;
    return location;
}

// A zone one hour east of UTC, without daylight time.
CTimeZones OneZone() {
    CTimeZones zones;
    TimeZoneRecord zone;
    SetText(zone.Name, "Test Standard Time");
    zone.Bias = -60;
    zones.Zones.push_back(zone);
    return zones;
}

class MarkerPassTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 200;
    static constexpr int kHeight = 160;

    MarkerPassTest() : pixels_(static_cast<std::size_t>(Raster8::StrideFor(kWidth)) * kHeight, kSlotBackground) {
        raster_ = Raster8{kWidth, kHeight, Raster8::StrideFor(kWidth), pixels_.data()};
        scene_.settings = SettingsRecord::Defaults();
        scene_.settings.DisplayMarkers = 1;
        scene_.settings.DisplayLocations = 1;
        scene_.settings.DisplayTime = 0;
        UseGlobe(0.0, 0.0);
        scene_.zones = &zones_;
        scene_.painter = &painter_;
        scene_.time = *ParseIsoUtc("2001-01-15T13:05:00Z");
    }

    void UseGlobe(double latitude, double longitude) {
        scene_.globe = true;
        scene_.geometry = MakeRasterGeometry(kWidth, kHeight, 70.0);
        scene_.rotation = MakeViewRotation(latitude, longitude);
    }

    void UseMercator() {
        scene_.globe = false;
        scene_.geometry = MakeRasterGeometry(kWidth, kHeight, 25.0);
        scene_.rotation = MakeViewRotation(0.0, 0.0);
        scene_.borders = MakeMercatorBorders(scene_.geometry);
    }

    void Draw(const std::vector<LocationRecord>& locations) {
        locations_ = locations;
        scene_.locations = locations_;
        DrawMarkers(scene_, raster_, hits_);
    }

    std::uint8_t Pixel(int x, int y) const { return raster_.Row(y)[x]; }
    std::ptrdiff_t CountSlot(std::uint8_t slot) const { return std::count(pixels_.begin(), pixels_.end(), slot); }

    std::vector<std::uint8_t> pixels_;
    Raster8 raster_;
    CTimeZones zones_ = OneZone();
    BoxPainter painter_;
    std::vector<LocationRecord> locations_;
    MarkerScene scene_;
    MarkerHitList hits_{{1, 2, 3, 4, 5}};  // a stale record from an earlier frame
};

TEST_F(MarkerPassTest, MarkersOffDrawsNothingAndEmptiesTheHitList) {
    scene_.settings.DisplayMarkers = 0;
    Draw({Location("Centre", 0, 0)});
    EXPECT_TRUE(hits_.empty());
    EXPECT_EQ(CountSlot(kSlotBackground), static_cast<std::ptrdiff_t>(pixels_.size()));
    EXPECT_TRUE(painter_.calls.empty());
}

TEST_F(MarkerPassTest, MarkerIsABlackSquareWithAWhiteRingAndIsRecorded) {
    scene_.settings.DisplayLocations = 0;
    Draw({Location("Centre", 0, 0)});
    // The view centre lands on (cx, cy) = (100, 80).
    ASSERT_EQ(hits_, (MarkerHitList{{97, 77, 103, 83, 0}}));
    for (int y = 72; y < 88; ++y) {
        for (int x = 92; x < 108; ++x) {
            const int d = std::max(std::abs(2 * x + 1 - 200), std::abs(2 * y + 1 - 160)) / 2;  // ring number
            const std::uint8_t expected = d >= 4 ? kSlotBackground : d == 3 ? kSlotMarker
                                                               : d == 2     ? kSlotLabelText
                                                                            : kSlotMarker;
            EXPECT_EQ(Pixel(x, y), expected) << x << "," << y;
        }
    }
    EXPECT_TRUE(painter_.calls.empty());
}

TEST_F(MarkerPassTest, AtTwiceTheSizeTheSquareRingCentreAndShadowAreAllTwiceAsLarge) {
    scene_.sizes = MarkerSizes{8, 2};
    Draw({Location("Centre", 0, 0)});
    ASSERT_EQ(hits_.size(), 1u);
    EXPECT_EQ(hits_[0], (MarkerHit{94, 74, 106, 86, 0}));
    for (int y = 64; y < 96; ++y) {
        for (int x = 84; x < 116; ++x) {
            const int d = std::max(std::abs(2 * x + 1 - 200), std::abs(2 * y + 1 - 160)) / 2;
            if (x >= 106 && d >= 8) {
                continue;  // the label and its shadow, right of the square
            }
            const std::uint8_t expected = d >= 8 ? kSlotBackground : d >= 6 ? kSlotMarker
                                                               : d >= 4     ? kSlotLabelText
                                                                            : kSlotMarker;
            EXPECT_EQ(Pixel(x, y), expected) << x << "," << y;
        }
    }
    ASSERT_EQ(painter_.calls.size(), 2u);
    EXPECT_EQ(painter_.calls[0].left, painter_.calls[1].left + 2);
    EXPECT_EQ(painter_.calls[0].top, painter_.calls[1].top + 2);
}

TEST_F(MarkerPassTest, FarSideAndHiddenLocationsGetNothing) {
    LocationRecord hidden = Location("Hidden", 10, 10);
    hidden.Flags = 0;
    LocationRecord notANumber = Location("Broken", std::nan(""), 0);
    Draw({Location("Antipode", 0, 180), Location("Behind", 0, 95), hidden, notANumber});
    EXPECT_TRUE(hits_.empty());
    EXPECT_TRUE(painter_.calls.empty());
    EXPECT_EQ(CountSlot(kSlotBackground), static_cast<std::ptrdiff_t>(pixels_.size()));
}

TEST_F(MarkerPassTest, LaterLocationsAreDrawnAndRecordedFirst) {
    scene_.settings.DisplayLocations = 0;
    Draw({Location("First", 0, 0), Location("Second", 20, 0)});
    ASSERT_EQ(hits_.size(), 2u);
    EXPECT_EQ(hits_[0].locationIndex, 1);
    EXPECT_EQ(hits_[1].locationIndex, 0);
    EXPECT_LT(hits_[0].top, hits_[1].top);  // north is up
}

TEST_F(MarkerPassTest, LabelHasShadowThenTextBesideTheMarker) {
    Draw({Location("Centre", 0, 0)});
    const int e = (BoxPainter::kHeight - BoxPainter::kDescent / 2) / 2;  // 6
    ASSERT_EQ(painter_.calls.size(), 2u);
    EXPECT_EQ(painter_.calls[0].slot, kSlotShadow);
    EXPECT_EQ(painter_.calls[0].left, 100 + e + 1);
    EXPECT_EQ(painter_.calls[0].top, 80 - e + 1);
    EXPECT_EQ(painter_.calls[1].slot, kSlotLabelText);
    EXPECT_EQ(painter_.calls[1].left, 100 + e);
    EXPECT_EQ(painter_.calls[1].top, 80 - e);
    EXPECT_EQ(painter_.calls[1].text, "Centre");
}

TEST_F(MarkerPassTest, TwoLocationsAtOnePlaceStackTheSecondLabelOneTextHeightLower) {
    Draw({Location("Twin A", 30, 20), Location("Twin B", 30, 20)});
    ASSERT_EQ(painter_.calls.size(), 4u);
    const auto& first = painter_.calls[1];   // the later location, drawn first
    const auto& second = painter_.calls[3];
    EXPECT_EQ(first.text, "Twin B");
    EXPECT_EQ(second.text, "Twin A");
    EXPECT_EQ(second.left, first.left);
    EXPECT_EQ(second.top, first.top + BoxPainter::kHeight);
}

TEST_F(MarkerPassTest, LabelTimeFollowsTheTimeFormat) {
    scene_.settings.DisplayTime = 1;
    struct Case {
        std::int32_t timeFormat;
        const char* label;
    };
    // 13:05 UTC is 14:05 in the zone one hour east; day and seconds never reach the map.
    for (const Case& c : {Case{0, "Here 2:05 PM"}, Case{1, "Here 14:05"}, Case{10, "Here 2:05 PM"},
                          Case{11, "Here 14:05"}}) {
        scene_.settings.TimeFormat = c.timeFormat;
        EXPECT_EQ(LabelText(Location("Here", 0, 0), &zones_, scene_.settings, scene_.time), c.label)
            << c.timeFormat;
    }
    scene_.settings.TimeFormat = 1;
    EXPECT_EQ(LabelText(Location("Nowhere", 0, 0, 7), &zones_, scene_.settings, scene_.time), "Nowhere");
    scene_.settings.DisplayTime = 0;
    EXPECT_EQ(LabelText(Location("Here", 0, 0), &zones_, scene_.settings, scene_.time), "Here");
}

TEST_F(MarkerPassTest, MercatorLabelOverTheRightBorderIsRepeatedAtTheLeftButTheMarkerIsNot) {
    UseMercator();
    scene_.settings.DisplayLocations = 1;
    Draw({Location("Edge", 0, 178)});
    const MercatorBorders& b = scene_.borders;
    const int worldWidth = static_cast<int>(b.right - b.left + 0.5);
    ASSERT_EQ(painter_.calls.size(), 4u);
    EXPECT_GT(painter_.calls[0].left + 4 * BoxPainter::kCharWidth, b.right);
    EXPECT_EQ(painter_.calls[1].left, painter_.calls[0].left - worldWidth);  // shadow repeated
    EXPECT_EQ(painter_.calls[3].left, painter_.calls[2].left - worldWidth);  // text repeated
    EXPECT_EQ(painter_.calls[3].slot, kSlotLabelText);

    // One marker only (8 * 8 - 6 * 6 + 4 * 4 cyan pixels), inside the world width.
    ASSERT_EQ(hits_.size(), 1u);
    EXPECT_EQ(CountSlot(kSlotMarker), 44);
    // Hit rectangles are in window columns: the window shows the bitmap from its left border on.
    const int sourceX = static_cast<int>(b.left + 0.5);
    EXPECT_EQ(hits_[0].left + 3 + sourceX, static_cast<int>(scene_.geometry.cx + 178.0 / 180.0 * 3.14159265 * 25.0 + 0.5));
    EXPECT_EQ(Pixel(hits_[0].left + sourceX, hits_[0].top), kSlotLabelText);
}

TEST_F(MarkerPassTest, MercatorLabelLeftOfTheLeftBorderIsRepeatedAtTheRight) {
    UseMercator();
    // Three labels at the same place fill the right side, so the fourth goes left, over the border.
    Draw({Location("W0", 0, -179), Location("W1", 0, -179), Location("W2", 0, -179), Location("W3", 0, -179)});
    const MercatorBorders& b = scene_.borders;
    const int worldWidth = static_cast<int>(b.right - b.left + 0.5);
    ASSERT_EQ(painter_.calls.size(), 10u);
    const auto& west = painter_.calls[8];
    EXPECT_EQ(west.text, "W0");
    EXPECT_LT(west.left, b.left);
    EXPECT_EQ(painter_.calls[9].left, west.left + worldWidth);
    EXPECT_EQ(painter_.calls[6].left, west.left + 1);
    EXPECT_EQ(painter_.calls[7].left, west.left + 1 + worldWidth);
}

TEST_F(MarkerPassTest, MercatorSkipsLocationsBeyondTheMapsTopAndBottom) {
    UseMercator();
    Draw({Location("North", 88, 0), Location("South", -88, 0), Location("Inside", 84, 0)});
    ASSERT_EQ(hits_.size(), 1u);
    EXPECT_EQ(hits_[0].locationIndex, 2);
}

TEST(LabelPlacer, TakesTheFirstFreeSpotOrTheLeastOverlap) {
    const int w = 30;
    const int h = 12;
    const int e = 5;
    LabelPlacer placer;
    const PixelRect base{105, 45, 135, 57};
    EXPECT_EQ(placer.PlaceLabel(100, 50, w, h, e), base);
    // Quarter-height moves still overlap; one height lower does not.
    EXPECT_EQ(placer.PlaceLabel(100, 50, w, h, e), (PixelRect{105, 57, 135, 69}));
    EXPECT_EQ(placer.PlaceLabel(100, 50, w, h, e), (PixelRect{105, 33, 135, 45}));
    // The right side is full: the left side's base spot.
    EXPECT_EQ(placer.PlaceLabel(100, 50, w, h, e), (PixelRect{65, 45, 95, 57}));
    EXPECT_EQ(placer.OverlapArea(PixelRect{100, 40, 110, 60}), 5 * 12 + 5 * 3 + 5 * 5);
}

TEST(LabelPlacer, WithEveryCandidateOverlappingTakesTheSmallestOverlapEarliestOnTies) {
    LabelPlacer placer;
    // A large label covering everything near the anchor except a sliver above it.
    placer.PlaceLabel(0, 0, 400, 400, 0);  // (0, 0, 400, 400)
    const PixelRect chosen = placer.PlaceLabel(200, 6, 20, 8, 0);
    // Candidates on the right: top 6, 8, 4, 14, -2. The last overlaps least (6 rows of 20).
    EXPECT_EQ(chosen, (PixelRect{200, -2, 220, 6}));

    LabelPlacer huge;
    huge.PlaceLabel(0, 0, 10000, 10000, 0);
    // Every candidate overlaps by 99999 or more: the base spot.
    EXPECT_EQ(huge.PlaceLabel(500, 500, 400, 300, 0), (PixelRect{500, 500, 900, 800}));
}

TEST(LabelPlacer, QuarterMovesRoundTowardMinusInfinity) {
    LabelPlacer placer;
    placer.PlaceLabel(0, 9, 10, 13, 0);  // rows 9 ... 21
    // Base and a quarter down overlap it; a quarter up is -13 >> 2 = -4 rows (rows -4 ... 8), free.
    // Rounding toward zero (-3) would still touch row 9 and push the label a full height up.
    EXPECT_EQ(placer.PlaceLabel(0, 0, 10, 13, 0), (PixelRect{0, -4, 10, 9}));
}

TEST(MarkerHitTest, EdgesAreInsideAndTheFirstRecordWins) {
    const MarkerHitList hits{{10, 20, 16, 26, 4}, {14, 24, 20, 30, 9}};
    struct Case {
        int x;
        int y;
        std::optional<int> index;
    };
    for (const Case& c : {Case{10, 20, 4}, Case{16, 26, 4}, Case{16, 20, 4}, Case{15, 25, 4}, Case{17, 26, 9},
                          Case{20, 30, 9}, Case{9, 20, std::nullopt}, Case{21, 25, std::nullopt},
                          Case{12, 27, std::nullopt}}) {
        EXPECT_EQ(MarkerAt(hits, c.x, c.y), c.index) << c.x << "," << c.y;
    }
    EXPECT_EQ(MarkerAt({}, 0, 0), std::nullopt);
}

}  // namespace
}  // namespace zs
