// Which clock each place keeps: the one path from a place (an installed or user's location, a
// gazetteer place, any point of the Earth) to its ZoneClock. A place whose IANA zone is known
// follows that zone's whole history (ZoneHistory.dat); one without keeps its TimeZone.dat record.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

#include "places/gazetteer.h"
#include "places/zone_map.h"
#include "timezones/collections.h"
#include "timezones/place_text.h"
#include "timezones/zone_clock.h"
#include "timezones/place_zones.h"
#include "timezones/zone_histories.h"
#include "timezones/zone_sources.h"

namespace zs {

// The zone sources that LoadTimeZones put beside the zones; empty ones when there are none.
const ZoneSources& SourcesOf(const CTimeZones& zones);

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
// zone at sea and on land without a zone; a named zone that neither the histories nor TimeZone.dat know keeps the nautical
// hours of the longitude.
ZoneClock ClockOfPoint(const ZoneAtPoint& answer, double longitude, const CTimeZones& zones, const ZoneSources& sources,
                       bool correctForDst);

}  // namespace zs
