// The clock a place keeps: what its local time and offset are at a UTC moment. Every reader of a
// place's time (the labels, the information window, the Time Display preview, Add a City and the
// command line) asks here, so a change in how a place's time is found is made once.
#pragma once

#include <cstdint>
#include <optional>

#include "clock/civil_time.h"
#include "timezones/collections.h"
#include "timezones/records.h"
#include "timezones/tzif.h"
#include "timezones/zone_time.h"

namespace zs {

// A place's IANA zone's whole history when known (ZoneHistory.dat; places/place_clocks.h finds
// it), else a zone's rules (daylight time as correctForDst says), or a fixed offset where there is
// neither (the nautical zones at sea). Without daylight correction a place with a history keeps
// its zone record's standard offset, as a place without one does.
struct ZoneClock {
    const TimeZoneRecord* zone = nullptr;
    std::int64_t fixedOffsetMinutes = 0;  // used when zone and history are null; UTC = local + offset
    bool correctForDst = true;
    const ZoneHistory* history = nullptr;

    // The offset in force at t.
    ZoneOffset At(UtcSeconds t) const;
    // t on this clock, with the offset in force.
    ZoneTime LocalAt(UtcSeconds t) const;
};

// The clock of a zone record; the record must outlive the clock.
ZoneClock ClockOfZone(const TimeZoneRecord& zone, bool correctForDst);

// The clock of the zone at index in zones, or nothing when the index names none.
std::optional<ZoneClock> ClockOfZoneIndex(std::size_t index, const CTimeZones& zones, bool correctForDst);

// The clock a location's zone record keeps, or nothing when its zone index names no zone of the
// list (a damaged or mismatched file: such a location has no time). places/place_clocks.h adds
// the location's zone history to it.
std::optional<ZoneClock> ClockOfLocation(const LocationRecord& location, const CTimeZones& zones,
                                         bool correctForDst);

}  // namespace zs
