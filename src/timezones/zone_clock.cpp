#include "timezones/zone_clock.h"

namespace zs {
namespace {

// The program marks summer time: the clock ahead of the zone's other one. tzdata's negative
// daylight saving (Europe/Dublin: IST standard in summer, GMT "daylight" in winter) is shown the
// other way round, as TimeZone.dat stores it.
bool ShownAsDaylight(const ZoneHistory& history, const ZoneState& state) {
    const std::optional<PosixTzRule>& rule = history.Footer();
    if (!rule || !rule->hasDaylight || rule->daylightOffset >= rule->standardOffset) {
        return state.daylight;
    }
    if (state.daylight && state.utcOffsetSeconds == rule->daylightOffset) {
        return false;
    }
    return state.daylight || state.utcOffsetSeconds == rule->standardOffset;
}

}  // namespace

ZoneOffset ZoneClock::At(UtcSeconds t) const {
    if (history != nullptr && (correctForDst || zone == nullptr)) {
        // The ZoneOffset counts whole minutes west: every offset since 1972 is whole minutes.
        const ZoneState state = history->StateAt(t);
        return ZoneOffset{-static_cast<std::int64_t>(state.utcOffsetSeconds / 60), ShownAsDaylight(*history, state)};
    }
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
