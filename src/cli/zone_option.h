// A zone named on the command line (--here): TimeZone.dat's name in any case, as find and zone
// print it, or an IANA name.
#pragma once

#include <string_view>

#include "timezones/collections.h"

namespace zs::cli {

// The zone of zones with that name, or null when none has it.
const TimeZoneRecord* ZoneNamed(const CTimeZones& zones, std::string_view name);

}  // namespace zs::cli
