// The finder: loading the gazetteer when it is first needed, and the search at each keystroke.
#include <benchmark/benchmark.h>

#include <string>

#include "places/gazetteer.h"
#include "places/place_search.h"
#include "places/zone_map.h"

namespace {

constexpr const char* kGazetteer = ZS_DATA_DIR "/Gazetteer.dat";

void BM_LoadGazetteer(benchmark::State& state) {
    for (auto _ : state) {
        auto load = zs::LoadGazetteerFile(kGazetteer);
        const zs::PlaceIndex index(load.gazetteer);
        benchmark::DoNotOptimize(index);
    }
}
BENCHMARK(BM_LoadGazetteer)->Unit(benchmark::kMillisecond);

// Each prefix of a name as it is typed, with the dialog's row limit.
void BM_SearchPerKeystroke(benchmark::State& state) {
    const auto load = zs::LoadGazetteerFile(kGazetteer);
    const zs::PlaceIndex index(load.gazetteer);
    const std::string typed = "Rio de Janeiro";
    std::size_t length = 2;
    for (auto _ : state) {
        benchmark::DoNotOptimize(index.Search(typed.substr(0, length), 50));
        length = length == typed.size() ? 2 : length + 1;
    }
}
BENCHMARK(BM_SearchPerKeystroke)->Unit(benchmark::kMicrosecond);

// Points spread over land and sea, the next one each time.
void BM_ZoneAt(benchmark::State& state) {
    double latitude = -80.0;
    double longitude = -180.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(zs::ZoneAt(latitude, longitude));
        latitude = latitude > 80.0 ? -80.0 : latitude + 0.731;
        longitude = longitude > 180.0 ? -180.0 : longitude + 1.379;
    }
}
BENCHMARK(BM_ZoneAt)->Unit(benchmark::kNanosecond);

}  // namespace
