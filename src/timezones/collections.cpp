/*
 * Resolves a location's signed zone index into the zone list, refusing negative indices and
 * indices past its end.
 */
#include "timezones/collections.h"

namespace zs {

const TimeZoneRecord* ZoneOf(const CTimeZones& zones, const LocationRecord& location) {
    if (location.TimeZoneIndex < 0 || static_cast<std::size_t>(location.TimeZoneIndex) >= zones.Zones.size()) {
        return nullptr;
    }
    return &zones.Zones[static_cast<std::size_t>(location.TimeZoneIndex)];
}

}  // namespace zs
