// The finder: loading the gazetteer when it is first needed, and the search at each keystroke.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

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

// Points within 15 km of a border between two clocks (the test sample), where the map reads its
// blocks of finer cells: the slow path.
void BM_ZoneAtBesideBorders(benchmark::State& state) {
    std::vector<std::pair<double, double>> points;
    std::ifstream file(ZS_BORDER_SAMPLE);
    std::string line;
    std::getline(file, line);
    while (std::getline(file, line)) {
        std::istringstream fields(line);
        double latitude = 0;
        double longitude = 0;
        fields >> latitude >> longitude;
        points.emplace_back(latitude, longitude);
    }
    if (points.empty()) {
        state.SkipWithError("no border sample");
        return;
    }
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(zs::ZoneAt(points[next].first, points[next].second));
        next = next + 1 == points.size() ? 0 : next + 1;
    }
}
BENCHMARK(BM_ZoneAtBesideBorders)->Unit(benchmark::kNanosecond);

}  // namespace
