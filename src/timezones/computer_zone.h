// The computer's own time zone, as a zone record, so its clock at any moment (the displayed one
// too) follows the same rules as every other zone's.
#pragma once

#include <optional>

#include "timezones/records.h"

namespace zs {

// From the system's time-zone settings; empty where the system has none to give.
std::optional<TimeZoneRecord> ComputerTimeZone();

}  // namespace zs
