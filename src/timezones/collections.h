// The program's two lists: the time zones (read once, never changed) and the locations (edited by
// the user, saved at the end). Each carries the identification text of the file it came from.
#pragma once

#include <string>
#include <vector>

#include "timezones/records.h"

namespace zs {

struct CTimeZones {
    std::string DataFileId = "Time zone array empty";
    std::vector<TimeZoneRecord> Zones;
};

struct CLocations {
    std::string DataFileId = "Location array empty";
    std::vector<LocationRecord> Locations;
    // Set by LoadLocations when Location.usr exists but did not load; SaveLocations then keeps
    // that file as Location.usr.bak rather than writing over the user's only copy.
    bool UserFileRejected = false;
};

// The zone a location names, or nullptr when its index lies outside the list (a damaged or
// mismatched file): such a location stays in the list but has no time.
const TimeZoneRecord* ZoneOf(const CTimeZones& zones, const LocationRecord& location);

}  // namespace zs
