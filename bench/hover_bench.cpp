// The work of one mouse move over a point of the Earth without a marker: the zone map's lookup
// and the information window's lines (zone, time, coordinates, difference from here, sunrise and
// sunset). Target: well under 1 ms a move.
#include <benchmark/benchmark.h>

#include "infowindow/hover_text.h"
#include "timezones/data_files.h"

namespace {

void BM_HoverPointLines(benchmark::State& state) {
    zs::CTimeZones zones;
    zs::LoadTimeZones(ZS_DATA_DIR, zones);
    const zs::SettingsRecord settings = zs::SettingsRecord::Defaults();
    const zs::TimeZoneRecord here = zones.Zones.empty() ? zs::TimeZoneRecord{} : zones.Zones.front();
    const zs::UtcSeconds now = zs::ParseIsoUtc("2026-12-15T22:00:00Z").value();
    // A sweep across land and sea, as a mouse crosses the globe.
    double latitude = -40.0;
    double longitude = -170.0;
    for (auto _ : state) {
        const zs::ZoneAtPoint answer = zs::ZoneAt(latitude, longitude);
        const zs::PointZone zone = zs::PointZoneOf(answer, longitude, zones, settings);
        const std::string text = zs::JoinLines(zs::PointLines(zone, latitude, longitude, zs::ZoneClock{&here},
                                                              zs::PlaceTextSettingsOf(settings), now));
        benchmark::DoNotOptimize(text);
        latitude = latitude > 60.0 ? -40.0 : latitude + 0.7;
        longitude = longitude > 170.0 ? -170.0 : longitude + 3.1;
    }
}
BENCHMARK(BM_HoverPointLines)->Unit(benchmark::kMicrosecond);

}  // namespace
