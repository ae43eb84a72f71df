/*
 * Checks the frame renderer end to end and stage by stage. Small rasters drawn from test rings or
 * the built-in map are scanned for which palette slots appear where. The shading helpers are run
 * row by row against a separate computation of the sun's altitude. NoLines, Layout and Draw build
 * each frame the same way: settings with the reference lines off, a square screen turned into a
 * FrameLayout, and DrawFrame into an OwnedRaster sized from that layout.
 */
#include "render/frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "geo/error.h"
#include "geo/projection.h"
#include "render/frame_layout.h"
#include "render_fixture.h"
#include "scene/scene_builder.h"

namespace zs {
namespace {

using test::OwnedRaster;
using test::Ring;

constexpr UtcSeconds kDecemberNoon = 1797336000;  // 2026-12-15T12:00:00Z

// Turns off every reference line so a test sees only land, water, shading and shadow slots. The
// default argument lets a caller pass settings it has already changed.
SettingsRecord NoLines(SettingsRecord settings = SettingsRecord::Defaults()) {
    settings.DisplayDateLine = settings.DisplayGreenwichMeridian = settings.DisplayEquator = 0;
    settings.DisplayTimeZonesLand = settings.DisplayTimeZonesSea = 0;
    // When a test fixes the view, it looks at latitude 0, longitude 0.
    settings.Latitude = 0;
    settings.Longitude = 0;
    return settings;
}

// Lays out a square screen of the given side; the font metrics set the label margins, and callers
// that pass no font get empty metrics.
FrameLayout Layout(const SettingsRecord& settings, int screen = 200, LabelFontMetrics font = {}) {
    const auto layout = ComputeFrameLayout(RenderOptionsFrom(settings), screen, screen, font);
    EXPECT_TRUE(layout);
    return *layout;
}

// Keeps the raster together with the Frame drawn into it, so a test can read the pixels as well as
// the palettes, geometry and rotation of that one draw.
struct Drawn {
    OwnedRaster raster;
    Frame frame;
};

// Builds the layout and the raster from the same settings, then draws. The layered flag and the
// polygons go straight into the FrameRequest, and the raster is moved into the result so its
// pixels outlive the call.
Drawn Draw(const SettingsRecord& settings, std::span<const MapPolygon> polygons, int screen = 200,
           bool layered = true, UtcSeconds time = kDecemberNoon, LabelFontMetrics font = {}) {
    const FrameLayout layout = Layout(settings, screen, font);
    OwnedRaster raster(layout.width, layout.height);
    const Frame frame = DrawFrame(FrameRequest{RenderOptionsFrom(settings), layout, time, layered, polygons}, raster.get());
    return {std::move(raster), frame};
}

// A continent in front of the default fixed view (0, 0), with a lake.
const Ring kLand(kLandCode, {{-40, -40}, {-40, 40}, {40, 40}, {40, -40}});
// The lake's corners are listed in the opposite turning order to the land's. It sits around the
// view centre, which is why the centre pixel below must be water.
const Ring kLake(kLakeCode, {{-10, -10}, {10, -10}, {10, 10}, {-10, 10}});

TEST(Frame, FlatColoursDitherLandBetweenTwoShadesAndWaterIsTheTopWaterShade) {
    SettingsRecord settings = NoLines();
    settings.UseShading = 0;
    settings.ViewFrom = ViewFrom::FixedPosition;
    const MapPolygon polygons[] = {kLand.Polygon(), kLake.Polygon()};
    const Drawn drawn = Draw(settings, polygons);
    // Sorts every slot seen into land-ramp slots (1 to kSlotLandRampLast), the background slot and
    // the rest. With flat colours and no lines, the rest can only be water.
    std::set<int> land;
    std::set<int> water;
    std::set<int> other;
    const Raster8& r = drawn.raster.get();
    for (int y = 0; y < r.height; ++y) {
        for (int x = 0; x < r.width; ++x) {
            const int index = r.Row(y)[x];
            (index <= kSlotLandRampLast && index >= 1 ? land : index == kSlotBackground ? other : water).insert(index);
        }
    }
    // Level 200 lies between the shades of 96 (199) and 97 (201); the error of 1 left at 96 is
    // too small for any diffusion share, so the land comes out as 96 throughout.
    EXPECT_TRUE(land.contains(96));
    // std::includes on two sorted sets checks that the land slots form a subset of {96, 97}, so
    // any other land slot fails.
    const std::set<int> between{96, 97};
    EXPECT_TRUE(std::includes(between.begin(), between.end(), land.begin(), land.end()))
        << "land only between 96 and 97";
    // Flat water takes the single slot 246 without dithering, both around the continent and in the
    // lake.
    EXPECT_EQ(water, (std::set<int>{246}));
    // The lake in the middle of the continent is water.
    EXPECT_EQ(drawn.raster.At(r.width / 2, r.height / 2), 246);
}

TEST(Frame, WithNoNightLightNightPixelsKeepTheBackgroundAndTheShadow) {
    SettingsRecord settings = NoLines();
    settings.NightShadePercentage = 0;
    settings.ViewFrom = ViewFrom::FixedPosition;
    settings.Longitude = -90;  // noon at 0 E: the terminator runs down the middle
    // Runs once without and once with the Earth's shadow. With no night light, the night side
    // keeps the background slot instead of a dark ramp shade.
    for (const bool shadow : {false, true}) {
        settings.DisplayEarthShadow = shadow ? 1 : 0;
        const Drawn drawn = Draw(settings, {});
        const Raster8& r = drawn.raster.get();
        const int row = r.height / 2;
        // West of the centre is night: background or, with the shadow, its stipple.
        const std::uint8_t night = drawn.raster.At(r.width / 4, row);
        EXPECT_TRUE(night == kSlotBackground || (shadow && night == kSlotShadow)) << int{night};
        const std::uint8_t day = drawn.raster.At(3 * r.width / 4, row);
        // No polygons are drawn here, so the day side falls inside the water ramp.
        EXPECT_GE(day, kSlotWaterRampFirst);
        EXPECT_LE(day, kSlotWaterRampLast);
    }
}

// Seen from the sun the whole disc is lit, so shadow slots can only lie outside it. Each shadow
// pixel must be on the checkerboard (x + y even), farther than radius minus 1.5 from the centre,
// and on the lower-right side of the centre.
TEST(Frame, TheShadowLeavesAStippledCrescentToTheLowerRight) {
    SettingsRecord settings = NoLines();
    settings.DisplayEarthShadow = 1;
    settings.ViewFrom = ViewFrom::Sun;
    const LabelFontMetrics font{2, 10};  // margins 48 and 5
    // Only the layered draw stipples the shadow; the unlayered draw must leave no shadow pixel at
    // all.
    for (const bool layered : {true, false}) {
        const Drawn drawn = Draw(settings, {}, 200, layered, kDecemberNoon, font);
        const Raster8& r = drawn.raster.get();
        // A second layout from the same settings supplies the radius for the outside-the-globe
        // check.
        const FrameLayout layout = Layout(settings, 200, font);
        const double cx = r.width * 0.5;
        const double cy = r.height * 0.5;
        int shadowPixels = 0;
        for (int y = 0; y < r.height; ++y) {
            for (int x = 0; x < r.width; ++x) {
                if (r.Row(y)[x] != kSlotShadow) {
                    continue;
                }
                ++shadowPixels;
                EXPECT_EQ((x + y) % 2, 0) << "a checkerboard";
                EXPECT_GT(std::hypot(x + 0.5 - cx, y + 0.5 - cy), layout.radius - 1.5) << "outside the globe";
                // With y growing downward, a positive sum of the offsets from the centre puts the
                // pixel below and right of the line x + y = 0 through the centre.
                EXPECT_GT(x + 0.5 - cx + (y + 0.5 - cy), 0.0) << "lower right";
            }
        }
        if (layered) {
            // More than 20 pixels asks for a real crescent, not a few stray dots.
            EXPECT_GT(shadowPixels, 20);
        } else {
            EXPECT_EQ(shadowPixels, 0) << "no shadow without colour-keyed windows";
        }
    }
}

TEST(Frame, TheFinalColoursHighlightTheBrightEndsOrUseTheUsersColours) {
    SettingsRecord settings = NoLines();
    const Drawn shaded = Draw(settings, {}, 40);
    const Palette& p = shaded.frame.finalPalette;
    EXPECT_EQ(p[62], shaded.frame.drawingPalette[62]) << "below the highlight";
    // Slots 63 to 123 are the top 61 land slots. Their red and blue rise with the square of d, the
    // distance above slot 62, and reach 160 at d = 61, while green stays as drawn. For example,
    // slot 93 has d = 31 and red 160 / 3721 * 961 = 41.3, stored as 41.
    for (int i = 63; i <= 123; ++i) {
        const int d = i - 62;
        const auto v = static_cast<std::uint8_t>(160.0 / (61 * 61) * d * d);
        const auto at = static_cast<std::size_t>(i);
        EXPECT_EQ(p[at].red, v) << i;
        EXPECT_EQ(p[at].blue, v) << i;
        EXPECT_EQ(p[at].green, shaded.frame.drawingPalette[at].green) << i;
        // The same curve is applied 123 slots higher, to slots 186 to 246, ending at the flat
        // water slot 246; there it acts on red and green.
        EXPECT_EQ(p[at + 123].red, v) << i;
        EXPECT_EQ(p[at + 123].green, v) << i;
    }
    EXPECT_GE(p[123].red, 159);
    EXPECT_EQ(p[kSlotMarker], Rgb{}) << "markers are black on screen";
    EXPECT_EQ(p[kSlotBackground], (Rgb{255, 0, 255}));

    // With shading off and the default colours, the final palette equals the one built from the
    // ramp tables, checked at slot 100.
    settings.UseShading = 0;
    EXPECT_EQ(Draw(settings, {}, 40).frame.finalPalette[100], BuildPalette(MakeRampTables())[100])
        << "flat default colours stay as drawn";

    settings.UseDefaultColours = 0;
    settings.LandColour = MakeColour(200, 100, 50);
    settings.WaterColour = MakeColour(10, 20, 255);
    settings.EquatorColour = MakeColour(1, 2, 3);
    // With the user's colours, land slot 96 is the land colour scaled by its level 199 over 255:
    // 200 * 199 / 255 = 156 red, 78 green and 39 blue. Water slot 246 takes the water colour
    // unchanged, and markers stay black.
    const Palette custom = Draw(settings, {}, 40).frame.finalPalette;
    // Flat land is drawn near level 200 (index 96): about 78 per cent of the land colour.
    EXPECT_EQ(custom[96], (Rgb{static_cast<std::uint8_t>(200 * 199 / 255), static_cast<std::uint8_t>(100 * 199 / 255),
                               static_cast<std::uint8_t>(50 * 199 / 255)}));
    EXPECT_EQ(custom[246], (Rgb{10, 20, 255}));
    EXPECT_EQ(custom[kSlotEquator], (Rgb{1, 2, 3}));
    EXPECT_EQ(custom[kSlotMarker], Rgb{});
}

// Draws sea time-zone lines over flat land with a lake. Every sea-line pixel is then checked
// against the class under it. A second draw turns on the equator alone.
TEST(Frame, SeaLinesShowOnWaterOnlyAndTheOtherLinesEverywhere) {
    SettingsRecord settings = NoLines();
    settings.ViewFrom = ViewFrom::FixedPosition;
    settings.UseShading = 0;
    settings.DisplayTimeZonesSea = 1;
    const MapPolygon polygons[] = {kLand.Polygon(), kLake.Polygon()};
    const Drawn sea = Draw(settings, polygons);
    const Raster8& r = sea.raster.get();
    // The classes are rebuilt with the frame's own geometry and rotation, so they line up with the
    // pixels just drawn.
    const std::vector<LandSpan> spans = LandPass(true, sea.frame.geometry, sea.frame.rotation, polygons);
    const auto classes = test::ClassesOf(spans, sea.frame.geometry);
    int onLake = 0;
    for (int y = 0; y < r.height; ++y) {
        for (int x = 0; x < r.width; ++x) {
            if (r.Row(y)[x] == kSlotTimeZoneSea) {
                const std::uint8_t pixelClass = classes[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
                EXPECT_NE(pixelClass, kPixelLand) << x << "," << y;
                // Pixels within 10 of the centre on both axes are counted as on the lake. At least
                // one sea-line pixel there shows that sea lines reach water enclosed by land.
                const double lat = std::abs(y + 0.5 - r.height * 0.5);
                const double lon = std::abs(x + 0.5 - r.width * 0.5);
                onLake += lat < 10 && lon < 10 ? 1 : 0;
            }
        }
    }
    EXPECT_GT(onLake, 0) << "the meridian at 7.5 W crosses the lake";

    settings.DisplayTimeZonesSea = 0;
    settings.DisplayEquator = 1;
    const Drawn equator = Draw(settings, polygons);
    const Raster8& e = equator.raster.get();
    int onLand = 0;
    for (int x = 0; x < e.width; ++x) {
        // Counts equator pixels on the middle row more than 10 pixels from the centre, outside the
        // lake and so on land.
        onLand += e.Row(e.height / 2)[x] == kSlotEquator && std::abs(x + 0.5 - e.width * 0.5) > 10 ? 1 : 0;
    }
    EXPECT_GT(onLand, 20) << "the equator crosses the land";
}

// Seen from the sun, the view centre must match the sub-solar point. Every pixel well inside the
// disc must be shaded at or above the terminator level.
TEST(Frame, FromTheSunTheVisibleHemisphereIsLitAndTheViewCentreIsTheSubSolarPoint) {
    SettingsRecord settings = NoLines();
    settings.ViewFrom = ViewFrom::Sun;
    settings.UseShading = 1;
    const Drawn drawn = Draw(settings, {});
    EXPECT_NEAR(drawn.frame.viewCentre.latitude, drawn.frame.sun.latitude, 1e-9);
    EXPECT_NEAR(drawn.frame.viewCentre.longitude, drawn.frame.sun.longitude, 1e-9);
    // Rebuilds the shading inputs as the frame does: levels from the settings, one column value
    // per pixel from the frame's geometry, and the sun's direction in view coordinates from the
    // frame's rotation.
    const ShadeLevels shade = MakeShadeLevels(RenderOptionsFrom(settings));
    const RasterGeometry& g = drawn.frame.geometry;
    std::vector<double> columns(static_cast<std::size_t>(g.width));
    BuildColumnTable(g, columns);
    const Vec3 sun = SunDirectionInView(drawn.frame.sun.latitude, drawn.frame.sun.longitude, drawn.frame.rotation);
    // Classing every pixel as water means only the water level is compared.
    std::vector<std::uint8_t> classes(columns.size(), kPixelWater);
    std::vector<PixelLevels> levels(columns.size());
    for (int row = 1; row < g.height - 1; ++row) {
        ShadeGlobeRow(row, g, columns, sun, shade, classes, levels);
        // y is the row's height above the centre in radius units, so x squared plus y squared
        // below 0.99 keeps to pixels just inside the rim.
        const double y = (g.cy - row) / g.scale;
        for (std::size_t i = 0; i < levels.size(); ++i) {
            if (columns[i] * columns[i] + y * y < 0.99) {
                EXPECT_GE(levels[i].water, shade.terminator) << row << " " << i;
            }
        }
    }
}

// The level at each pixel against the sun's altitude there, computed independently from the
// latitude and longitude under the pixel.
TEST(Shading, WithoutShadingEachClassHasItsFixedLevel) {
    // FlatLevels writes land as 200 in the land row and water as 255 in the water row. Each class
    // gets 0 in the other row, and off-Earth pixels get 0 in both. Both rows start at 9 so that
    // each written zero can be seen.
    const std::uint8_t classes[] = {kPixelOffEarth, kPixelLand, kPixelWater, kPixelLand, kPixelOffEarth};
    std::vector<std::uint8_t> land(std::size(classes), 9);
    std::vector<std::uint8_t> water(std::size(classes), 9);
    FlatLevels(classes, LevelRow{land, water});
    EXPECT_EQ(land, (std::vector<std::uint8_t>{0, 200, 0, 200, 0}));
    EXPECT_EQ(water, (std::vector<std::uint8_t>{0, 0, 255, 0, 0}));

    // A class value outside the known ones raises CZonescapeException number 21; reaching FAIL
    // means nothing was raised.
    const std::uint8_t broken[] = {kPixelLand, 3, kPixelWater};
    try {
        FlatLevels(broken, LevelRow{land, water});
        FAIL() << "no error raised";
    } catch (const CZonescapeException& e) {
        EXPECT_EQ(e.Number(), 21);
    }
}

// For both projections, shades every third row and column and compares each land level with the
// sun's altitude computed separately. Pixels more than half a degree above the horizon must be at
// or above the terminator level. Those more than half a degree below must be exactly the night
// level.
TEST(Shading, TheTerminatorIsWhereTheSunsAltitudeIsZero) {
    SettingsRecord settings = NoLines();
    const ShadeLevels shade = MakeShadeLevels(RenderOptionsFrom(settings));
    // sunEarth is the sun's unit vector in Earth coordinates, while the shaded rows use the sun
    // rotated into view coordinates.
    const SubSolarPoint sunAt{-23.0, 10.0};
    const Vec3 sunEarth = UnitVectorFromLatLong(sunAt.latitude * kDegreesToRadians, sunAt.longitude * kDegreesToRadians);
    for (const bool globe : {true, false}) {
        const RasterGeometry g = globe ? MakeRasterGeometry(201, 201, 100.0) : MakeRasterGeometry(400, 200, 45.47);
        const ViewRotation r = MakeViewRotation(35.0, 60.0);
        const Vec3 sun = SunDirectionInView(sunAt.latitude, sunAt.longitude, r);
        std::vector<double> columns(static_cast<std::size_t>(g.width));
        BuildColumnTable(g, columns);
        std::vector<std::uint8_t> classes(columns.size(), kPixelLand);
        std::vector<std::uint8_t> land(columns.size());
        std::vector<std::uint8_t> water(columns.size());
        std::vector<double> cosines(columns.size());
        int day = 0;
        int night = 0;
        for (int row = 5; row < g.height - 5; row += 3) {
            // As the frame shades a row.
            if (globe) {
                ShadeGlobeRow(row, g, columns, sun, shade, classes, LevelRow{land, water});
            } else {
                // MercatorCosines takes a list of rows, one output pointer per row and a column
                // range. One row is therefore passed as one-element arrays covering columns 0 to
                // the width. MercatorLevels then turns those cosines into land and water levels.
                const int rows[] = {row};
                double* const out[] = {cosines.data()};
                MercatorCosines(rows, g, sun, 0, g.width, out);
                MercatorLevels(cosines, shade, classes, LevelRow{land, water});
            }
            for (int x = 0; x < g.width; x += 3) {
                Vec3 view;
                if (globe) {
                    // Globe pixels map back to the visible hemisphere: vx and vy are in radius
                    // units and z comes from the unit sphere. Pixels with vx squared plus vy
                    // squared of 0.98 or more, near the rim, are skipped.
                    const double vx = (x - g.cx) / g.scale;
                    const double vy = (g.cy - row) / g.scale;
                    if (vx * vx + vy * vy >= 0.98) {
                        continue;
                    }
                    view = {vx, vy, std::sqrt(1.0 - vx * vx - vy * vy)};
                } else {
                    // For Mercator, the column gives the longitude offset u in radians. The
                    // hyperbolic tangent of the row's height gives the sine of the latitude,
                    // undoing the Mercator y.
                    const double u = (x - g.cx) / g.scale;
                    const double s = std::tanh((g.cy - row) / g.scale);
                    view = {std::sqrt(1 - s * s) * std::sin(u), s, std::sqrt(1 - s * s) * std::cos(u)};
                }
                // Rotating back to Earth coordinates and taking the arcsine of the dot product
                // with sunEarth gives the sun's altitude there in degrees.
                const Vec3 earth = RotateFromView(view, r);
                const double altitude = std::asin(earth.x * sunEarth.x + earth.y * sunEarth.y + earth.z * sunEarth.z) /
                                        kDegreesToRadians;
                const int level = land[static_cast<std::size_t>(x)];
                // The band within half a degree of the horizon is not checked.
                if (altitude > 0.5) {
                    EXPECT_GE(level, shade.terminator) << globe << " " << x << "," << row;
                    ++day;
                } else if (altitude < -0.5) {
                    EXPECT_EQ(level, shade.night) << globe << " " << x << "," << row;
                    ++night;
                }
            }
        }
        // More than 100 checked pixels on each side make sure the view really shows both day and
        // night.
        EXPECT_GT(day, 100);
        EXPECT_GT(night, 100);
    }
}

TEST(Shading, TheShadePercentagesGiveTheNightTerminatorAndDayLevels) {
    // A default-constructed SettingsRecord is used here, not Defaults(), with only the two
    // percentages set.
    SettingsRecord settings;
    settings.DayShadePercentage = 85;
    settings.NightShadePercentage = 15;
    const ShadeLevels defaults = MakeShadeLevels(RenderOptionsFrom(settings));
    // With 85 and 15 per cent, night is level 38, the terminator 40, and the day range about
    // 177.59 above it.
    EXPECT_EQ(defaults.night, 38);
    EXPECT_EQ(defaults.terminator, 40);
    EXPECT_NEAR(defaults.dayRange, 177.5915, 1e-9);
    settings.DayShadePercentage = 100;
    settings.NightShadePercentage = 0;
    const ShadeLevels full = MakeShadeLevels(RenderOptionsFrom(settings));
    // With 100 and 0 per cent, the terminator plus the day range truncates to 255.
    EXPECT_EQ(static_cast<int>(full.dayRange + full.terminator), 255) << "the sub-solar point";
}

// Every view centre (past the poles included, on the horizon and the back meridian of the map's
// points), sizes from the smallest up and both projections: the frame is always drawn.
TEST(Frame, EveryViewSizeAndProjectionDrawsWithTheBuiltInMap) {
    // Latitudes beyond the poles, values just inside and past 90, negative zero and longitudes
    // past 180 are all crossed with three magnifications and both projections. Each combination
    // must draw without throwing.
    const double latitudes[] = {-180, -135, -90, -89.999, -45, 0, 23.4, 45, 90, 90.001, 135, 180};
    const double longitudes[] = {-180, -90, -0.0, 0, 33.3, 90, 179.999, 180, 270};
    for (const int projection : {1, 0}) {
        for (const double magnification : {0.1, 3.0, 25.0}) {
            for (const double latitude : latitudes) {
                for (const double longitude : longitudes) {
                    SettingsRecord settings = SettingsRecord::Defaults();
                    settings.Projection = static_cast<Projection>(projection);
                    settings.ViewFrom = ViewFrom::FixedPosition;
                    settings.Latitude = latitude;
                    settings.Longitude = longitude;
                    settings.Magnification = magnification;
                    settings.DisplayEarthShadow = 1;
                    // Shading is on only at magnification 25, so the larger globes are the shaded
                    // ones.
                    settings.UseShading = magnification < 10 ? 0 : 1;
                    const FrameLayout layout = Layout(settings, 400, LabelFontMetrics{6, 13});
                    OwnedRaster raster(layout.width, layout.height);
                    EXPECT_NO_THROW(DrawFrame(FrameRequest{RenderOptionsFrom(settings), layout, kDecemberNoon}, raster.get()))
                        << projection << " " << magnification << " " << latitude << "," << longitude;
                }
            }
        }
    }
}

TEST(Frame, ViewsPuttingMapPointsExactlyOnTheHorizonOrTheBackMeridianDraw) {
    // Each stored point of a ring, put exactly on the horizon or the back meridian by the view.
    int views = 0;
    for (const MapPolygon& polygon : MapPolygonTable()) {
        // About three points per ring are sampled, stepping by a third of the ring's point count,
        // or by 1 for short rings.
        for (std::int32_t i = 0; i < polygon.pointCount; i += std::max(1, polygon.pointCount / 3)) {
            const LatLong point = LatLongFromUnitVector(DecodeMapPoint(polygon.points[i]));
            const double lat = point.latitude / kDegreesToRadians;
            const double lon = point.longitude / kDegreesToRadians;
            for (const int projection : {1, 0}) {
                SettingsRecord settings = SettingsRecord::Defaults();
                settings.Projection = static_cast<Projection>(projection);
                settings.ViewFrom = ViewFrom::FixedPosition;
                settings.Magnification = 10;
                // For the globe, a centre 90 degrees south of the point at its longitude puts the
                // point on the horizon. For Mercator, centring on the point's antipode puts the
                // point on the back meridian.
                settings.Latitude = projection != 0 ? lat - 90.0 : -lat;
                settings.Longitude = projection != 0 ? lon : WrapDegrees180(lon + 180.0);
                const FrameLayout layout = Layout(settings, 400);
                OwnedRaster raster(layout.width, layout.height);
                EXPECT_NO_THROW(DrawFrame(FrameRequest{RenderOptionsFrom(settings), layout, kDecemberNoon}, raster.get()))
                    << projection << " " << settings.Latitude << "," << settings.Longitude;
                ++views;
            }
        }
        // Stops once more than 600 views have been drawn, checked only after each whole ring.
        if (views > 600) {
            break;
        }
    }
}

}  // namespace
}  // namespace zs
