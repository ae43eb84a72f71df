// The zones' histories: loading ZoneHistory.dat and PlaceZones.dat at start (every zone file of
// the release parsed), and one place's offset at a moment, as each label asks for it per frame.
#include <benchmark/benchmark.h>

#include "clock/civil_time.h"
#include "places/place_clocks.h"
#include "timezones/zone_histories.h"

namespace {

void BM_LoadZoneHistories(benchmark::State& state) {
    for (auto _ : state) {
        auto load = zs::LoadZoneHistories(ZS_DATA_DIR);
        benchmark::DoNotOptimize(load);
    }
}
BENCHMARK(BM_LoadZoneHistories)->Unit(benchmark::kMillisecond);

// Everything a start loads besides TimeZone.dat: the histories, the places' zones, Location.dat.
void BM_LoadZoneSources(benchmark::State& state) {
    for (auto _ : state) {
        auto sources = zs::LoadZoneSources(ZS_DATA_DIR);
        benchmark::DoNotOptimize(sources);
    }
}
BENCHMARK(BM_LoadZoneSources)->Unit(benchmark::kMillisecond);

// Moments a day and a few minutes apart, in the present (the footer's rule) and in the past.
void BM_StateAt(benchmark::State& state) {
    const auto load = zs::LoadZoneHistories(ZS_DATA_DIR);
    const zs::ZoneHistory* zone = load.histories->Find(state.range(0) == 0 ? "Europe/London" : "America/Havana");
    zs::UtcSeconds t = state.range(1) == 0 ? zs::SecondsFromCivil({2045, 1, 1, 0, 0, 0})
                                           : zs::SecondsFromCivil({1990, 1, 1, 0, 0, 0});
    for (auto _ : state) {
        benchmark::DoNotOptimize(zone->StateAt(t));
        t += 86400 + 317;
    }
}
BENCHMARK(BM_StateAt)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kNanosecond);

}  // namespace
