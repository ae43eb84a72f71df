// The cost of one frame, whole and by stage, for the globe and the Mercator map at the sizes a
// user meets (D = the globe's diameter or the map's height). Every line layer is on, shading too.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "geo/pixel_levels.h"
#include "geo/projection.h"
#include "render/colour_tables.h"
#include "render/dither.h"
#include "render/frame.h"
#include "render/label_placement.h"
#include "render/land_scan.h"
#include "render/polylines.h"
#include "render/presentation.h"
#include "render/shading.h"
#include "render/stage_times.h"
#include "render/worker_pool.h"
#include "scene/scene_builder.h"

namespace {

constexpr zs::UtcSeconds kTime = 1797336000;  // 2026-12-15T12:00:00Z

struct Scene {
    zs::SettingsRecord settings;
    zs::RenderOptions options;
    zs::FrameLayout layout;
    std::vector<std::uint8_t> pixels;
    zs::Raster8 raster;

    Scene(bool globe, int d) : settings(zs::SettingsRecord::Defaults()) {
        settings.Projection = globe ? zs::Projection::Globe : zs::Projection::Mercator;
        settings.ViewFrom = zs::ViewFrom::FixedPosition;
        settings.Latitude = 35.0;
        settings.Longitude = 139.0;
        settings.Magnification = 100.0;
        settings.UseShading = 1;
        settings.DisplayDateLine = settings.DisplayGreenwichMeridian = settings.DisplayEquator = 1;
        settings.DisplayTimeZonesLand = settings.DisplayTimeZonesSea = 1;
        options = zs::RenderOptionsFrom(settings);
        layout = *zs::ComputeFrameLayout(options, d, d, zs::LabelFontMetrics{6, 13});
        pixels.resize(static_cast<std::size_t>(zs::Raster8::StrideFor(layout.width)) *
                      static_cast<std::size_t>(layout.height));
        raster = zs::Raster8{layout.width, layout.height, zs::Raster8::StrideFor(layout.width), pixels.data()};
    }
    zs::RasterGeometry Geometry() const {
        return zs::MakeRasterGeometry(layout.width, layout.height, layout.radius);
    }
    zs::ViewRotation Rotation() const { return zs::MakeViewRotation(settings.Latitude, settings.Longitude); }
};

void SetPixels(benchmark::State& state, const Scene& scene) {
    state.counters["pixels"] = static_cast<double>(scene.layout.width) * scene.layout.height;
}

void BM_Frame(benchmark::State& state) {
    Scene scene(state.range(0) != 0, static_cast<int>(state.range(1)));
    for (auto _ : state) {
        const zs::Frame frame = zs::DrawFrame(zs::FrameRequest{scene.options, scene.layout, kTime}, scene.raster);
        benchmark::DoNotOptimize(frame.finalPalette.data());
    }
    SetPixels(state, scene);
}

// The whole frame on one thread and on a pool of them; wall time, since the workers' processor
// time is not the caller's.
void BM_FrameThreads(benchmark::State& state) {
    Scene scene(state.range(0) != 0, static_cast<int>(state.range(1)));
    zs::WorkerPool pool(static_cast<int>(state.range(2)));
    zs::FrameRequest request{scene.options, scene.layout, kTime};
    request.workers = &pool;
    zs::StageTimes times;
    request.stageTimes = &times;
    for (auto _ : state) {
        const zs::Frame frame = zs::DrawFrame(request, scene.raster);
        benchmark::DoNotOptimize(frame.finalPalette.data());
    }
    SetPixels(state, scene);
    // The caller's share of each stage, per frame: what a second thread has not taken off it.
    for (const auto& [stage, milliseconds] : times.Entries()) {
        state.counters[std::string(stage) + "_ms"] = milliseconds / static_cast<double>(state.iterations());
    }
}

void BM_LandPass(benchmark::State& state) {
    const Scene scene(state.range(0) != 0, static_cast<int>(state.range(1)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            zs::LandPass(scene.layout.globe, scene.Geometry(), scene.Rotation(), zs::MapPolygonTable()).data());
    }
}

// What shading needs: the frame's spans, levels, sun direction and column table.
struct ShadingInputs {
    zs::RasterGeometry g;
    std::vector<zs::LandSpan> spans;
    zs::ShadeLevels shade;
    zs::Vec3 sun;
    std::vector<double> columns;

    explicit ShadingInputs(const Scene& scene)
        : g(scene.Geometry()),
          spans(zs::LandPass(scene.layout.globe, g, scene.Rotation(), zs::MapPolygonTable())),
          shade(zs::MakeShadeLevels(scene.options)),
          columns(static_cast<std::size_t>(g.width)) {
        const zs::SubSolarPoint point = zs::SunPosition(kTime);
        sun = zs::SunDirectionInView(point.latitude, point.longitude, scene.Rotation());
        zs::BuildColumnTable(g, columns);
    }
};

// Land and water levels of every row, as the frame makes them: a few rows at a time on the map.
class ShadedRows {
public:
    static constexpr int kBlock = 4;

