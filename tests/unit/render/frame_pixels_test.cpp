// Whole frames of the built-in map, pinned by a hash of their pixels and colour table. The
// shading and dithering stages are tuned for speed; any change to what they draw, even one pixel
// or one rounding, shows up here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>
#include <string>

#include "render/frame.h"
#include "render/frame_layout.h"
#include "render/worker_pool.h"
#include "render_fixture.h"
#include "scene/scene_builder.h"

namespace zs {
namespace {

using test::OwnedRaster;

constexpr UtcSeconds kDecemberNoon = 1797336000;    // 2026-12-15T12:00:00Z
constexpr UtcSeconds kJuneEvening = 1813345200;     // 2027-06-18T19:00:00Z

// FNV-1a, 64 bits: the visible bytes of every row, top down, then the final colour table.
std::uint64_t PixelHash(const Raster8& raster, const Palette& palette) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    const auto add = [&hash](std::uint8_t byte) {
        hash ^= byte;
        hash *= 0x100000001b3ULL;
    };
    for (int row = 0; row < raster.height; ++row) {
        const std::uint8_t* pixels = raster.Row(row);
        for (int x = 0; x < raster.width; ++x) {
            add(pixels[x]);
        }
    }
    for (const Rgb& colour : palette) {
        add(colour.red);
        add(colour.green);
        add(colour.blue);
    }
    return hash;
}

struct FrameCase {
    const char* name;
    int projection;
    int screen;
    double magnification;
    int viewFrom;  // 1: from the sun, 0: from latitude, longitude
    double latitude;
    double longitude;
    int useShading;
    double dayPercent;
    double nightPercent;
    int defaultColours;
    UtcSeconds time;
    std::uint64_t hash;
};

// Odd and even sizes, both scan directions at the edges of the Earth, the poles, the back
// meridian, flat colours, no night light and the user's colours.
const FrameCase kCases[] = {
    {"globe_480_tokyo", 1, 480, 100, 0, 35, 139, 1, 85, 15, 1, kDecemberNoon, 0x35380daabe61433e},
    {"globe_256_from_sun", 1, 333, 77, 1, 0, 0, 1, 85, 15, 1, kJuneEvening, 0x37de8834dd180752},
    {"globe_301_flat", 1, 301, 100, 0, -60, -170, 0, 85, 15, 1, kDecemberNoon, 0x64fa86e3b318b035},
    {"globe_200_pole_no_night", 1, 200, 100, 0, 89.9, 10, 1, 100, 0, 1, kJuneEvening, 0x573e75edc8fab309},
    {"globe_1080", 1, 1080, 100, 0, 35, 139, 1, 85, 15, 1, kDecemberNoon, 0xda59868f97808e24},
    {"globe_151_user_colours", 1, 151, 100, 0, 10, -75, 1, 60, 30, 0, kDecemberNoon, 0x41aa29314a62bcdf},
    {"mercator_480_tokyo", 0, 480, 100, 0, 35, 139, 1, 85, 15, 1, kDecemberNoon, 0xba103e18d3378252},
    {"mercator_203_from_sun_no_night", 0, 333, 61, 1, 0, 0, 1, 85, 0, 1, kJuneEvening, 0x2c24c898309f0f1a},
    {"mercator_150_flat_back_meridian", 0, 150, 100, 0, -45, 179.5, 0, 85, 15, 1, kDecemberNoon, 0x6b5b773a12ef75d8},
    {"mercator_720", 0, 720, 100, 0, -20, 30, 1, 85, 15, 1, kJuneEvening, 0xe9da1fd8a88e62d6},
    {"mercator_121_user_colours", 0, 121, 100, 0, 50, 0, 1, 70, 20, 0, kDecemberNoon, 0xe71667ce58859533},
};

SettingsRecord CaseSettings(const FrameCase& c) {
    SettingsRecord settings = SettingsRecord::Defaults();
    settings.Projection = static_cast<Projection>(c.projection);
    settings.Magnification = c.magnification;
    settings.ViewFrom = static_cast<ViewFrom>(c.viewFrom);
    settings.Latitude = c.latitude;
    settings.Longitude = c.longitude;
    settings.UseShading = c.useShading;
    settings.DayShadePercentage = c.dayPercent;
    settings.NightShadePercentage = c.nightPercent;
    settings.UseDefaultColours = c.defaultColours;
    settings.LandColour = MakeColour(200, 160, 90);
    settings.WaterColour = MakeColour(40, 90, 220);
    settings.DisplayDateLine = settings.DisplayGreenwichMeridian = settings.DisplayEquator = 1;
    settings.DisplayTimeZonesLand = settings.DisplayTimeZonesSea = 1;
    settings.DisplayEarthShadow = 1;
    return settings;
}

// The hash of the case's frame drawn on screen x screen pixels, on the workers when given.
std::uint64_t CaseHash(const FrameCase& c, int screen, WorkerPool* workers) {
    const SettingsRecord settings = CaseSettings(c);
    const auto layout = ComputeFrameLayout(RenderOptionsFrom(settings), screen, screen, LabelFontMetrics{6, 13});
    EXPECT_TRUE(layout) << c.name;
    if (!layout) {
        return 0;
    }
    OwnedRaster raster(layout->width, layout->height);
    FrameRequest request{RenderOptionsFrom(settings), *layout, c.time};
    request.workers = workers;
    const Frame frame = DrawFrame(request, raster.get());
    return PixelHash(raster.get(), frame.finalPalette);
}

// The same pixels with any number of threads: the rows dithered on many threads are corrected in
// one thread's order.
constexpr int kThreadCounts[] = {1, 2, 3, 5, 8};

TEST(FramePixels, BuiltInMapFramesKeepTheirExactPixels) {
    for (const int threads : kThreadCounts) {
        WorkerPool pool(threads);
        for (const FrameCase& c : kCases) {
            const std::uint64_t hash = CaseHash(c, c.screen, &pool);
            EXPECT_EQ(hash, c.hash) << c.name << " with " << threads << " threads: 0x" << std::hex << hash;
        }
    }
}

// Larger screens, as a high-DPI monitor gives, where every thread has many chunks of rows to
// shade and dither: any number of threads draws what one does.
TEST(FramePixels, LargeFramesAreTheSameWithAnyNumberOfThreads) {
    std::vector<std::unique_ptr<WorkerPool>> pools;
    for (const int threads : kThreadCounts) {
        if (threads > 1) {
            pools.push_back(std::make_unique<WorkerPool>(threads));
        }
    }
    for (const std::size_t index : {std::size_t{1}, std::size_t{6}}) {
        const FrameCase& c = kCases[index];
        for (const int screen : {1440, 2160}) {
            const std::uint64_t one = CaseHash(c, screen, nullptr);
            for (const auto& pool : pools) {
                EXPECT_EQ(CaseHash(c, screen, pool.get()), one)
                    << c.name << " at " << screen << " with " << pool->Threads() << " threads";
            }
        }
    }
}

// Glyphs as solid boxes: the frame's labels without any font's shapes.
class SolidGlyphs : public TextPainter {
public:
    std::optional<TextFontMetrics> Metrics() const override { return TextFontMetrics{6, 13, 3}; }
    TextExtent Measure(std::string_view text) const override { return {static_cast<int>(text.size()) * 6, 13}; }
    void Draw(const Raster8& raster, int left, int top, std::string_view text, std::uint8_t slot) const override {
        for (int row = std::max(top, 0); row < std::min(top + 13, raster.height); ++row) {
            for (int col = std::max(left, 0); col < std::min(left + Measure(text).width, raster.width); ++col) {
                raster.Row(row)[col] = slot;
            }
        }
    }
};

LocationRecord City(std::string_view name, double latitude, double longitude) {
    LocationRecord location;
    SetText(location.Name, name);
    location.Latitude = latitude;
    location.Longitude = longitude;
    location.Flags = kLocationShown;
    return location;
}

// Crowded cities: where the labels go, which are left out, and the moment sign kept clear.
TEST(FramePixels, LabelledFramesKeepTheirExactPixels) {
    const std::vector<LocationRecord> cities{
        City("Tokyo", 35.7, 139.7),    City("Yokohama", 35.4, 139.6), City("Seoul", 37.6, 127.0),
        City("Busan", 35.2, 129.1),    City("Osaka", 34.7, 135.5),    City("Beijing", 39.9, 116.4),
        City("Shanghai", 31.2, 121.5), City("Taipei", 25.0, 121.6),   City("Manila", 14.6, 121.0),
        City("Hong Kong", 22.3, 114.2), City("Sydney", -33.9, 151.2), City("Anchorage", 61.2, -149.9)};
    struct LabelledCase {
        const char* name;
        int projection;
        std::uint64_t hash;
    };
    const SolidGlyphs glyphs;
    for (const LabelledCase& c :
         {LabelledCase{"globe", 1, 0x6ef5e0f994dbfde2}, LabelledCase{"mercator", 0, 0x269b4fb93733bab9}}) {
        SettingsRecord settings = SettingsRecord::Defaults();
        settings.Projection = static_cast<Projection>(c.projection);
        settings.ViewFrom = ViewFrom::FixedPosition;
        settings.Latitude = 30;
        settings.Longitude = 130;
        settings.DisplayMarkers = settings.DisplayLocations = 1;
        settings.DisplayTime = 0;
        const auto layout = ComputeFrameLayout(RenderOptionsFrom(settings), 480, 480, LabelFontMetrics{6, 13});
        ASSERT_TRUE(layout) << c.name;
        OwnedRaster raster(layout->width, layout->height);
        const FrameScene scene = BuildScene(settings, cities, nullptr, kDecemberNoon);
        FrameRequest request = RequestFor(scene, *layout);
        request.labelPainter = &glyphs;
        request.momentSign = "Tue 15 Dec 2026 12:00 UTC (+3 h)";
        const Frame frame = DrawFrame(request, raster.get());
        EXPECT_EQ(PixelHash(raster.get(), frame.finalPalette), c.hash)
            << c.name << ": 0x" << std::hex << PixelHash(raster.get(), frame.finalPalette) << std::dec << ", "
            << frame.labels.size() << " labels";
    }
}

// Measuring a frame charges every stage once and changes none of its pixels.
TEST(FramePixels, MeasuredFramesAreTheSameAndNameEachStageOnce) {
    for (const int projection : {1, 0}) {
        SettingsRecord settings = SettingsRecord::Defaults();
        settings.Projection = static_cast<Projection>(projection);
        settings.ViewFrom = ViewFrom::FixedPosition;
        const auto layout = ComputeFrameLayout(RenderOptionsFrom(settings), 300, 300, LabelFontMetrics{6, 13});
        ASSERT_TRUE(layout);
        OwnedRaster plain(layout->width, layout->height);
        OwnedRaster measured(layout->width, layout->height);
        const Frame plainFrame = DrawFrame(FrameRequest{RenderOptionsFrom(settings), *layout, kDecemberNoon}, plain.get());
        StageTimes times;
        FrameRequest request{RenderOptionsFrom(settings), *layout, kDecemberNoon};
        request.stageTimes = &times;
        const Frame measuredFrame = DrawFrame(request, measured.get());
        EXPECT_EQ(PixelHash(measured.get(), measuredFrame.finalPalette), PixelHash(plain.get(), plainFrame.finalPalette));
        std::string names;
        for (const auto& [stage, milliseconds] : times.Entries()) {
            names += std::string(stage) + " ";
            EXPECT_GE(milliseconds, 0.0) << stage;
        }
        EXPECT_EQ(names, "land shading dithering lines labels colour_table ") << projection;
    }
}

}  // namespace
}  // namespace zs
