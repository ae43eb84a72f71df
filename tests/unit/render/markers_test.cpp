/*
 * Tests the marker pass, which draws a square marker for each shown location, records hit
 * rectangles for the mouse, and places labels with a shadow beside the marker. BoxPainter stands
 * in for the font with fixed-size boxes and logs each draw, so positions and pixel counts can be
 * traced. MarkerPassTest builds a scene with BuildScene, copies its markers, labels and places
 * into a MarkerScene, and runs DrawMarkers into a 200 by 160 raster. InstalledLabels draws whole
 * frames of the shipped locations through DrawFrame and checks that no label leaves the view or
 * covers another label, a marker or the moment sign. MarkerAt is tested on its own at the end.
 */
#include "render/markers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cmath>
#include <vector>

#include "render/device_scale.h"
#include "render/frame.h"
#include "render/frame_layout.h"
#include "render/marker_hit_test.h"
#include "render/moment_sign.h"
#include "timezones/data_files.h"
#include "clock/civil_time.h"
#include "geo/view_rotation.h"
#include "render/palette.h"
#include "scene/scene_builder.h"

namespace zs {
namespace {

// Glyphs are solid boxes of a fixed size, so a label's pixels and extent are predictable; every
// draw is recorded.
class BoxPainter : public TextPainter {
public:
    // One logged Draw call: where the box went, the text it stood for, and the slot it filled.
    struct DrawCall {
        int left;
        int top;
        std::string text;
        std::uint8_t slot;
    };
    static constexpr int kCharWidth = 6;
    static constexpr int kHeight = 13;
    static constexpr int kDescent = 3;

    // Every character is 6 pixels wide and 13 high, with a descent of 3, so a label's extent is 6
    // times its length by 13.
    std::optional<TextFontMetrics> Metrics() const override { return TextFontMetrics{kCharWidth, kHeight, kDescent}; }
    TextExtent Measure(std::string_view text) const override {
        return {static_cast<int>(text.size()) * kCharWidth, kHeight};
    }
    // Fills the box with the slot, clipped to the raster, after logging the call. calls is mutable
    // because Draw is const.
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

// Builds a location with the shown flag set and zone 0, the only zone OneZone provides, unless
// another index is given.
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

    // Pixels are stored with the raster's row stride, not its width, and start as background, so
    // untouched pixels are easy to count.
    MarkerPassTest() : pixels_(static_cast<std::size_t>(Raster8::StrideFor(kWidth)) * kHeight, kSlotBackground) {
        raster_ = Raster8{kWidth, kHeight, Raster8::StrideFor(kWidth), pixels_.data()};
        settings_ = SettingsRecord::Defaults();
        settings_.DisplayMarkers = 1;
        settings_.DisplayLocations = 1;
        settings_.DisplayTime = 0;
        UseGlobe(0.0, 0.0);
        scene_.painter = &painter_;
    }

    // Puts the view centre on a globe of radius 70, centred in the raster at (100, 80).
    void UseGlobe(double latitude, double longitude) {
        scene_.globe = true;
        scene_.geometry = MakeRasterGeometry(kWidth, kHeight, 70.0);
        scene_.rotation = MakeViewRotation(latitude, longitude);
    }

    // The map uses a radius of 25, which puts longitude 178 at cx + 178/180 * pi * 25 columns. Its
    // borders are computed from that geometry.
    void UseMercator() {
        scene_.globe = false;
        scene_.geometry = MakeRasterGeometry(kWidth, kHeight, 25.0);
        scene_.rotation = MakeViewRotation(0.0, 0.0);
        scene_.borders = MakeMercatorBorders(scene_.geometry);
    }

    // The shown locations and their labels as the scene builder gives them; ranks as the test sets them.
    void Draw(const std::vector<LocationRecord>& locations) {
        locations_ = locations;
        built_ = BuildScene(settings_, locations_, &zones_, time_);
        scene_.markers = built_.options.markers;
        scene_.labels = built_.options.labels;
        scene_.places = built_.places;
        DrawMarkers(scene_, raster_, hits_, labels_);
    }

