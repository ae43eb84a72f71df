#include "timezones/computer_zone.h"

namespace zs {

// The command line names the zone it compares with (--here); it never guesses the computer's.
std::optional<TimeZoneRecord> ComputerTimeZone() { return std::nullopt; }

}  // namespace zs
