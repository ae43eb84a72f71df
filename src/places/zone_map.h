// The zone at any coordinates: the built-in zone map (0.1 degree cells, finer where zones meet;
// geo-tz's polygons of land and territorial sea, and south of 60 S the tz database's Antarctic
// stations) gives the IANA zone and the TimeZone.dat zone whose rules give its local time.
// Elsewhere the point is at sea or on land no zone covers (Antarctica away from its stations);
// either keeps the nautical zone of its longitude.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "timezones/records.h"

namespace zs {

struct ZoneAtPoint {
    bool atSea = false;
    std::string_view iana;          // empty at sea and where there is no zone
    std::string_view timeZoneName;  // TimeZone.dat's name; empty at sea and where there is no zone
    int nauticalHours = 0;          // at sea and where there is no zone: whole hours east of UTC, -12 ... 12
    bool noZone = false;            // land without a time zone (never at sea too)
};

// What a point of land without a time zone is called where a zone's name would stand.
inline constexpr std::string_view kNoTimeZoneName = "No time zone";

// Latitude -90 ... 90, longitude any (taken modulo 360). Not a number: at sea, UTC+0.
ZoneAtPoint ZoneAt(double latitude, double longitude);

// The nautical zone's name as the command line prints it: "UTC+3", "UTC-11", "UTC+0".
std::string NauticalZoneName(int hours);

// The TimeZone.dat zone whose rules give an IANA zone's local time ("Europe/Tallinn" -> "FLE
// Standard Time"), the IANA name in any case; empty for a name the zone map does not hold.
std::string_view TimeZoneNameOfIana(std::string_view iana);

// The TimeZone.dat record for a point's zone: by name in a zone, at sea and on land without a zone
// the first zone whose standard offset is the nautical one and that keeps no daylight time. -1 when
// there is none.
int TimeZoneIndexAt(const ZoneAtPoint& zone, std::span<const TimeZoneRecord> zones);

}  // namespace zs