    std::uint8_t Pixel(int x, int y) const { return raster_.Row(y)[x]; }
    std::ptrdiff_t CountSlot(std::uint8_t slot) const { return std::count(pixels_.begin(), pixels_.end(), slot); }

    std::vector<std::uint8_t> pixels_;
    Raster8 raster_;
    CTimeZones zones_ = OneZone();
    BoxPainter painter_;
    std::vector<LocationRecord> locations_;
    SettingsRecord settings_;
    UtcSeconds time_ = *ParseIsoUtc("2001-01-15T13:05:00Z");
    FrameScene built_;
    MarkerScene scene_;
    MarkerHitList hits_{{1, 2, 3, 4, 5}};  // a stale record from an earlier frame
    LabelPlacement labels_{{9, 0, {1, 2, 3, 4}}};
};

// With markers off, the stale hit and label lists are emptied, no pixel changes, and the painter
// is never called.
TEST_F(MarkerPassTest, MarkersOffDrawsNothingAndEmptiesTheHitList) {
    settings_.DisplayMarkers = 0;
    Draw({Location("Centre", 0, 0)});
    EXPECT_TRUE(hits_.empty());
    EXPECT_TRUE(labels_.empty());
    EXPECT_EQ(CountSlot(kSlotBackground), static_cast<std::ptrdiff_t>(pixels_.size()));
    EXPECT_TRUE(painter_.calls.empty());
}

// The hit record is {left, top, right, bottom, locationIndex}.
TEST_F(MarkerPassTest, MarkerIsABlackSquareWithAWhiteRingAndIsRecorded) {
    settings_.DisplayLocations = 0;
    Draw({Location("Centre", 0, 0)});
    // The view centre lands on (cx, cy) = (100, 80).
    ASSERT_EQ(hits_, (MarkerHitList{{97, 77, 103, 83, 0}}));
    for (int y = 72; y < 88; ++y) {
        for (int x = 92; x < 108; ++x) {
            // d is the ring index around the centre pixels 99 to 100 and 79 to 80, in Chebyshev
            // distance. For x = 96, |193 - 200| / 2 gives 3, which is the outer marker ring; x =
            // 95 gives 4, which is background. Rings 0 and 1 are the marker slot, ring 2 is the
            // label-text slot, and ring 3 is the marker slot again.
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
    // MarkerSizes{8, 2} doubles every ring: 0 to 3 marker, 4 to 5 label text, 6 to 7 marker. It
    // also doubles the shadow offset to 2, as the two painter calls show.
    scene_.sizes = MarkerSizes{8, 2};
    Draw({Location("Centre", 0, 0)});
    ASSERT_EQ(hits_.size(), 1u);
    EXPECT_EQ(hits_[0], (MarkerHit{94, 74, 106, 86, 0}));
    for (int y = 64; y < 96; ++y) {
        for (int x = 84; x < 116; ++x) {
            const int d = std::max(std::abs(2 * x + 1 - 200), std::abs(2 * y + 1 - 160)) / 2;
            // Pixels from column 106 outward, beyond ring 7, can hold the label or its shadow, so
            // they are skipped.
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

// Longitudes 180 and 95 are beyond the horizon from (0, 0). Flags 0 hides a location, and a NaN
// latitude must be skipped rather than drawn.
TEST_F(MarkerPassTest, FarSideAndHiddenLocationsGetNothing) {
    LocationRecord hidden = Location("Hidden", 10, 10);
    hidden.Flags = 0;
    LocationRecord notANumber = Location("Broken", std::nan(""), 0);
    Draw({Location("Antipode", 0, 180), Location("Behind", 0, 95), hidden, notANumber});
    EXPECT_TRUE(hits_.empty());
    EXPECT_TRUE(painter_.calls.empty());
    EXPECT_EQ(CountSlot(kSlotBackground), static_cast<std::ptrdiff_t>(pixels_.size()));
}

// The later location is drawn and recorded first, so hits_[0] is index 1, the one at latitude 20,
// which lies higher on the raster.
TEST_F(MarkerPassTest, LaterLocationsAreDrawnAndRecordedFirst) {
    settings_.DisplayLocations = 0;
    Draw({Location("First", 0, 0), Location("Second", 20, 0)});
    ASSERT_EQ(hits_.size(), 2u);
    EXPECT_EQ(hits_[0].locationIndex, 1);
    EXPECT_EQ(hits_[1].locationIndex, 0);
    EXPECT_LT(hits_[0].top, hits_[1].top);  // north is up
}

TEST_F(MarkerPassTest, LabelHasShadowThenTextBesideTheMarker) {
    Draw({Location("Centre", 0, 0)});
    // kDescent / 2 is 1 in integer division, so e = (13 - 1) / 2 = 6. The text's top-left sits e
    // right of and e above the marker centre (100, 80).
    const int e = (BoxPainter::kHeight - BoxPainter::kDescent / 2) / 2;  // 6
    ASSERT_EQ(painter_.calls.size(), 2u);
    // The shadow is drawn first, one pixel right and one down, so the text lands on top of it.
    EXPECT_EQ(painter_.calls[0].slot, kSlotShadow);
    EXPECT_EQ(painter_.calls[0].left, 100 + e + 1);
    EXPECT_EQ(painter_.calls[0].top, 80 - e + 1);
    EXPECT_EQ(painter_.calls[1].slot, kSlotLabelText);
    EXPECT_EQ(painter_.calls[1].left, 100 + e);
    EXPECT_EQ(painter_.calls[1].top, 80 - e);
    EXPECT_EQ(painter_.calls[1].text, "Centre");
}

TEST_F(MarkerPassTest, TwoLocationsAtOnePlaceTakeBothSidesOfTheMarker) {
    // The second label takes spot 1, on the same line as the first and wholly left of it. Each
    // label costs two painter calls, so the texts are calls 1 and 3.
    Draw({Location("Twin A", 30, 20), Location("Twin B", 30, 20)});
    ASSERT_EQ(labels_.size(), 2u);
    // The earlier location claims room first and keeps the first spot, right of the marker.
    EXPECT_EQ(labels_[0].locationIndex, 0);
    EXPECT_EQ(labels_[0].spot, 0);
    EXPECT_EQ(labels_[1].locationIndex, 1);
    EXPECT_EQ(labels_[1].spot, 1);
    EXPECT_EQ(labels_[1].text.top, labels_[0].text.top);
    EXPECT_LT(labels_[1].text.right, labels_[0].text.left);
    ASSERT_EQ(painter_.calls.size(), 4u);
    EXPECT_EQ(painter_.calls[1].text, "Twin A");
    EXPECT_EQ(painter_.calls[3].text, "Twin B");
}

TEST_F(MarkerPassTest, LabelTimeFollowsTheTimeFormat) {
    settings_.DisplayTime = 1;
    struct Case {
        std::int32_t timeFormat;
        const char* label;
    };
    // 13:05 UTC is 14:05 in the zone one hour east; day and seconds never reach the map.
    for (const Case& c : {Case{0, "Here 2:05 PM"}, Case{1, "Here 14:05"}, Case{10, "Here 2:05 PM"},
                          Case{11, "Here 14:05"}}) {
        settings_.TimeFormat = c.timeFormat;
        EXPECT_EQ(LabelText(Location("Here", 0, 0), &zones_, settings_, time_), c.label)
            << c.timeFormat;
    }
    settings_.TimeFormat = 1;
    EXPECT_EQ(LabelText(Location("Nowhere", 0, 0, 7), &zones_, settings_, time_), "Nowhere");
    settings_.DisplayTime = 0;
    EXPECT_EQ(LabelText(Location("Here", 0, 0), &zones_, settings_, time_), "Here");
}

// At longitude 178 spot 0 would pass the right border, so the label takes spot 1, left of its
// marker. It stays within LabelBounds, whose left is the rounded left border.
TEST_F(MarkerPassTest, MercatorLabelAtTheRightBorderGoesLeftOfItsMarkerInsideTheWorldWidth) {
    UseMercator();
    Draw({Location("Edge", 0, 178)});
    const PixelRect bounds = LabelBounds(scene_);
    EXPECT_EQ(bounds.left, static_cast<int>(scene_.borders.left + 0.5));
    ASSERT_EQ(labels_.size(), 1u);
    EXPECT_EQ(labels_[0].spot, 1);
    EXPECT_GE(labels_[0].text.left, bounds.left);
    EXPECT_LE(labels_[0].text.right + 1, bounds.right);
    ASSERT_EQ(painter_.calls.size(), 2u);  // shadow and text, no copy at the other border

    // One marker only (8 * 8 - 6 * 6 + 4 * 4 cyan pixels), inside the world width.
    ASSERT_EQ(hits_.size(), 1u);
    EXPECT_EQ(CountSlot(kSlotMarker), 44);
    // Hit rectangles are in window columns: the window shows the bitmap from its left border on.
    const int sourceX = static_cast<int>(scene_.borders.left + 0.5);
    // Hit rectangles are in window columns, so adding sourceX gives bitmap columns. left + 3 is
    // the marker's centre column, as the rectangles in the first marker test show.
    EXPECT_EQ(hits_[0].left + 3 + sourceX, static_cast<int>(scene_.geometry.cx + 178.0 / 180.0 * 3.14159265 * 25.0 + 0.5));
    // The hit rectangle's top-left corner lies on ring 2 of the marker, the label-text slot.
    EXPECT_EQ(Pixel(hits_[0].left + sourceX, hits_[0].top), kSlotLabelText);
}

// PlaceRank is {population, capital}. Labels are ordered by population, then capital, then list
// order, giving indices 2, 1, 0.
TEST_F(MarkerPassTest, ALabelWithNoRoomIsLeftOutButItsMarkerStaysAndTheBiggerPlaceKeepsItsLabel) {
    // Three places at one spot of a 60-pixel-high frame: room for two labels beside the marker.
    std::vector<PlaceRank> ranks{{0, false}, {0, true}, {5000000, false}};
    scene_.ranks = ranks;
    Draw({Location("Aaa", 0, 0), Location("Bbb", 0, 0), Location("Ccc", 0, 0)});
    ASSERT_EQ(labels_.size(), 3u);
    // Population first, then the capital, then the list's order.
    EXPECT_EQ(labels_[0].locationIndex, 2);
    EXPECT_EQ(labels_[1].locationIndex, 1);
    EXPECT_EQ(labels_[2].locationIndex, 0);

    // The two walls leave rows 74 to 87 free, 14 rows, which fits one 13-high line. Only the right
    // and left spots remain there, so the lowest-ranked place, index 0, loses its label.
    std::vector<PixelRect> wall{{0, 0, kWidth, 74}, {0, 88, kWidth, kHeight}};  // one line's room
    scene_.keepClear = wall;
    painter_.calls.clear();
    Draw({Location("Aaa", 0, 0), Location("Bbb", 0, 0), Location("Ccc", 0, 0)});
    ASSERT_EQ(labels_.size(), 2u);
    EXPECT_EQ(labels_[0].locationIndex, 2);
    EXPECT_EQ(labels_[1].locationIndex, 1);
    EXPECT_EQ(hits_.size(), 3u);  // every marker stays, and the mouse still finds it
}

TEST_F(MarkerPassTest, ALabelKeepsItsSpotFromThePreviousFrameWhileItIsFree) {
    // Spot 6 is the placement from the previous frame and is kept while nothing covers it. Once
    // keepClear covers its text rectangle, the label falls back to spot 0.
    LabelPlacement previous{{0, 6, {}}};  // above the marker
    scene_.previousLabels = previous;
    Draw({Location("Centre", 0, 0)});
    ASSERT_EQ(labels_.size(), 1u);
    EXPECT_EQ(labels_[0].spot, 6);
    std::vector<PixelRect> sign{labels_[0].text};  // now something covers that spot
    scene_.keepClear = sign;
    Draw({Location("Centre", 0, 0)});
    ASSERT_EQ(labels_.size(), 1u);
    EXPECT_EQ(labels_[0].spot, 0);
}

TEST_F(MarkerPassTest, MercatorSkipsLocationsBeyondTheMapsTopAndBottom) {
    // Latitudes ±88 lie beyond the map's top and bottom rows and are skipped, while 84 is drawn,
    // so the one hit is index 2.
    UseMercator();
    Draw({Location("North", 88, 0), Location("South", -88, 0), Location("Inside", 84, 0)});
    ASSERT_EQ(hits_.size(), 1u);
    EXPECT_EQ(hits_[0].locationIndex, 2);
}

// The rectangles are treated as half-open, so rectangles that only share an edge do not overlap.
bool Overlap(const PixelRect& a, const PixelRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Whole frames of the shipped locations and zones, labels in box glyphs a little wider than the
// program's default font.
class InstalledLabels : public ::testing::Test {
protected:
    // Loads the shipped zones and locations from the test data directory and turns on markers,
    // names and times for a fixed view position.
    void SetUp() override {
        ASSERT_TRUE(LoadTimeZones(ZS_TEST_DATA_DIR, zones_));
        ASSERT_TRUE(LoadLocations(ZS_TEST_DATA_DIR, locations_));
        settings_ = SettingsRecord::Defaults();
        settings_.ViewFrom = ViewFrom::FixedPosition;
        settings_.DisplayMarkers = settings_.DisplayLocations = settings_.DisplayTime = 1;
    }

    // The layout uses 6 by 13 metrics, matching BoxPainter, for a 1024 by 768 window. The time is
    // fixed and the sign text is fixed, so frames repeat. previous passes the last frame's labels
    // in, so spots can be kept.
    Frame DrawAt(int dpi, const LabelPlacement& previous = {}) {
        const auto layout = ComputeFrameLayout(RenderOptionsFrom(settings_), 1024, 768, LabelFontMetrics{6, 13});
        EXPECT_TRUE(layout);
        layout_ = *layout;
        pixels_.assign(
            static_cast<std::size_t>(Raster8::StrideFor(layout_.width)) * static_cast<std::size_t>(layout_.height), 0);
        const Raster8 raster{layout_.width, layout_.height, Raster8::StrideFor(layout_.width), pixels_.data()};
        const FrameScene scene =
            BuildScene(settings_, locations_.Locations, &zones_, *ParseIsoUtc("2026-12-15T12:00:00Z"));
        FrameRequest request = RequestFor(scene, layout_);
        request.labelPainter = &painter_;
        request.markerSizes = MarkerSizesAt(dpi);
        request.momentSign = "Tue 15 Dec 2026 12:00 UTC (+3 h)";
        request.previousLabels = previous;
        return DrawFrame(request, raster);
    }

    // Labels inside what the window shows, none over another label, another marker or the sign.
    void ExpectNothingCovered(const Frame& frame, int dpi, const std::string& where) {
        // Label rectangles are in bitmap columns, while the map window shows only the picture
        // width from SourceX on. Marker hits are in window columns, so they are shifted by the
        // same amount.
        const int shift = layout_.SourceX();
        const PixelRect shown = layout_.globe ? PixelRect{0, 0, layout_.width, layout_.height}
                                              : PixelRect{shift, 0, shift + layout_.PictureRect().Width(),
                                                          layout_.height};
        const PixelRect sign = MomentSignRect(layout_, painter_, "Tue 15 Dec 2026 12:00 UTC (+3 h)");
        // Each marker rectangle is grown by the line width so it covers the marker's outer edge. A
        // label may touch its own marker but no other.
        const int grow = MarkerSizesAt(dpi).line;  // from the ring to the marker's outer edge
        for (std::size_t i = 0; i < frame.labels.size(); ++i) {
            const PlacedLabel& label = frame.labels[i];
            const PixelRect& box = label.text;
            EXPECT_TRUE(box.left >= shown.left && box.top >= shown.top && box.right <= shown.right &&
                        box.bottom <= shown.bottom)
                << where << ": label " << label.locationIndex << " leaves the frame";
            EXPECT_FALSE(Overlap(box, sign)) << where << ": label " << label.locationIndex << " covers the sign";
            // Each pair of labels is checked once, with j starting after i.
            for (std::size_t j = i + 1; j < frame.labels.size(); ++j) {
                EXPECT_FALSE(Overlap(box, frame.labels[j].text))
                    << where << ": labels " << label.locationIndex << " and " << frame.labels[j].locationIndex;
            }
            for (const MarkerHit& hit : frame.markerHits) {
                const PixelRect marker{hit.left - grow + shift, hit.top - grow, hit.right + grow + shift,
                                       hit.bottom + grow};
                EXPECT_TRUE(hit.locationIndex == label.locationIndex || !Overlap(box, marker))
                    << where << ": label " << label.locationIndex << " covers marker " << hit.locationIndex;
            }
        }
    }

    CTimeZones zones_;
    CLocations locations_;
    SettingsRecord settings_;
    BoxPainter painter_;
    FrameLayout layout_;
    std::vector<std::uint8_t> pixels_;
};

// Every shipped location is forced visible. Each view, projection and dpi must keep all labels
// clear, and going from 33% to 100% must place strictly more labels. labelsBefore restarts at 0
// for each dpi.
TEST_F(InstalledLabels, AllInstalledLocationsShownCoverNothingAtSeveralViewsBothProjectionsAndTwoDpis) {
    for (LocationRecord& location : locations_.Locations) {
        location.Flags |= kLocationShown;
    }
    struct View {
        double latitude;
        double longitude;
    };
    for (const Projection projection : {Projection::Globe, Projection::Mercator}) {
        for (const View view : {View{0, 0}, View{35, 139}, View{50, 10}, View{-30, -60}, View{40, -100}}) {
            for (const int dpi : {96, 192}) {
                settings_.Projection = projection;
                settings_.Latitude = view.latitude;
                settings_.Longitude = view.longitude;
                std::size_t labelsBefore = 0;
                // The default size, then three times as large: zooming in gives labels room.
                for (const double magnification : {33.0, 100.0}) {
                    settings_.Magnification = magnification;
                    const Frame frame = DrawAt(dpi);
                    const std::string where = (projection == Projection::Globe ? "globe " : "map ") + std::to_string(view.latitude) +
                                              "," + std::to_string(view.longitude) + " at " + std::to_string(dpi) +
                                              " dpi, " + std::to_string(magnification) + "%";
                    EXPECT_GT(frame.labels.size(), labelsBefore) << where;
                    labelsBefore = frame.labels.size();
                    ExpectNothingCovered(frame, dpi, where);
                }
            }
        }
    }
}

TEST_F(InstalledLabels, TheDefaultLocationsOnTheGlobeKeepNineInTenLabelsAndAOneDegreeTurnMovesAFew) {
    for (const Projection projection : {Projection::Globe, Projection::Mercator}) {
        for (const double longitude : {-100.0, 0.0, 20.0, 100.0, 140.0}) {
            settings_.Projection = projection;
            settings_.Latitude = 20;
            settings_.Longitude = longitude;
            const Frame before = DrawAt(kStandardDpi);
            const std::string where = (projection == Projection::Globe ? "globe " : "map ") + std::to_string(longitude);
            // The globe is the default view; the map, at its default size a window of 361 by 253
            // pixels, has room for about two thirds of the 25 labels (but for all at 60%).
            const std::size_t share = projection == Projection::Globe ? 9 : 5;
            // The globe must label at least 9 of every 10 markers, and the map at least 5.
            EXPECT_GE(before.labels.size() * 10, before.markerHits.size() * share) << where;
            ExpectNothingCovered(before, kStandardDpi, where);

            settings_.Longitude = longitude + 1;
            const Frame after = DrawAt(kStandardDpi, before.labels);
            // Labels that moved, came or went.
            const auto spotIn = [](const LabelPlacement& labels, int index) {
                const auto found = std::find_if(labels.begin(), labels.end(),
                                                [&](const PlacedLabel& l) { return l.locationIndex == index; });
                return found == labels.end() ? -1 : found->spot;
            };
            int moved = 0;
            for (const MarkerHit& hit : after.markerHits) {
                moved += spotIn(before.labels, hit.locationIndex) != spotIn(after.labels, hit.locationIndex) ? 1 : 0;
            }
            // Scrolling the map moves cities over its border, where they come and go.
            EXPECT_LE(moved, projection == Projection::Globe ? 2 : 5) << where;
        }
    }
}

// Hit rectangles include their right and bottom edges. Where two rectangles overlap, such as (15,
// 25), the first record wins. (17, 26) lies only in the second, (12, 27) lies below the first and
// left of the second, and an empty list finds nothing.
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
