// Which clock each place keeps: the one path from a place (an installed or user's location, a
// gazetteer place, any point of the Earth) to its ZoneClock. A place whose IANA zone is known
// follows that zone's whole history (ZoneHistory.dat); one without keeps its TimeZone.dat record.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "places/gazetteer.h"
#include "places/zone_map.h"
#include "timezones/collections.h"
#include "timezones/place_text.h"
#include "timezones/zone_clock.h"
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

// The IANA zone a location keeps: an installed location (same name, country, coordinates and
// zone as a Location.dat record) its own from PlaceZones.dat; any other the zone map's at its
// coordinates when the zone chosen for it is the one that IANA zone maps to. Empty otherwise.
std::string_view IanaZoneOfLocation(const LocationRecord& location, const CTimeZones& zones, const ZoneSources& sources);

// A location's clock: the clock of its zone record (timezones/zone_clock.h) with its IANA zone's
// history added when it has one; nothing when its zone index names no zone of the list.
std::optional<ZoneClock> ClockOfLocation(const LocationRecord& location, const CTimeZones& zones,
                                         const ZoneSources& sources, bool correctForDst);

// A gazetteer place's clock (placeIndex: its position in Gazetteer.dat): its zone record's with
// its IANA zone's history added; only the history when the record is missing; nothing when both
// are.
std::optional<ZoneClock> ClockOfPlace(std::size_t placeIndex, const Place& place, const CTimeZones& zones,
                                      const ZoneSources& sources, bool correctForDst);

// The clock of a point the zone map answered for: its IANA zone's history on land, the nautical
// zone at sea; a named zone that neither the histories nor TimeZone.dat know keeps the nautical
// hours of the longitude.
ZoneClock ClockOfPoint(const ZoneAtPoint& answer, double longitude, const CTimeZones& zones, const ZoneSources& sources,
                       bool correctForDst);

}  // namespace zs