    explicit ShadedRows(const ShadingInputs& inputs)
        : inputs_(inputs),
          width_(static_cast<std::size_t>(inputs.g.width)),
          classes_(kBlock, std::vector<std::uint8_t>(width_)),
          cosines_(kBlock, std::vector<double>(width_)),
          land_(static_cast<std::size_t>(inputs.g.height), std::vector<std::uint8_t>(width_)),
          water_(land_) {}

    void Shade(bool globe) {
        zs::RowClassifier classifier(inputs_.spans);
        const int height = inputs_.g.height;
        for (int block = 0; block < height; block += kBlock) {
            const int rows = std::min(kBlock, height - block);
            int rowNumbers[kBlock];
            double* out[kBlock];
            for (int k = 0; k < rows; ++k) {
                classifier.Classify(block + k, classes_[static_cast<std::size_t>(k)]);
                rowNumbers[k] = block + k;
                out[k] = cosines_[static_cast<std::size_t>(k)].data();
            }
            if (!globe) {
                zs::MercatorCosines(std::span(rowNumbers, static_cast<std::size_t>(rows)), inputs_.g, inputs_.sun, 0,
                                    inputs_.g.width, std::span(out, static_cast<std::size_t>(rows)));
            }
            for (int k = 0; k < rows; ++k) {
                const auto row = static_cast<std::size_t>(block + k);
                const zs::LevelRow levels{land_[row], water_[row]};
                const auto& classes = classes_[static_cast<std::size_t>(k)];
                if (globe) {
                    zs::ShadeGlobeRow(block + k, inputs_.g, inputs_.columns, inputs_.sun, inputs_.shade, classes, levels);
                } else {
                    zs::MercatorLevels(cosines_[static_cast<std::size_t>(k)], inputs_.shade, classes, levels);
                }
            }
        }
    }
    const std::uint8_t* Land(int row) const { return land_[static_cast<std::size_t>(row)].data(); }
    const std::uint8_t* Water(int row) const { return water_[static_cast<std::size_t>(row)].data(); }

private:
    const ShadingInputs& inputs_;
    std::size_t width_;
    std::vector<std::vector<std::uint8_t>> classes_;
    std::vector<std::vector<double>> cosines_;
    std::vector<std::vector<std::uint8_t>> land_;
    std::vector<std::vector<std::uint8_t>> water_;
};

// Classifying every row from the spans and computing its levels.
void BM_Shading(benchmark::State& state) {
    const Scene scene(state.range(0) != 0, static_cast<int>(state.range(1)));
    const ShadingInputs inputs(scene);
    ShadedRows rows(inputs);
    for (auto _ : state) {
        rows.Shade(scene.layout.globe);
        benchmark::DoNotOptimize(rows.Land(0));
    }
}

// Error diffusion of a frame's worth of shaded rows.
void BM_Dithering(benchmark::State& state) {
    Scene scene(state.range(0) != 0, static_cast<int>(state.range(1)));
    const ShadingInputs inputs(scene);
    ShadedRows rows(inputs);
    rows.Shade(scene.layout.globe);
    const zs::RampTables tables = zs::MakeRampTables();
    const int last = inputs.g.width - 1;
    for (auto _ : state) {
        zs::ErrorDiffusion diffusion(inputs.g.width, tables);
        for (int row = 0; row < inputs.g.height; ++row) {
            diffusion.DitherRow(rows.Land(row), rows.Water(row), scene.raster.Row(row), 0, last);
        }
        benchmark::DoNotOptimize(scene.pixels.data());
    }
}

void BM_Lines(benchmark::State& state) {
    Scene scene(state.range(0) != 0, static_cast<int>(state.range(1)));
    const zs::RasterGeometry g = scene.Geometry();
    const zs::LineCanvas canvas{scene.raster, g, scene.Rotation(), zs::MakeMercatorBorders(g)};
    for (auto _ : state) {
        zs::DrawLinesBeforeShading(scene.options, scene.layout.globe, canvas);
        zs::DrawLinesAfterShading(scene.options, scene.layout.globe, canvas);
        benchmark::DoNotOptimize(scene.pixels.data());
    }
}

// {globe (1) or Mercator (0), D}
// 600 labels of 8 to 17 characters (6 pixels each, 13 high) on markers spread evenly over the
// Earth's visible half, drawn as a globe or a map of height D; with a previous placement as while
// the user turns the globe.
std::vector<zs::LabelRequest> SpreadLabels(const Scene& scene, int count) {
    const zs::RasterGeometry g = scene.Geometry();
    const bool globe = scene.settings.IsGlobe();
    std::vector<zs::LabelRequest> labels;
    for (int i = 0; i < count; ++i) {
        // A Fibonacci spiral: evenly spread over the globe's visible half, or over the map's
        // latitudes up to 80 degrees.
        const double t = (i + 0.5) / count;
        const double turn = i * std::numbers::pi * (3.0 - std::sqrt(5.0));
        double px = 0;
        double py = 0;
        if (globe) {
            const double r = std::sqrt(1.0 - (1.0 - t) * (1.0 - t));
            px = g.cx + r * std::cos(turn) * g.scale;
            py = g.cy - r * std::sin(turn) * g.scale;
        } else {
            px = g.cx + (std::fmod(turn, 2 * std::numbers::pi) - std::numbers::pi) * g.scale;
            py = g.cy - zs::MercatorY(0.98 * (2 * t - 1)) * g.scale;
        }
        const int length = 8 + i % 10;
        labels.push_back({i, static_cast<int>(px), static_cast<int>(py), 6 * length, 13});
    }
    return labels;
}

void BM_LabelPlacement(benchmark::State& state) {
    Scene scene(state.range(0) != 0, static_cast<int>(state.range(1)));
    const std::vector<zs::LabelRequest> labels = SpreadLabels(scene, 600);
    const zs::PixelRect bounds =
        state.range(0) != 0 ? zs::PixelRect{0, 0, scene.layout.width, scene.layout.height}
                            : zs::PixelRect{scene.layout.SourceX(), 0,
                                            scene.layout.SourceX() + scene.layout.PictureRect().Width(),
                                            scene.layout.height};
    const zs::LabelRoom room{bounds, 6, 4, 1, {}};
    const zs::LabelPlacement previous = state.range(2) != 0 ? zs::PlaceLabels(labels, room) : zs::LabelPlacement{};
    std::size_t placed = 0;
    for (auto _ : state) {
        const zs::LabelPlacement placement = zs::PlaceLabels(labels, room, previous);
        placed = placement.size();
        benchmark::DoNotOptimize(placement.data());
    }
    state.counters["placed"] = static_cast<double>(placed);
}

// The true-colour picture of a drawn frame: the palette into BGRA and, on the globe, the rim's
// coverage as alpha. One thread; it is one pass over the pixels after the frame.
void BM_Presentation(benchmark::State& state) {
    Scene scene(state.range(0) != 0, static_cast<int>(state.range(1)));
    const zs::Frame frame = zs::DrawFrame(zs::FrameRequest{scene.options, scene.layout, kTime}, scene.raster);
    const std::optional<zs::Disc> disc =
        scene.settings.Projection == zs::Projection::Globe ? std::optional(zs::DiscOf(scene.Geometry())) : std::nullopt;
    zs::BgraImage image;
    for (auto _ : state) {
        zs::PresentFrame(scene.raster, frame.finalPalette, disc, image);
        benchmark::DoNotOptimize(image.pixels.data());
    }
    SetPixels(state, scene);
}

void Sizes(benchmark::internal::Benchmark* b) {
    b->ArgNames({"globe", "D"});
    for (const int d : {768, 1080, 2160}) {
        b->Args({1, d});
    }
    for (const int d : {768, 1080}) {
        b->Args({0, d});
    }
    b->Unit(benchmark::kMillisecond);
}

// {globe (1) or Mercator (0), D, threads}: one thread up to every core (at most eight), at a
// full-HD and a 4K screen.
void ThreadSizes(benchmark::internal::Benchmark* b) {
    b->ArgNames({"globe", "D", "threads"});
    const int all = zs::WorkerPool::ThreadsForThisMachine();
    for (const int globe : {1, 0}) {
        for (const int d : {1080, 2160}) {
            for (int threads = 1; threads <= all; ++threads) {
                b->Args({globe, d, threads});
            }
        }
    }
    b->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(BM_Frame)->Apply(Sizes);
BENCHMARK(BM_FrameThreads)->Apply(ThreadSizes);
BENCHMARK(BM_LandPass)->Apply(Sizes);
BENCHMARK(BM_Shading)->Apply(Sizes);
BENCHMARK(BM_Dithering)->Apply(Sizes);
BENCHMARK(BM_Lines)->Apply(Sizes);
// Target: under 3 ms at D = 1080 on one thread (about 1.9 ms on the globe when written).
BENCHMARK(BM_Presentation)->Apply(Sizes);
// Target: under 1 ms for 600 labels at D = 1080, both projections, with and without a previous frame.
BENCHMARK(BM_LabelPlacement)->ArgsProduct({{1, 0}, {1080}, {0, 1}})->Unit(benchmark::kMicrosecond);

}  // namespace
