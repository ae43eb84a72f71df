/*
 * Tests the scan conversion of land and lake rings into per-row spans. RowIntersections takes
 * edges in pixel units and emits spans from pairs of crossings, following pixel-centre rules.
 * LandPass projects rings for the globe or the Mercator map and returns the spans of the whole
 * view. Those spans are turned back into per-pixel classes to check lakes, pole caps, rings that
 * touch the horizon or the back meridian, and hidden rings. Runs with one to three worker threads
 * must give exactly the list that one thread gives.
 */
#include "render/land_scan.h"
#include "render/land_scan_conversion.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <vector>

#include "geo/error.h"
#include "geo/projection.h"
#include "render/worker_pool.h"
#include "render_fixture.h"

namespace zs {
namespace {

using test::ClassesOf;
using test::LatLon;
using test::Ring;

// Collects everything EmitSpans produces for the edges added so far, tagging each span with code,
// which defaults to 1.
std::vector<LandSpan> Spans(RowIntersections& rows, std::int16_t code = 1) {
    std::vector<LandSpan> spans;
    rows.EmitSpans(code, spans);
    return spans;
}

// y0 and y1 are the edge's ends in pixel rows, and firstRow and lastRow are the inclusive rows
// expected to get a span.
struct EdgeCase {
    const char* what;
    double y0;
    double y1;
    int firstRow;  // -1: no row
    int lastRow;
};

TEST(RowIntersections, AnEdgeCountsARowWhoseCentreLiesInItsHalfOpenExtent) {
    const EdgeCase cases[] = {
        {"ends between centres", 1.2, 3.9, 1, 3},
        {"upper end on a centre counts", 1.5, 3.9, 1, 3},
        {"lower end on a centre does not", 1.2, 3.5, 1, 2},
        {"both ends on centres", 1.5, 3.5, 1, 2},
        {"drawn upward, same rows", 3.5, 1.5, 1, 2},
        {"horizontal on a centre", 2.5, 2.5, -1, -1},
        {"between two centres", 2.6, 3.4, -1, -1},
        {"clipped to the raster", -5.0, 50.0, 0, 7},
    };
    for (const EdgeCase& c : cases) {
        // The raster is 20 columns by 8 rows; the clipped case relies on the height of 8.
        RowIntersections rows(20, 8);
        rows.AddEdge(10.0, c.y0, 10.0, c.y1);
        // A second, parallel edge makes every touched row a pair.
        rows.AddEdge(15.0, c.y0, 15.0, c.y1);
        const std::vector<LandSpan> spans = Spans(rows);
        if (c.firstRow < 0) {
            EXPECT_TRUE(spans.empty()) << c.what;
            continue;
        }
        // Each touched row yields one span and the rows are contiguous, so the count is lastRow -
        // firstRow + 1.
        ASSERT_EQ(spans.size(), static_cast<std::size_t>(c.lastRow - c.firstRow + 1)) << c.what;
        EXPECT_EQ(spans.front().row, c.firstRow) << c.what;
        EXPECT_EQ(spans.back().row, c.lastRow) << c.what;
    }
}

TEST(RowIntersections, SpansCoverColumnsWhoseCentreLiesBetweenThePair) {
    struct Case {
        double xa, xb;
        int first, last;  // first > last: dropped
    } const cases[] = {
        {2.5, 5.5, 2, 5},    // both ends on centres: included
        {2.6, 5.4, 3, 4},
        {2.6, 3.4, 1, 0},    // covers no centre: dropped
        {-4.0, 1.0, 0, 0},   // clipped on the left
        {18.2, 40.0, 18, 19},  // clipped on the right
        {-9.0, -2.0, 1, 0},  // wholly left of the raster
    };
    for (const Case& c : cases) {
        RowIntersections rows(20, 4);
        // Both edges run from y 1.0 to 2.0, so only row 1, with its centre at 1.5, is crossed.
        rows.AddEdge(c.xa, 1.0, c.xa, 2.0);
        rows.AddEdge(c.xb, 1.0, c.xb, 2.0);
        const std::vector<LandSpan> spans = Spans(rows, 7);
        if (c.first > c.last) {
            EXPECT_TRUE(spans.empty()) << c.xa << " " << c.xb;
            continue;
        }
        ASSERT_EQ(spans.size(), 1U) << c.xa << " " << c.xb;
        // LandSpan compares as {row, first, last, code}, and the code passed to Spans comes back
        // unchanged.
        EXPECT_EQ(spans[0], (LandSpan{1, static_cast<std::int16_t>(c.first), static_cast<std::int16_t>(c.last), 7}));
    }
}

// A single vertical edge leaves one crossing in each of rows 0 to 3, which cannot be paired, so
// EmitSpans throws CZonescapeException with number 15.
TEST(RowIntersections, AnOddCountOfCrossingsIsANumberedError) {
    RowIntersections rows(20, 4);
    rows.AddEdge(3.0, 0.0, 3.0, 4.0);
    try {
        Spans(rows);
        FAIL() << "no error";
    } catch (const CZonescapeException& e) {
        EXPECT_EQ(e.Number(), 15);
    }
}

// With no rings, the globe's spans carry kOutlineCode and fill the disc of radius 40. The map
// instead spans every row between the Mercator borders.
TEST(LandPass, WithoutRingsTheGlobeIsTheRimPolygonAndTheMapEveryRowAcross) {
    const RasterGeometry globe = MakeRasterGeometry(120, 100, 40.0);
    const std::vector<LandSpan> disc = LandPass(true, globe, MakeViewRotation(0, 0), {});
    ASSERT_FALSE(disc.empty());
    for (const LandSpan& span : disc) {
        EXPECT_EQ(span.code, kOutlineCode);
        // Within the circle, and near it: the rim is cut into pieces of at most 10 pixels.
        for (int column : {static_cast<int>(span.first), static_cast<int>(span.last)}) {
            // Both ends of each span must have their pixel centres within the radius.
            const double dx = column + 0.5 - globe.cx;
            const double dy = span.row + 0.5 - globe.cy;
            EXPECT_LE(std::hypot(dx, dy), 40.0);
        }
        // The span must be at most 3 columns shorter than the true chord. For row 49, with its
        // centre 0.5 from the middle, 2 * sqrt(1600 - 0.25) is about 79.99, so at least 77 columns
        // are required.
        EXPECT_GE(span.last - span.first + 1, 2 * std::sqrt(40.0 * 40.0 - std::pow(span.row + 0.5 - 50.0, 2)) - 3);
    }
    // A disc of radius 40 crosses 2 * 40 = 80 rows.
    EXPECT_EQ(disc.size(), 80U) << "one span per row the disc crosses";

    const RasterGeometry map = MakeRasterGeometry(200, 50, 20.0);
    const std::vector<LandSpan> rectangle = LandPass(false, map, MakeViewRotation(0, 0), {});
    ASSERT_EQ(rectangle.size(), 50U);
    const MercatorBorders borders = MakeMercatorBorders(map);
    for (const LandSpan& span : rectangle) {
        // The ends follow the same column-centre rule as RowIntersections: the first column whose
        // centre is at or right of borders.left, and the last whose centre is at or left of
        // borders.right.
        EXPECT_EQ(span.first, static_cast<int>(std::ceil(borders.left - 0.5)));
        EXPECT_EQ(span.last, static_cast<int>(std::floor(borders.right - 0.5)));
    }
}

// Every combination of projection, view, lake orientation and land orientation must give the same
// classes, so neither ring's direction may decide what is land.
TEST(LandPass, ALakeInsideLandIsWaterWhicheverWayItsRingRuns) {
    const Ring land(kLandCode, {{-30, -30}, {-30, 30}, {30, 30}, {30, -30}});
    const Ring lake(kLakeCode, {{-10, -10}, {10, -10}, {10, 10}, {-10, 10}});
    // Seen head-on, with both rings crossing the horizon (where the way round matters), and
    // from behind.
    struct View {
        double longitude;
        bool ringsVisible;
        double lakeLongitude;
        double landLongitude;
    } const views[] = {{0.0, true, 0.0, 0.0}, {95.0, true, 8.0, 20.0}, {-170.0, false, 0, 0}};
    for (const bool globe : {true, false}) {
        for (const View& view : views) {
            for (const Ring& lakeRing : {lake, lake.Reversed()}) {
                for (const Ring& landRing : {land, land.Reversed()}) {
                    const MapPolygon polygons[] = {landRing.Polygon(), lakeRing.Polygon()};
                    const RasterGeometry g = globe ? MakeRasterGeometry(200, 200, 100.0)
                                                   : MakeRasterGeometry(400, 200, 200 * 0.22736420441699334);
                    const ViewRotation r = MakeViewRotation(0, view.longitude);
                    // ClassesOf expands the spans into a grid indexed [row][column].
                    const auto classes = ClassesOf(LandPass(globe, g, r, polygons), g);
                    // Projects a latitude and longitude through the same rotation and projection
                    // that LandPass used, then reads the class of the pixel it lands on.
                    const auto classAt = [&](double latitude, double longitude) {
                        const Vec3 v = RotateToView(
                            UnitVectorFromLatLong(latitude * kDegreesToRadians, longitude * kDegreesToRadians), r);
                        const PixelPoint p = globe ? ProjectOrthographic(v, g) : ProjectMercator(v, g).pixel;
                        return classes[static_cast<std::size_t>(p.y)][static_cast<std::size_t>(p.x)];
                    };
                    const std::string where =
                        (globe ? "globe at " : "map at ") + std::to_string(view.longitude);
                    // Behind the globe the rings project nowhere, but the map shows every
                    // longitude, so the lake and land checks still apply there.
                    if (view.ringsVisible || !globe) {
                        EXPECT_EQ(classAt(0, view.lakeLongitude), kPixelWater) << where << ": the lake";
                        EXPECT_EQ(classAt(20, view.landLongitude), kPixelLand) << where << ": the land round it";
                    }
                    // Both sea points lie outside the land ring's ±30 degrees of latitude and
                    // longitude, so they must be water in every view.
                    EXPECT_EQ(classAt(0, view.longitude + 60.0), kPixelWater) << where << ": open sea";
                    EXPECT_EQ(classAt(-50, view.longitude - 20.0), kPixelWater) << where << ": open sea";
                }
            }
        }
    }
}

// A cap at ±60 degrees latitude encloses a pole, so on the map it must be closed along the border
// row at that pole. The test checks this in both directions.
TEST(LandPass, ARingRoundAPoleIsClosedAlongTheMapsTopOrBottom) {
    const RasterGeometry g = MakeRasterGeometry(400, 200, 200 * 0.22736420441699334);
    for (const double latitude : {-60.0, 60.0}) {
        const Ring cap = latitude < 0 ? Ring::Parallel(kLandCode, latitude, 36).Reversed()
                                      : Ring::Parallel(kLandCode, latitude, 36);
        for (const Ring& ring : {cap, cap.Reversed()}) {
            const MapPolygon polygons[] = {ring.Polygon()};
            const auto classes = ClassesOf(LandPass(false, g, MakeViewRotation(0, 10), polygons), g);
            const std::size_t poleRow = latitude > 0 ? 0 : 199;
            const std::size_t otherRow = latitude > 0 ? 199 : 0;
            // Column 60 as well as the middle column 200 must be land, so the closure runs along
            // the border rather than only near the ring.
            EXPECT_EQ(classes[poleRow][200], kPixelLand) << latitude;
            EXPECT_EQ(classes[poleRow][60], kPixelLand) << latitude;
            // The row at the other pole and the middle row lie outside the cap and stay water.
            EXPECT_EQ(classes[otherRow][200], kPixelWater) << latitude;
            EXPECT_EQ(classes[100][200], kPixelWater) << latitude;
        }
    }
}

TEST(LandPass, RingsTouchingTheHorizonOrTheBackMeridianExactlyAreDrawn) {
    // From the view (0, 0) longitude 90 is exactly on the horizon (stored z is 0) and 180 is
    // exactly on the back meridian (stored x is 0).
    const std::vector<Ring> rings = {
        Ring(kLandCode, {{0, 60}, {10, 90}, {20, 60}}),                // one corner on the horizon
        Ring(kLandCode, {{0, 120}, {10, 90}, {20, 120}}),              // touches from behind
        Ring(kLandCode, {{0, 60}, {0, 90}, {20, 90}, {20, 60}}),       // an edge along the horizon
        Ring(kLandCode, {{0, 60}, {0, 90}, {0, 120}, {20, 120}, {20, 90}, {20, 60}}),  // across at corners
        Ring(kLandCode, {{-10, 150}, {0, 180}, {10, 150}}),            // a corner on the back meridian
        Ring(kLandCode, {{-10, -150}, {0, 180}, {10, -150}}),
        Ring(kLandCode, {{-10, 170}, {-10, 180}, {10, 180}, {10, 170}}),  // an edge along it
        Ring(kLandCode, {{-10, 170}, {-10, 180}, {-10, -170}, {10, -170}, {10, 180}, {10, 170}}),
        Ring(kLakeCode, {{-10, 80}, {-10, 90}, {-10, 100}, {10, 100}, {10, 90}, {10, 80}}),
    };
    // For each ring, its reverse, and both projections, LandPass must not throw. The view centre
    // at latitude 0, longitude 0 lies outside every ring, so it must stay water.
    for (const bool globe : {true, false}) {
        for (std::size_t i = 0; i < rings.size(); ++i) {
            for (const Ring& ring : {rings[i], rings[i].Reversed()}) {
                const MapPolygon polygons[] = {ring.Polygon()};
                const RasterGeometry g = globe ? MakeRasterGeometry(101, 101, 50.0)
                                               : MakeRasterGeometry(202, 101, 101 * 0.22736420441699334);
                std::vector<LandSpan> spans;
                // A miscounted crossing where a corner or edge sits exactly on the horizon or the
                // back meridian would surface here as the odd-crossing error tested above.
                EXPECT_NO_THROW(spans = LandPass(globe, g, MakeViewRotation(0, 0), polygons))
                    << (globe ? "globe" : "map") << " ring " << i;
                // Whatever the ring, the middle of the view is open sea.
                const auto classes = ClassesOf(spans, g);
                EXPECT_EQ(classes[50][static_cast<std::size_t>(g.width / 2)], kPixelWater)
                    << (globe ? "globe" : "map") << " ring " << i;
            }
        }
    }
}

// The ring spans longitudes 170 to -170 and is wholly behind a view from (0, 0), so the result
// must equal the bare outline disc produced without rings.
TEST(LandPass, AWhollyHiddenRingGivesNoSpans) {
    const Ring behind(kLandCode, {{-10, 170}, {-10, -170}, {10, -170}, {10, 170}});
    const MapPolygon polygons[] = {behind.Polygon()};
    const RasterGeometry g = MakeRasterGeometry(100, 100, 50.0);
    const std::vector<LandSpan> spans = LandPass(true, g, MakeViewRotation(0, 0), polygons);
    const std::vector<LandSpan> outline = LandPass(true, g, MakeViewRotation(0, 0), {});
    EXPECT_EQ(spans, outline);
}

// The built-in map shared among threads gives the list one thread makes, and the work given to
// run alongside runs exactly once, on whichever thread; its numbered error reaches the caller.
TEST(LandPass, AnyNumberOfThreadsGivesTheSameSpansAndRunsTheWorkAlongsideOnce) {
    // The baseline, one, is computed without a pool. Every threaded run is compared with it for
    // the shipped polygon table.
    const RasterGeometry g = MakeRasterGeometry(900, 640, 300.0);
    const ViewRotation r = MakeViewRotation(35, 139);
    for (const bool globe : {true, false}) {
        const std::vector<LandSpan> one = LandPass(globe, g, r, MapPolygonTable());
        for (const int threads : {1, 2, 3}) {
            WorkerPool pool(threads);
            std::atomic<int> runs{0};
            // The plain callback must run once for each call, whatever the thread count.
            EXPECT_EQ(LandPass(globe, g, r, MapPolygonTable(), &pool, [&] { ++runs; }), one)
                << globe << " with " << threads << " threads";
            EXPECT_EQ(runs.load(), 1) << globe << " with " << threads << " threads";
            // Work in slices: each slice once, all of them before the work alongside.
            std::vector<std::atomic<int>> slices(static_cast<std::size_t>(threads));
            // The value -1 means the work alongside never ran; otherwise it records how many slice
            // calls it saw finished.
            std::atomic<int> slicesSeenAlongside{-1};
            const auto slice = [&](int index, int count) {
                // Every slice must be told the full slice count, which equals the thread count.
                EXPECT_EQ(count, threads);
                ++slices.at(static_cast<std::size_t>(index));
            };
            const auto alongside = [&] {
                int done = 0;
                for (const std::atomic<int>& s : slices) {
                    done += s.load();
                }
                slicesSeenAlongside = done;
            };
            EXPECT_EQ(LandPass(globe, g, r, MapPolygonTable(), &pool, alongside, slice), one);
            // Seeing all slices already done proves the work alongside ran only after the last
            // slice.
            EXPECT_EQ(slicesSeenAlongside.load(), threads);
            for (const std::atomic<int>& s : slices) {
                EXPECT_EQ(s.load(), 1);
            }
            try {
                // The error raised inside the work alongside must reach the caller as
                // CZonescapeException number 29, and the pool must still work for the next thread
                // count.
                LandPass(globe, g, r, MapPolygonTable(), &pool, [] { RaiseError(ErrorNumber::kKeptLinePixels); });
                ADD_FAILURE() << "no error with " << threads << " threads";
            } catch (const CZonescapeException& e) {
                EXPECT_EQ(e.Number(), 29);
            }
        }
    }
}

}  // namespace
}  // namespace zs
