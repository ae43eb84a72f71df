// The clock a place keeps: what its local time and offset are at a UTC moment. Every reader of a
// place's time (the labels, the information window, the Time Display preview, Add a City and the
// command line) asks here, so a change in how a place's time is found is made once.
#pragma once

#include <cstdint>
#include <optional>

#include "clock/civil_time.h"
#include "timezones/collections.h"
#include "timezones/records.h"
#include "timezones/zone_time.h"

namespace zs {

// A zone's rules (daylight time as correctForDst says), or a fixed offset where there is no zone
// record (the nautical zones at sea).
struct ZoneClock {
    const TimeZoneRecord* zone = nullptr;
    std::int64_t fixedOffsetMinutes = 0;  // used when zone is null; UTC = local + offset
    bool correctForDst = true;

    // The offset in force at t.
    ZoneOffset At(UtcSeconds t) const;
    // t on this clock, with the offset in force.
    ZoneTime LocalAt(UtcSeconds t) const;
};

// The clock of a zone record; the record must outlive the clock.
ZoneClock ClockOfZone(const TimeZoneRecord& zone, bool correctForDst);

// The clock of the zone at index in zones, or nothing when the index names none.
std::optional<ZoneClock> ClockOfZoneIndex(std::size_t index, const CTimeZones& zones, bool correctForDst);

// The clock a location keeps, or nothing when its zone index names no zone of the list (a damaged
// or mismatched file: such a location has no time).
std::optional<ZoneClock> ClockOfLocation(const LocationRecord& location, const CTimeZones& zones,
                                         bool correctForDst);

}  // namespace zs
