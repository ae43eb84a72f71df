// A chosen meeting as text for the clipboard, one line per city: the first city's date, its hours
// and name, then "= " and each other city's hours, with the weekday where its date differs from
// the first city's:
//   Tue 9 Mar 2027 15:00-16:00 London
//   = 10:00-11:00 New York
//   = 00:00-01:00 Wed Tokyo
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "clock/civil_time.h"
#include "timezones/zone_clock.h"

namespace zs {

struct MeetingCity {
    std::string name;  // the user's own name for the clock where they gave one, else the city's
    ZoneClock clock;
};

// Lines end in "\n"; empty for no cities.
std::string MeetingText(std::span<const MeetingCity> cities, UtcSeconds start, UtcSeconds end);

}  // namespace zs
