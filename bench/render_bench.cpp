// The cost of one frame, whole and by stage, for the globe and the Mercator map at the sizes a
// user meets (D = the globe's diameter or the map's height). Every line layer is on, shading too.
#include <benchmark/benchmark.h>

#include <vector>

#include "geo/pixel_levels.h"
#include "geo/projection.h"
#include "render/colour_tables.h"
#include "render/dither.h"
#include "render/frame.h"
#include "render/land_scan.h"
#include "render/polylines.h"
#include "render/shading.h"

namespace {

constexpr zs::UtcSeconds kTime = 1797336000;  // 2026-12-15T12:00:00Z

struct Scene {
    zs::SettingsRecord settings;
    zs::FrameLayout layout;
    std::vector<std::uint8_t> pixels;
    zs::Raster8 raster;

    Scene(bool globe, int d) : settings(zs::SettingsRecord::Defaults()) {
        settings.Projection = globe ? 1 : 0;
        settings.ViewFrom = 0;
        settings.Latitude = 35.0;
        settings.Longitude = 139.0;
        settings.Magnification = 100.0;
        settings.UseShading = 1;
        settings.DisplayDateLine = settings.DisplayGreenwichMeridian = settings.DisplayEquator = 1;
        settings.DisplayTimeZonesLand = settings.DisplayTimeZonesSea = 1;
        layout = *zs::ComputeFrameLayout(settings, d, d, zs::LabelFontMetrics{6, 13});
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
        const zs::Frame frame = zs::DrawFrame(zs::FrameRequest{scene.settings, scene.layout, kTime}, scene.raster);
        benchmark::DoNotOptimize(frame.finalPalette.data());
    }
    SetPixels(state, scene);
}

void BM_LandPass(benchmark::State& state) {
    const Scene scene(state.range(0) != 0, static_cast<int>(state.range(1)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            zs::LandPass(scene.layout.globe, scene.Geometry(), scene.Rotation(), zs::MapPolygonTable()).data());
    }
}

// What shading a row needs: the frame's spans, levels, sun direction and column table.
struct ShadingInputs {
    zs::RasterGeometry g;
    std::vector<zs::LandSpan> spans;
    zs::ShadeLevels shade;
    zs::Vec3 sun;
    std::vector<double> columns;

    explicit ShadingInputs(const Scene& scene)
        : g(scene.Geometry()),
          spans(zs::LandPass(scene.layout.globe, g, scene.Rotation(), zs::MapPolygonTable())),
          shade(zs::MakeShadeLevels(scene.settings)),
          columns(static_cast<std::size_t>(g.width)) {
        const zs::SubSolarPoint point = zs::SunPosition(kTime);
        sun = zs::SunDirectionInView(point.latitude, point.longitude, scene.Rotation());
        zs::BuildColumnTable(g, columns);
    }

    void ShadeRow(bool globe, int row, const std::vector<std::uint8_t>& classes,
                  std::vector<zs::PixelLevels>& levels) const {
        if (globe) {
            zs::ShadeGlobeRow(row, g, columns, sun, shade, classes, levels);
        } else {
            zs::ShadeMercatorRow(row, g, sun, shade, classes, levels);
        }
    }
};

// Classifying every row from the spans and computing its levels.
void BM_Shading(benchmark::State& state) {
    const Scene scene(state.range(0) != 0, static_cast<int>(state.range(1)));
    const ShadingInputs inputs(scene);
    std::vector<std::uint8_t> classes(inputs.columns.size());
    std::vector<zs::PixelLevels> levels(inputs.columns.size());
    for (auto _ : state) {
        zs::RowClassifier classifier(inputs.spans);
        for (int row = 0; row < inputs.g.height; ++row) {
            classifier.Classify(row, classes);
            inputs.ShadeRow(scene.layout.globe, row, classes, levels);
            benchmark::DoNotOptimize(levels.data());
        }
    }
}

// Error diffusion of a frame's worth of shaded rows.
void BM_Dithering(benchmark::State& state) {
    Scene scene(state.range(0) != 0, static_cast<int>(state.range(1)));
    const ShadingInputs inputs(scene);
    const zs::RasterGeometry& g = inputs.g;
    std::vector<std::uint8_t> classes(inputs.columns.size());
    std::vector<std::vector<zs::PixelLevels>> rows(static_cast<std::size_t>(g.height),
                                                   std::vector<zs::PixelLevels>(inputs.columns.size()));
    zs::RowClassifier classifier(inputs.spans);
    for (int row = 0; row < g.height; ++row) {
        classifier.Classify(row, classes);
        inputs.ShadeRow(scene.layout.globe, row, classes, rows[static_cast<std::size_t>(row)]);
    }
    const zs::RampTables tables = zs::MakeRampTables();
    for (auto _ : state) {
        zs::ErrorDiffusion diffusion(g.width, tables);
        for (int row = 0; row < g.height; ++row) {
            diffusion.DitherRow(rows[static_cast<std::size_t>(row)], scene.raster.Row(row));
        }
        benchmark::DoNotOptimize(scene.pixels.data());
    }
}

void BM_Lines(benchmark::State& state) {
    Scene scene(state.range(0) != 0, static_cast<int>(state.range(1)));
    const zs::RasterGeometry g = scene.Geometry();
    const zs::LineCanvas canvas{scene.raster, g, scene.Rotation(), zs::MakeMercatorBorders(g)};
    for (auto _ : state) {
        zs::DrawLinesBeforeShading(scene.settings, scene.layout.globe, canvas);
        zs::DrawLinesAfterShading(scene.settings, scene.layout.globe, canvas);
        benchmark::DoNotOptimize(scene.pixels.data());
    }
}

// {globe (1) or Mercator (0), D}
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

BENCHMARK(BM_Frame)->Apply(Sizes);
BENCHMARK(BM_LandPass)->Apply(Sizes);
BENCHMARK(BM_Shading)->Apply(Sizes);
BENCHMARK(BM_Dithering)->Apply(Sizes);
BENCHMARK(BM_Lines)->Apply(Sizes);

}  // namespace
