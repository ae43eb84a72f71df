/*
 * Tests three pieces of rendering: the pixel line pen, globe and Mercator polylines, and
 * error-diffusion dithering. LinePen writes one slot value along Bresenham-like steps, clipped to
 * the raster. The polyline functions project unit vectors through a LineCanvas and draw through
 * that pen, clipping at the horizon or wrapping at the map's edge. ErrorDiffusion maps land and
 * water levels to ramp slots, alternating direction each row. Rows dithered alone and then
 * corrected in order by RowErrorCorrection must equal one serial diffusion.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "render/colour_tables.h"
#include "render/dither.h"
#include "render/line_raster.h"
#include "render/palette.h"
#include "render/polylines.h"
#include "render_fixture.h"

namespace zs {
namespace {

using test::OwnedRaster;

// Lists the pixels holding 9, the pen slot used throughout, scanning row by row and then by
// column. Expected lists must be written in that order.
std::vector<PenPoint> Drawn(const OwnedRaster& r) {
    std::vector<PenPoint> points;
    for (int y = 0; y < r.get().height; ++y) {
        for (int x = 0; x < r.get().width; ++x) {
            if (r.At(x, y) == 9) {
                points.push_back({x, y});
            }
        }
    }
    return points;
}

// The start pixel is drawn and the end pixel is not, whichever way the line runs. Backwards from 4
// to 1 gives 4, 3, 2. Steep from (1,0) to (2,4) takes 4 steps in y and moves x once, halfway, so
// it gives x 1 for rows 0 and 1 and x 2 for rows 2 and 3. Ends a billion pixels away must still
// clip to the 6 columns of row 2.
TEST(LinePen, DrawsUpToButNotIncludingTheEndAndOnlyInsideTheRaster) {
    struct Case {
        const char* what;
        PenPoint from, to;
        std::vector<PenPoint> pixels;
    } const cases[] = {
        {"horizontal", {1, 1}, {4, 1}, {{1, 1}, {2, 1}, {3, 1}}},
        {"backwards", {4, 1}, {1, 1}, {{2, 1}, {3, 1}, {4, 1}}},
        {"diagonal", {0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}}},
        {"steep", {1, 0}, {2, 4}, {{1, 0}, {1, 1}, {2, 2}, {2, 3}}},
        {"zero length", {2, 2}, {2, 2}, {}},
        {"leaves the raster", {3, 4}, {3, -50}, {{3, 0}, {3, 1}, {3, 2}, {3, 3}, {3, 4}}},
        {"from far away", {-1000000000, 2}, {1000000000, 2}, {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}}},
        {"wholly outside", {-9, -9}, {-1, -1}, {}},
    };
    for (const Case& c : cases) {
        OwnedRaster raster(6, 5);
        LinePen pen(raster.get(), 9);
        pen.MoveTo(c.from);
        pen.LineTo(c.to);
        EXPECT_EQ(Drawn(raster), c.pixels) << c.what;
        // Position reports the requested end even when clipping drew nothing near it.
        EXPECT_EQ(pen.Position(), c.to) << c.what;
    }
}

TEST(Polylines, NothingIsDrawnForOnePointOrTheHiddenSideAndTheHorizonClipIsOnTheRim) {
    OwnedRaster raster(100, 100);
    const RasterGeometry g = MakeRasterGeometry(100, 100, 50.0);
    // The canvas bundles the target raster, the geometry, the view rotation and the Mercator
    // borders; only the globe path is used here.
    const LineCanvas canvas{raster.get(), g, MakeViewRotation(0, 0), MakeMercatorBorders(g)};
    LinePen pen(raster.get(), 9);
    // All three points have negative z, which puts them on the hidden side of the globe.
    const Vec3f hidden[] = {{0.1F, 0.1F, -0.99F}, {-0.3F, 0.2F, -0.93F}, {0.5F, -0.5F, -0.7F}};
    DrawGlobePolyline(hidden, canvas, pen);
    DrawGlobePolyline(std::span<const Vec3f>(hidden, 1), canvas, pen);
    const Vec3f one[] = {{0, 0, 1}};
    DrawGlobePolyline(one, canvas, pen);
    EXPECT_TRUE(Drawn(raster).empty());

    Vec3f front{0.6F, 0.0F, 0.8F};
    Vec3f back{0.6F, 0.0F, -0.8F};
    // The end at z -0.8 moves to z 0, x 1, a point on the rim along the great circle between the
    // two points, not the straight-line crossing at x 0.6.
    ClipToHorizon(back, front);
    EXPECT_FLOAT_EQ(back.x, 1.0F);
    EXPECT_EQ(back.z, 0.0F);
    EXPECT_FLOAT_EQ(front.x, 0.6F) << "the visible end stays";
}

// The points run along latitude 10 from longitude 160 to -160 across 180. On a map centred at
// longitude 0 they sit near the left and right borders. Every drawn pixel must be more than 100
// columns from the centre, so no segment is drawn through the middle of the map.
TEST(Polylines, OnTheMapALineAcrossTheBackMeridianWrapsInsteadOfCrossingTheMap) {
    const RasterGeometry g = MakeRasterGeometry(400, 200, 200 * 0.22736420441699334);
    OwnedRaster raster(400, 200);
    const LineCanvas canvas{raster.get(), g, MakeViewRotation(0, 0), MakeMercatorBorders(g)};
    LinePen pen(raster.get(), 9);
    // Converts degrees to an unrotated unit vector in floats; the view rotation is (0, 0), so no
    // rotation is needed.
    const auto at = [](double lat, double lon) {
        const Vec3 v = UnitVectorFromLatLong(lat * kDegreesToRadians, lon * kDegreesToRadians);
        return Vec3f{static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)};
    };
    const Vec3f line[] = {at(10, 160), at(10, 175), at(10, -175), at(10, -160)};
    DrawMercatorPolyline(line, canvas, pen);
    const std::vector<PenPoint> pixels = Drawn(raster);
    ASSERT_FALSE(pixels.empty());
    for (const PenPoint& p : pixels) {
        EXPECT_GT(std::abs(static_cast<double>(p.x) - g.cx), 100.0) << "no line across the map at " << p.x;
    }
}

// Each PixelLevels entry gives land as its second field and water as its third. Land replaces any
// slot, including a time-zone line. Water replaces only the background and shadow slots and leaves
// the line on water. All-zero levels leave the slot as it was.
TEST(ErrorDiffusion, LandOverwritesEverythingWaterOnlyTheBackgroundAndZeroLevelsNothing) {
    const RampTables tables = MakeRampTables();
    ErrorDiffusion diffusion(5, tables);
    std::uint8_t row[5] = {kSlotTimeZoneSea, kSlotTimeZoneSea, kSlotBackground, kSlotShadow, kSlotTimeZoneSea};
    const PixelLevels levels[5] = {{0, 200, 0}, {0, 0, 255}, {0, 0, 255}, {0, 0, 255}, {0, 0, 0}};
    diffusion.DitherRow(levels, row);
    EXPECT_EQ(row[0], 96) << "land over a line";
    EXPECT_EQ(row[1], kSlotTimeZoneSea) << "the line stays on water";
    EXPECT_EQ(row[2], 246);
    EXPECT_EQ(row[3], 246) << "water covers the shadow";
    EXPECT_EQ(row[4], kSlotTimeZoneSea) << "off the Earth: untouched";

    // Equal land and water levels go to water.
    std::uint8_t tie[1] = {kSlotBackground};
    const PixelLevels equal[1] = {{0, 100, 100}};
    // With land and water levels equal at 100, the pixel goes to the water ramp.
    ErrorDiffusion(1, tables).DitherRow(equal, tie);
    EXPECT_GE(tie[0], kSlotWaterRampFirst);
}

// A 64-wide row of water level 100 is dithered over 32 rows. Even rows must run left to right and
// odd rows right to left, and the mean level of the chosen slots must stay within 1 of 100.
TEST(ErrorDiffusion, AFlatAreaAveragesToItsLevelAndRowsAlternateDirection) {
    const RampTables tables = MakeRampTables();
    constexpr int kWidth = 64;
    ErrorDiffusion diffusion(kWidth, tables);
    std::vector<PixelLevels> levels(kWidth, PixelLevels{0, 0, 100});
    long long sum = 0;
    for (int row = 0; row < 32; ++row) {
        EXPECT_EQ(diffusion.NextRowLeftToRight(), row % 2 == 0);
        std::vector<std::uint8_t> pixels(kWidth, kSlotBackground);
        diffusion.DitherRow(levels, pixels.data());
        for (const std::uint8_t index : pixels) {
            // tables.level maps a chosen slot back to the level it shows, so the sum measures the
            // dithered average.
            sum += tables.level[index];
        }
    }
    // Shades are about 2 levels apart and a remainder of 1 is too small to share out, so the
    // area comes out within one level of its own.
    EXPECT_NEAR(static_cast<double>(sum) / (kWidth * 32), 100.0, 1.0);
}

// Rows of levels as the shading makes them (smooth ramps with coasts) or far rougher (noise, whose
// errors run along and down the rows a long way), with ranges that move from row to row and lines
// on the water.
struct DitherScene {
    const char* what;
    int width;
    int height;
    // Half-width of a random offset added to each ramp value before clamping to 0 to 255.
    int noise;       // added to a smooth ramp: 0 ... 255
    bool narrowing;  // each row's range differs, some rows empty
};

// The serial pass dithers rows top to bottom with one ErrorDiffusion. The split pass dithers each
// row alone, bottom to top, keeping what each row passes on, then corrects the rows top to bottom.
// The two must match byte for byte in every scene, including a one-column raster and rows with
// empty ranges.
TEST(ErrorDiffusion, RowsDitheredAloneAndCorrectedInOrderAreTheRowsOfOneDiffusion) {
    const DitherScene scenes[] = {
        {"smooth ramps", 97, 40, 0, false},
        {"a little noise", 131, 40, 6, true},
        {"rough noise", 64, 60, 255, false},
        {"rough, moving ranges", 80, 50, 120, true},
        {"one column", 1, 9, 255, false},
    };
    const RampTables tables = MakeRampTables();
    for (const DitherScene& scene : scenes) {
        // A fixed seed per width makes each scene repeatable.
        std::mt19937 random(7u + static_cast<unsigned>(scene.width));
        const auto w = static_cast<std::size_t>(scene.width);
        std::vector<std::vector<std::uint8_t>> land(static_cast<std::size_t>(scene.height), std::vector<std::uint8_t>(w));
        auto water = land;
        auto start = land;
        std::vector<std::pair<int, int>> ranges;
        for (int y = 0; y < scene.height; ++y) {
            const auto row = static_cast<std::size_t>(y);
            for (int x = 0; x < scene.width; ++x) {
                const auto c = static_cast<std::size_t>(x);
                const int ramp = (x * 7 + y * 3) % 256;
                // random() % 511 % (2n + 1) - n gives an offset in [-n, n]; with noise 0 the
                // modulus is 1 and the offset is 0.
                const int noisy = std::clamp(ramp + static_cast<int>(random() % 511) % (scene.noise * 2 + 1) - scene.noise, 0, 255);
                // Land falls in every third diagonal band of 9-column by 5-row blocks, which puts
                // coasts throughout the rows.
                const bool isLand = (x / 9 + y / 5) % 3 == 0;
                land[row][c] = static_cast<std::uint8_t>(isLand ? noisy : 0);
                // On land, values divisible by 3 also get half that level as water, so some pixels
                // carry both levels.
                water[row][c] = static_cast<std::uint8_t>(isLand ? (noisy % 3 == 0 ? noisy / 2 : 0) : noisy);
                // Start slots put a time-zone line on every 11th column and shadow on every 5th,
                // with background elsewhere. This tests which slots water may replace.
                start[row][c] = static_cast<std::uint8_t>(x % 11 == 0 ? kSlotTimeZoneSea : (x % 5 == 0 ? kSlotShadow : kSlotBackground));
            }
            int first = 0;
            int last = scene.width - 1;
            if (scene.narrowing) {
                first = static_cast<int>(random() % w);
                // Rows with y % 7 == 3 get last = first - 1, an empty range. Otherwise, reversed
                // ends are swapped, so 10 and 4 become 4 to 10.
                last = y % 7 == 3 ? first - 1 : static_cast<int>(random() % w);
                if (last < first - 1) {
                    std::swap(first, last);
                }
            }
            ranges.emplace_back(first, last);
        }
        auto serial = start;
        ErrorDiffusion one(scene.width, tables);
        for (std::size_t row = 0; row < serial.size(); ++row) {
            one.DitherRow(land[row].data(), water[row].data(), serial[row].data(), ranges[row].first, ranges[row].second);
        }
        // Alone in any order (here bottom to top), then corrected top to bottom.
        auto shared = start;
        std::vector<std::vector<PassedError>> passed(shared.size());
        ErrorDiffusion alone(scene.width, tables);
        // The loop row-- > 0 visits size - 1 down to 0. A row dithered alone cannot know its
        // position, so its direction is passed in as row % 2 == 0, matching the serial pass.
        for (std::size_t row = shared.size(); row-- > 0;) {
            alone.DitherRowAlone(land[row].data(), water[row].data(), shared[row].data(), ranges[row].first,
                                 ranges[row].second, row % 2 == 0, passed[row]);
        }
        RowErrorCorrection correction(scene.width, tables);
        for (std::size_t row = 0; row < shared.size(); ++row) {
            EXPECT_EQ(correction.NextRowLeftToRight(), row % 2 == 0);
            // Correction needs the original start slots as well as the slots from the alone pass,
            // plus the errors passed from that row. Rows must be corrected top to bottom, and the
            // correction's own direction must alternate like the serial pass.
            correction.CorrectRow(land[row].data(), water[row].data(), start[row].data(), shared[row].data(),
                                  ranges[row].first, ranges[row].second, passed[row]);
            EXPECT_EQ(shared[row], serial[row]) << scene.what << ", row " << row;
        }
    }
}

}  // namespace
}  // namespace zs
