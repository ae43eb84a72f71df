// Per-frame geometry costs: the sun position (once per frame), turning and projecting the points
// of the map (tens of thousands per frame) and finding the place under every pixel of a globe.
#include <benchmark/benchmark.h>

#include <vector>

#include "geo/angles.h"
#include "geo/projection.h"
#include "geo/sun.h"
#include "geo/view_rotation.h"

namespace {

// Each iteration moves the time a minute on, so no two calls ask for the same moment.
void BM_SunPosition(benchmark::State& state) {
    zs::UtcSeconds t = 1765000000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(zs::SunPosition(t));
        t += 60;
    }
}
BENCHMARK(BM_SunPosition);

// One unit vector per whole degree: latitudes -89 to 89 (179 rows, poles left out) by longitudes
// -180 to 179 (360 columns), 64,440 points in all.
std::vector<zs::Vec3> GridPoints() {
    std::vector<zs::Vec3> points;
    for (int lat = -89; lat <= 89; ++lat) {
        for (int lon = -180; lon < 180; ++lon) {
            points.push_back(zs::UnitVectorFromLatLong(lat * zs::kDegreesToRadians,
                                                       lon * zs::kDegreesToRadians));
        }
    }
    return points;
}

void BM_RotateAndProjectOrthographic(benchmark::State& state) {
    const std::vector<zs::Vec3> points = GridPoints();
    const zs::ViewRotation r = zs::MakeViewRotation(35.0, 139.0);
    const zs::RasterGeometry g = zs::MakeRasterGeometry(512, 512, 250.0);
    for (auto _ : state) {
        for (const zs::Vec3& p : points) {
            const zs::Vec3 v = zs::RotateToView(p, r);
            // Only points on the near side of the view are projected, as when drawing a globe.
            if (zs::IsVisible(v)) {
                benchmark::DoNotOptimize(zs::ProjectOrthographic(v, g));
            }
        }
    }
    // Items count every grid point, hidden ones too, so items per second measures the rotations
    // rather than the projections.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(points.size()));
}
BENCHMARK(BM_RotateAndProjectOrthographic);

void BM_RotateAndProjectMercator(benchmark::State& state) {
    const std::vector<zs::Vec3> points = GridPoints();
    const zs::ViewRotation r = zs::MakeViewRotation(0.0, 139.0);
    const zs::RasterGeometry g = zs::MakeRasterGeometry(800, 600, 127.0);
    for (auto _ : state) {
        for (const zs::Vec3& p : points) {
            // Mercator shows the whole Earth, so every point is projected with no visibility test.
            benchmark::DoNotOptimize(zs::ProjectMercator(zs::RotateToView(p, r), g));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(points.size()));
}
BENCHMARK(BM_RotateAndProjectMercator);

void BM_ScreenToLatLongWholeGlobe(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    // A radius of half the side makes the globe fill the square raster.
    const zs::RasterGeometry g = zs::MakeRasterGeometry(size, size, size * 0.5);
    const zs::ViewRotation r = zs::MakeViewRotation(-20.0, 30.0);
    for (auto _ : state) {
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                // Each pixel is sampled at its centre, half a pixel in from its corner.
                benchmark::DoNotOptimize(zs::ScreenToLatLong(x + 0.5, y + 0.5, g, r));
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * size * size);
}
// Sides of 256 and 1024 give 65,536 and 1,048,576 lookups per iteration.
BENCHMARK(BM_ScreenToLatLongWholeGlobe)->Arg(256)->Arg(1024);

}  // namespace
