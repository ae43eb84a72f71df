/*
 * Tests where windows are placed on screen. ReachablePlace keeps a saved position when enough of
 * the grab area shows, and otherwise moves the window onto the nearest work area, which
 * NearestWorkArea picks. ResizedAboutCentre zooms a window about its centre while keeping it on
 * screen. PlaceBesideCursor puts a tip next to the cursor inside one area. Work areas are
 * PixelRects in screen coordinates, one per monitor.
 */
#include "interaction/screen_placement.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <vector>

namespace zs {

std::ostream& operator<<(std::ostream& out, const ScreenPoint& p) {
    return out << '(' << p.x << ',' << p.y << ')';
}

namespace {

// A 1024 x 768 screen with a 30-pixel taskbar at the bottom.
const std::vector<PixelRect> kOneScreen{{0, 0, 1024, 738}};

// Converts left, top, width and height into the edges a PixelRect holds.
PixelRect Sized(int left, int top, int width, int height) {
    return PixelRect{left, top, left + width, top + height};
}

// A window whose grab area is the whole window, and the place it should end up at.
struct PlaceCase {
    const char* name;
    PixelRect window;
    ScreenPoint place;
};

void ExpectPlaces(const std::vector<PixelRect>& areas, std::initializer_list<PlaceCase> cases) {
    for (const PlaceCase& c : cases) {
        // The window is passed as its own grab area, and kUsablePart decides how much of it must
        // show.
        EXPECT_EQ(ReachablePlace(c.window, c.window, areas, kUsablePart), c.place) << c.name;
    }
}

TEST(ScreenPlacement, AUsablePlaceStaysExactlyAsSavedAndAnyOtherMovesTheLeastOntoTheScreen) {
    // The cases put the threshold at 48 visible pixels. A window that must move is brought wholly
    // on: at 977 it goes to 1024 - 300 = 724, and in the corner case the top of -100 also goes to
    // 0. A window larger than the area is centred across, at (1024 - 1200) / 2 = -88, and put at
    // the top.
    ExpectPlaces(kOneScreen, {
        {"wholly visible", Sized(100, 100, 300, 300), {100, 100}},
        {"at the corner", Sized(0, 0, 300, 300), {0, 0}},
        {"48 pixels show at the left", Sized(-252, 100, 300, 300), {-252, 100}},
        {"47 pixels show at the left", Sized(-253, 100, 300, 300), {0, 100}},
        {"48 pixels show at the right", Sized(976, 100, 300, 300), {976, 100}},
        {"47 pixels show at the right", Sized(977, 100, 300, 300), {724, 100}},
        {"47 pixels show at the top", Sized(100, -253, 300, 300), {100, 0}},
        {"only under the taskbar", Sized(100, 720, 300, 300), {100, 438}},
        {"a corner of 47 by 300", Sized(-253, -100, 300, 300), {0, 0}},
        {"far off to the left", Sized(-5000, 100, 300, 300), {0, 100}},
        {"far off to the right", Sized(5000, 100, 300, 300), {724, 100}},
        {"far off above", Sized(100, -5000, 300, 300), {100, 0}},
        {"far off below", Sized(100, 5000, 300, 300), {100, 438}},
        {"off below and to the right", Sized(3000, 3000, 300, 300), {724, 438}},
        {"wider and taller than the area: centred, at the top", Sized(3000, 3000, 1200, 900), {-88, 0}},
        {"a small window wholly visible", Sized(10, 10, 20, 20), {10, 10}},
    });
}

TEST(ScreenPlacement, OnlyTheGrabAreaCountsNotTheTransparentMarginAroundTheGlobe) {
    // 100 pixels of the window show, but they are the label margin left of the disc.
    const PixelRect window = Sized(-400, 100, 500, 300);
    const PixelRect disc = Sized(-300, 100, 300, 300);
    // None of the disc shows, so the window moves, and it lands at 0, wholly on the screen, margin
    // included.
    EXPECT_EQ(ReachablePlace(window, disc, kOneScreen, kUsablePart), (ScreenPoint{0, 100}));
    const PixelRect discShowing = Sized(-252, 100, 300, 300);
    const PixelRect wider = Sized(-352, 100, 500, 300);
    // 48 pixels of the disc show, so the wider window stays put even though its margin is off the
    // screen.
    EXPECT_EQ(ReachablePlace(wider, discShowing, kOneScreen, kUsablePart), (ScreenPoint{-352, 100}));
}

TEST(ScreenPlacement, TheWindowGoesToTheNearestOfSeveralMonitors) {
    // A wide monitor and a shorter one to its right; a third to the left of the first.
    const std::vector<PixelRect> areas{{0, 0, 1920, 1050}, {1920, 0, 3200, 800}, {-1280, 0, 0, 1024}};
    // Far off to the right, the window goes to 3200 - 300 = 2900 on the right monitor. Below the
    // shorter monitor, the wide one is nearer, so the window ends at (1920 - 300, 1050 - 300).
    ExpectPlaces(areas, {
        {"on the right monitor", Sized(2000, 100, 300, 300), {2000, 100}},
        {"spanning two monitors", Sized(1800, 100, 300, 300), {1800, 100}},
        {"far off to the left: the left monitor", Sized(-3000, 200, 300, 300), {-1280, 200}},
        {"far off to the right: the right monitor", Sized(9000, 200, 300, 300), {2900, 200}},
        {"below the shorter monitor, nearer the wide one", Sized(2000, 900, 300, 300), {1620, 750}},
        {"just below the shorter monitor", Sized(2500, 810, 300, 300), {2500, 500}},
        {"above everything, over the left monitor", Sized(-600, -2000, 300, 300), {-600, 0}},
    });
}

TEST(ScreenPlacement, TheNearestAreaIsTheOneOverlappedMostThenTheClosestThenTheFirst) {
    const std::vector<PixelRect> areas{{0, 0, 100, 100}, {100, 0, 200, 100}};
    // The window overlaps the first area by 10 and the second by 50, so the second wins.
    EXPECT_EQ(NearestWorkArea(Sized(90, 10, 60, 10), areas), 1u);
    EXPECT_EQ(NearestWorkArea(Sized(30, 10, 60, 10), areas), 0u);
    // There is no overlap, and the second area is the closer.
    EXPECT_EQ(NearestWorkArea(Sized(250, 10, 10, 10), areas), 1u);
    // Both areas are 100 pixels above the window, a tie, so the first wins.
    EXPECT_EQ(NearestWorkArea(Sized(70, 200, 60, 10), areas), 0u);
}

TEST(ScreenPlacement, WithoutAnyKnownWorkAreaNothingMoves) {
    const PixelRect window = Sized(-5000, -5000, 300, 300);
    // With no work area there is nothing to move onto.
    EXPECT_EQ(ReachablePlace(window, window, {}, kUsablePart), (ScreenPoint{-5000, -5000}));
}

TEST(ScreenPlacement, AZoomKeepsTheCentreAndAWindowOnTheScreenStaysOnIt) {
    struct ZoomCase {
        const char* name;
        PixelRect before;
        int size;
        PixelRect after;
    };
    const PixelRect area = kOneScreen.front();
    for (const ZoomCase& c : std::initializer_list<ZoomCase>{
             {"grows about its centre", Sized(300, 200, 200, 200), 300, Sized(250, 150, 300, 300)},
             {"shrinks about its centre", Sized(250, 150, 300, 300), 200, Sized(300, 200, 200, 200)},
             {"held at the right edge", Sized(800, 100, 200, 200), 300, Sized(724, 50, 300, 300)},
             {"held at the top left corner", Sized(0, 0, 200, 200), 300, Sized(0, 0, 300, 300)},
             {"held at the bottom", Sized(100, 500, 200, 200), 400, Sized(0, 338, 400, 400)},
             {"larger than the area: centred across, at the top", Sized(100, 100, 600, 600), 1100,
              Sized(-38, 0, 1100, 1100)},
             {"put over the left edge by the user, stays over it", Sized(-100, 100, 300, 300), 400,
              Sized(-150, 50, 400, 400)},
         }) {
        // For example, 300..500 has its centre at 400, so at 300 wide it spans 250..550. At the
        // right edge, 800..1000 grows to 750..1050 and is pushed back to 1024 - 300 = 724. A
        // window the user left over an edge is not pulled in: -100..200 becomes -150..250.
        const PixelRect after = ResizedAboutCentre(c.before, c.size, c.size, area);
        EXPECT_TRUE(after.left == c.after.left && after.top == c.after.top && after.right == c.after.right &&
                    after.bottom == c.after.bottom)
            << c.name << ": " << after.left << ',' << after.top << ',' << after.right << ',' << after.bottom;
    }
    // Zooming in and out again comes back to the same place, odd sizes included.
    const PixelRect start = Sized(301, 201, 201, 201);
    // With odd sizes the halves split unevenly, yet the round trip must still return to 301, 201.
    const PixelRect back = ResizedAboutCentre(ResizedAboutCentre(start, 300, 300, area), 201, 201, area);
    EXPECT_EQ(back.left, start.left);
    EXPECT_EQ(back.top, start.top);
}

TEST(ScreenPlacement, TheTipStaysBesideTheCursorOnTheCursorsOwnMonitor) {
    // A second monitor to the right of the first and one to the left of it.
    const PixelRect right{1024, 0, 2944, 1050};
    const PixelRect left{-1280, 0, 0, 994};
    const ScreenPoint offset{9, 18};
    struct TipCase {
        const char* name;
        ScreenPoint cursor;
        PixelRect area;
        ScreenPoint place;
    };
    for (const TipCase& c : std::initializer_list<TipCase>{
             {"room below and to the right", {500, 300}, kOneScreen.front(), {509, 318}},
             {"at the right edge: to the left", {950, 300}, kOneScreen.front(), {759, 318}},
             {"at the bottom: above", {500, 700}, kOneScreen.front(), {509, 600}},
             {"on a monitor to the right, room there: not flipped", {1100, 300}, right, {1109, 318}},
             {"on a monitor to the right, at its edge", {2900, 300}, right, {2709, 318}},
             {"on a monitor to the left, at its right edge", {-50, 300}, left, {-241, 318}},
             {"on a monitor to the left, near its left edge: inside it", {-1275, 300}, left, {-1266, 318}},
             {"tip wider than the area: at its left edge", {500, 300}, PixelRect{0, 0, 150, 738}, {0, 318}},
         }) {
        // The tip is 200 by 100. With room, it sits at the cursor plus the offset, 500 + 9 = 509.
        // Past the right edge it goes to the left, at 950 - 200 + 9 = 759. Past the bottom it goes
        // above, at 700 - 100 = 600. Only the given area counts, so a cursor at -1275 puts the tip
        // at -1266, inside the left monitor.
        EXPECT_EQ(PlaceBesideCursor(c.cursor, offset, 200, 100, c.area), c.place) << c.name;
    }
}

}  // namespace
}  // namespace zs
