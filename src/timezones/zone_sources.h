// What a place's clock needs beside TimeZone.dat: the zones' whole histories (ZoneHistory.dat)
// and the IANA zone of each installed location and gazetteer place (PlaceZones.dat, with
// Location.dat's records to match a location by). LoadTimeZones loads them with the zones.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "timezones/collections.h"
#include "timezones/place_zones.h"
#include "timezones/zone_histories.h"

namespace zs {

// The histories and the IANA zones of the installed places, as loaded beside TimeZone.dat. Any
// part may be missing (an older installation, a damaged file): the places concerned then keep
// their zone records.
struct ZoneSources {
    std::optional<ZoneHistories> histories;
    std::optional<PlaceZones> placeZones;
    CLocations installed;  // Location.dat's records, in its order, to find a location's IANA zone
    // Their indices by latitude, so a location is matched without a walk through the list.
    std::vector<std::pair<double, std::size_t>> installedByLatitude;

    // The history of an IANA zone; nullptr when unknown or there are no histories.
    const ZoneHistory* HistoryOf(std::string_view iana) const;
    // The tz release of the histories ("2026f"); empty without them.
    std::string_view Release() const;
};

// Reads ZoneHistory.dat, PlaceZones.dat and Location.dat of dataDir; never fails, see above.
ZoneSources LoadZoneSources(const std::filesystem::path& dataDir);

}  // namespace zs
