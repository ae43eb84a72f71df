/*
 * Builds the ZoneClock for a location, a gazetteer place or a map point by pairing a TimeZone.dat
 * record with a ZoneHistory found through an IANA zone name. The IANA name comes from
 * PlaceZones.dat for records matching an installed location, and from the zone map otherwise.
 * SourcesOf supplies the sources these lookups use.
 */
#include "places/place_clocks.h"

#include <algorithm>


namespace zs {
namespace {

// Any index outside the list, negative ones included, gives null instead of a record.
const TimeZoneRecord* RecordAt(const CTimeZones& zones, std::int64_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= zones.Zones.size()) {
        return nullptr;
    }
    return &zones.Zones[static_cast<std::size_t>(index)];
}

// Coordinates and zone index must also match exactly. A user's copy that was moved or given
// another zone is therefore no longer taken for the installed record.
bool SameInstalledRecord(const LocationRecord& a, const LocationRecord& b) {
    return IsSameLocation(a, b) && a.Latitude == b.Latitude && a.Longitude == b.Longitude &&
           a.TimeZoneIndex == b.TimeZoneIndex;
}

}  // namespace

const ZoneSources& SourcesOf(const CTimeZones& zones) {
    // A function-local static, so callers can keep the reference even when no sources were loaded.
    static const ZoneSources kNone;
    return zones.sources ? *zones.sources : kNone;
}

std::string_view IanaZoneOfLocation(const LocationRecord& location, const CTimeZones& zones, const ZoneSources& sources) {
    if (sources.placeZones) {
        const auto& byLatitude = sources.installedByLatitude;
        // installedByLatitude pairs each installed latitude with its index in the installed list,
        // and it must be sorted by latitude. Every record sharing that latitude is tried in turn.
        auto it = std::lower_bound(byLatitude.begin(), byLatitude.end(), location.Latitude,
                                   [](const auto& entry, double latitude) { return entry.first < latitude; });
        for (; it != byLatitude.end() && it->first == location.Latitude; ++it) {
            if (SameInstalledRecord(sources.installed.Locations[it->second], location)) {
                return sources.placeZones->OfLocation(it->second);
            }
        }
    }
    const ZoneAtPoint here = ZoneAt(location.Latitude, location.Longitude);
    // The map's zone is accepted only when it maps to the same TimeZone.dat record the location
    // chose. At sea, or when the records differ, the location gets no IANA zone.
    if (here.atSea || TimeZoneIndexAt(here, zones.Zones) != location.TimeZoneIndex) {
        return {};
    }
    return here.iana;
}

std::optional<ZoneClock> ClockOfLocation(const LocationRecord& location, const CTimeZones& zones,
                                         const ZoneSources& sources, bool correctForDst) {
    std::optional<ZoneClock> clock = ClockOfLocation(location, zones, correctForDst);
    if (clock) {
        clock->history = sources.HistoryOf(IanaZoneOfLocation(location, zones, sources));
    }
    return clock;
}

std::optional<ZoneClock> ClockOfPlace(std::size_t placeIndex, const Place& place, const CTimeZones& zones,
                                      const ZoneSources& sources, bool correctForDst) {
    // The history is found first, so a place whose record is missing can still get a clock from
    // the history alone.
    const ZoneHistory* history =
        sources.placeZones ? sources.HistoryOf(sources.placeZones->OfPlace(placeIndex)) : nullptr;
    std::optional<ZoneClock> clock = ClockOfZoneIndex(place.zoneIndex, zones, correctForDst);
    if (!clock && history == nullptr) {
        return std::nullopt;
    }
    if (!clock) {
        clock = ZoneClock{nullptr, 0, correctForDst, history};
    }
    clock->history = history;
    return clock;
}

ZoneClock ClockOfPoint(const ZoneAtPoint& answer, double longitude, const CTimeZones& zones, const ZoneSources& sources,
                       bool correctForDst) {
    if (answer.atSea || answer.noZone) {
        // At sea and on land without a zone, the clock is a fixed offset of minus sixty minutes
        // per nautical hour (5 hours gives -300) and ignores daylight saving.
        return ZoneClock{nullptr, -static_cast<std::int64_t>(answer.nauticalHours) * 60, false, nullptr};
    }
    const TimeZoneRecord* record = RecordAt(zones, TimeZoneIndexAt(answer, zones.Zones));
    const ZoneHistory* history = sources.HistoryOf(answer.iana);
    if (record == nullptr && history == nullptr) {
        return ZoneClock{nullptr, NauticalOffsetMinutes(longitude), false, nullptr};
    }
    return ZoneClock{record, 0, correctForDst, history};
}

}  // namespace zs
