// The program's two lists: the time zones (read once, never changed) and the locations (edited by
// the user, saved at the end). Each carries the identification text of the file it came from.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "timezones/records.h"

namespace zs {

struct ZoneSources;

struct CTimeZones {
    std::string DataFileId = "Time zone array empty";
    std::vector<TimeZoneRecord> Zones;
    // The file read is whole and plausible but not the one this program was built with.
    bool FromOtherRelease = false;
    // The zones' histories and the places' IANA zones read beside TimeZone.dat (zone_sources.h);
    // shared, never changed once loaded; null where nothing loaded them.
    std::shared_ptr<const ZoneSources> sources;
};

struct CLocations {
    std::string DataFileId = "Location array empty";
    std::vector<LocationRecord> Locations;
    // Set by LoadLocations when Location.usr exists but did not load; SaveLocations then keeps
    // that file as Location.usr.bak rather than writing over the user's only copy.
    bool UserFileRejected = false;
    // Set by LoadLocations when Location.usr was not whole (a count beyond its records, a record
    // cut short, bytes after the last): its whole records are the list, and the file as it was is
    // kept under this name beside it (empty when no copy could be made: the save keeps it then).
    bool UserFileNotWhole = false;
    std::string KeptCopyName;
    bool FromOtherRelease = false;  // as CTimeZones's, for Location.dat
};

// The zone a location names, or nullptr when its index lies outside the list (a damaged or
// mismatched file): such a location stays in the list but has no time.
const TimeZoneRecord* ZoneOf(const CTimeZones& zones, const LocationRecord& location);

}  // namespace zs
