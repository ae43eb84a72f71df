#include "timezones/zone_sources.h"

#include <algorithm>
#include <cmath>

#include "timezones/data_file.h"
#include "timezones/data_files.h"

namespace zs {

const ZoneHistory* ZoneSources::HistoryOf(std::string_view iana) const {
    if (!histories || iana.empty()) {
        return nullptr;
    }
    return histories->Find(iana);
}

std::string_view ZoneSources::Release() const { return histories ? histories->Release() : std::string_view{}; }

ZoneSources LoadZoneSources(const std::filesystem::path& dataDir) {
    ZoneSources sources;
    sources.histories = std::move(LoadZoneHistories(dataDir).histories);
    sources.placeZones = LoadPlaceZones(dataDir);
    FileSource file(dataDir / kInstalledLocationFileName);
    if (!file.IsOpen() || !ReadLocations(file, sources.installed) ||
        (sources.placeZones && sources.placeZones->LocationCount() != sources.installed.Locations.size())) {
        // A Location.dat that does not match its companion list names no zones.
        sources.installed = CLocations{};
    }
    const std::vector<LocationRecord>& installed = sources.installed.Locations;
    for (std::size_t i = 0; i < installed.size(); ++i) {
        // A damaged file's NaN would break the order the search relies on; such a record is
        // never matched.
        if (std::isfinite(installed[i].Latitude)) {
            sources.installedByLatitude.emplace_back(installed[i].Latitude, i);
        }
    }
    std::sort(sources.installedByLatitude.begin(), sources.installedByLatitude.end());
    return sources;
}

}  // namespace zs
