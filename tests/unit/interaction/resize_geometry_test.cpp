#include "interaction/resize_geometry.h"

#include <gtest/gtest.h>

#include <ostream>

namespace zs {

std::ostream& operator<<(std::ostream& out, const PixelRect& r) {
    return out << '(' << r.left << ',' << r.top << ',' << r.right << ',' << r.bottom << ')';
}

namespace {

using enum GripZone;

TEST(ResizeGeometry, EachSectorIncludesItsLowerBound) {
    struct Case {
        double degrees;
        GripZone zone;
    };
    const Case cases[] = {
        {-180.0, kLeft},       {-157.6, kLeft},     {-157.5, kBottomLeft}, {-112.6, kBottomLeft},
        {-112.5, kBottom},     {-67.5, kBottomRight}, {-22.6, kBottomRight}, {-22.5, kRight},
        {0.0, kRight},         {22.4, kRight},      {22.5, kTopRight},     {67.5, kTop},
        {112.4, kTop},         {112.5, kTopLeft},   {157.4, kTopLeft},     {157.5, kLeft},
        {180.0, kLeft},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GripZoneFromAngle(c.degrees), c.zone) << c.degrees;
    }
}

TEST(ResizeGeometry, PointsOnTheRimAreSeenFromTheCentreWithYUp) {
    const PixelRect disc{100, 100, 300, 300};
    struct Case {
        int x;
        int y;
        GripZone zone;
    };
    const Case cases[] = {
        {299, 200, kRight},  {200, 101, kTop},      {101, 200, kLeft},     {200, 299, kBottom},
        {270, 130, kTopRight}, {130, 130, kTopLeft}, {130, 270, kBottomLeft}, {270, 270, kBottomRight},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GripZoneFromPoint(disc, c.x, c.y), c.zone) << c.x << "," << c.y;
    }
}

TEST(ResizeGeometry, OnlyTheFrameSizingBordersStartAResize) {
    const std::pair<int, GripZone> borders[] = {{10, kLeft},     {11, kRight},     {12, kTop},
                                                {13, kTopLeft},  {14, kTopRight},  {15, kBottom},
                                                {16, kBottomLeft}, {17, kBottomRight}};
    for (const auto& [hit, zone] : borders) {
        EXPECT_EQ(GripZoneFromHitTest(hit), zone) << hit;
    }
    for (const int other : {1, 2, 5, 9, 18, 20}) {  // client, caption, menu, size box, border, close
        EXPECT_EQ(GripZoneFromHitTest(other), std::nullopt) << other;
    }
}

TEST(ResizeGeometry, GlobeBandStaysRoundAndAtLeast120Wide) {
    // A disc of 200 pixels; the cursor moved by dx, dy from the press.
    const PixelRect disc{100, 100, 300, 300};
    struct Case {
        GripZone zone;
        int dx;
        int dy;
        PixelRect band;
    };
    const Case cases[] = {
        {kRight, 100, 7, {100, 50, 400, 350}},  // grows by the drag, centred vertically
        {kRight, -79, 0, {100, 139, 221, 261}},  // half values truncate toward zero
        {kRight, -80, 0, {100, 140, 220, 260}},  // exactly the smallest band
        {kRight, -81, 0, {100, 140, 220, 260}},  // narrower: the smallest band on the old centre
        {kRight, -500, 0, {100, 140, 220, 260}},
        {kLeft, -100, 0, {0, 50, 300, 350}},
        {kLeft, 150, 0, {180, 140, 300, 260}},
        {kTop, 0, -100, {50, 0, 350, 300}},
        {kTop, 0, 100, {140, 180, 260, 300}},
        {kBottom, 0, 50, {75, 100, 325, 350}},
        {kBottom, 0, -100, {140, 100, 260, 220}},
        {kTopRight, 0, -50, {100, 50, 350, 300}},  // bottom-left corner fixed
        {kTopRight, 0, 100, {100, 180, 220, 300}},
        {kTopLeft, 0, -50, {50, 50, 300, 300}},  // bottom-right corner fixed
        {kTopLeft, 0, 90, {180, 180, 300, 300}},
        {kBottomLeft, -50, 0, {50, 100, 300, 350}},  // top-right corner fixed
        {kBottomLeft, 100, 0, {180, 100, 300, 220}},
        {kBottomRight, 0, 50, {100, 100, 350, 350}},  // top-left corner fixed
        {kBottomRight, 50, 0, {100, 100, 300, 300}},  // this corner follows the vertical movement only
        {kBottomRight, 0, -200, {100, 100, 220, 220}},
    };
    for (const Case& c : cases) {
        const PixelRect band = GlobeResizeBand(disc, c.zone, c.dx, c.dy);
        EXPECT_EQ(band, c.band) << static_cast<int>(c.zone) << " " << c.dx << "," << c.dy;
        // Odd drags move two edges by half each, truncated: one pixel off square at most.
        EXPECT_NEAR(band.Width(), band.Height(), 1) << static_cast<int>(c.zone) << " " << c.dx << "," << c.dy;
    }
}

