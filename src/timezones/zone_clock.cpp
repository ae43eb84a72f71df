#include "timezones/zone_clock.h"

namespace zs {

ZoneOffset ZoneClock::At(UtcSeconds t) const {
    if (zone == nullptr) {
        return ZoneOffset{fixedOffsetMinutes, false};
    }
    return ZoneBias(t, *zone, correctForDst);
}

ZoneTime ZoneClock::LocalAt(UtcSeconds t) const {
    const ZoneOffset offset = At(t);
    return ZoneTime{LocalTimeAt(t, offset.minutes), offset};
}

ZoneClock ClockOfZone(const TimeZoneRecord& zone, bool correctForDst) {
    return ZoneClock{&zone, 0, correctForDst};
}

std::optional<ZoneClock> ClockOfZoneIndex(std::size_t index, const CTimeZones& zones, bool correctForDst) {
    if (index >= zones.Zones.size()) {
        return std::nullopt;
    }
    return ClockOfZone(zones.Zones[index], correctForDst);
}

std::optional<ZoneClock> ClockOfLocation(const LocationRecord& location, const CTimeZones& zones,
                                         bool correctForDst) {
    if (const TimeZoneRecord* zone = ZoneOf(zones, location)) {
        return ClockOfZone(*zone, correctForDst);
    }
    return std::nullopt;
}

}  // namespace zs