TEST(ResizeGeometry, MercatorBandKeepsTheAspectAndAtLeast120Wide) {
    // An 800 x 560 window; cursor positions in screen coordinates.
    const PixelRect window{100, 100, 900, 660};
    struct Case {
        GripZone zone;
        int x;
        int y;
        PixelRect band;
    };
    const Case cases[] = {
        {kRight, 1000, 0, {100, 100, 1000, 729}},  // 0.6996 * 100 truncated
        {kBottomRight, 1000, 0, {100, 100, 1000, 729}},
        {kRight, 150, 0, {100, 100, 220, 185}},  // held at 120 wide
        {kLeft, 0, 0, {0, 100, 900, 729}},
        {kBottomLeft, 850, 0, {780, 100, 900, 185}},
        {kTopRight, 1000, 0, {100, 31, 1000, 660}},
        {kTopLeft, 0, 0, {0, 31, 900, 660}},
        {kTopLeft, 890, 0, {780, 575, 900, 660}},
        {kTop, 0, 30, {100, 30, 1000, 660}},  // 70 * 1.4294 truncated widens by 100
        {kTop, 0, 600, {100, 575, 220, 660}},  // too narrow: 120 wide, top down by k * 680
        {kBottom, 0, 730, {100, 100, 1000, 730}},
        {kBottom, 0, 150, {100, 100, 220, 185}},
    };
    for (const Case& c : cases) {
        const PixelRect band = MercatorResizeBand(window, c.zone, c.x, c.y);
        EXPECT_EQ(band, c.band) << static_cast<int>(c.zone) << " " << c.x << "," << c.y;
        // The window was 0.7 high per width; truncated steps keep it within two pixels of that.
        EXPECT_NEAR(band.Height(), band.Width() * kMercatorAspect, 2.0) << static_cast<int>(c.zone);
    }
}

TEST(ResizeGeometry, GlobeMagnificationFollowsTheBandUpToTheLargestGlobe) {
    struct Case {
        double magnification;
        int bandHeight;
        int oldDiameter;
        double result;
    };
    const Case cases[] = {
        {33.0, 300, 200, 49.5},
        {33.0, 120, 200, 19.8},
        {80.0, 400, 200, 100.0},  // past the largest size: the largest, not the small default
        {50.0, 400, 200, 100.0},  // exactly the largest
        {33.0, 200, 0, 33.0},     // old size unknown
        {40.0, 0, 200, 33.0},     // a result that is not positive
        {40.0, -10, 200, 33.0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(MagnificationForGlobeBand(c.magnification, c.bandHeight, c.oldDiameter), c.result)
            << c.magnification << " " << c.bandHeight << "/" << c.oldDiameter;
    }
}

TEST(ResizeGeometry, MercatorMagnificationFollowsTheMapWidthWithoutLimit) {
    EXPECT_DOUBLE_EQ(MagnificationForMercatorBand(50.0, 1016, 16, 800), 62.5);
    EXPECT_DOUBLE_EQ(MagnificationForMercatorBand(90.0, 2016, 16, 1000), 180.0);
    EXPECT_DOUBLE_EQ(MagnificationForMercatorBand(50.0, 1016, 16, 0), 33.0);
}

TEST(ResizeGeometry, SizeCursorFollowsAThreeByThreeGridOverTheDisc) {
    // The disc's square sits inside the label margins; cells are 100 pixels.
    const PixelRect disc{50, 20, 350, 320};
    struct Case {
        int x;
        int y;
        SizeCursor cursor;
    };
    const Case cases[] = {
        {60, 30, SizeCursor::kNorthWestSouthEast},  {200, 22, SizeCursor::kNorthSouth},
        {340, 30, SizeCursor::kNorthEastSouthWest}, {52, 170, SizeCursor::kWestEast},
        {348, 170, SizeCursor::kWestEast},          {60, 310, SizeCursor::kNorthEastSouthWest},
        {200, 318, SizeCursor::kNorthSouth},        {340, 310, SizeCursor::kNorthWestSouthEast},
        {149, 25, SizeCursor::kNorthWestSouthEast}, {150, 25, SizeCursor::kNorthSouth},  // cell edges
        {350, 320, SizeCursor::kNorthWestSouthEast},  // the far edge belongs to the last cell
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SizeCursorForRimPoint(disc, c.x, c.y), c.cursor) << c.x << "," << c.y;
    }
}

}  // namespace
}  // namespace zs
