// What the information window says, without the window: the lines for a marker's location or for
// any point of the Earth, as the settings choose. Portable, so it is tested natively; the window
// (info_window.h) only shows these lines.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "clock/civil_time.h"
#include "places/zone_map.h"
#include "settings/settings_record.h"
#include "timezones/collections.h"
#include "timezones/place_text.h"

namespace zs {

PlaceTextSettings PlaceTextSettingsOf(const SettingsRecord& settings);

// The clock of a location's zone (a fixed UTC when its zone is missing).
ZoneClock LocationClock(const LocationRecord& location, const CTimeZones& zones, const SettingsRecord& settings);

// The point's zone from the map's answer: the rules of its TimeZone.dat zone, or at sea the
// nautical zone's whole hours (no daylight time). A named zone that TimeZone.dat lacks keeps its
// name with the nautical hours of the longitude, the best the program can tell.
PointZone PointZoneOf(const ZoneAtPoint& answer, double longitude, const CTimeZones& zones,
                      const SettingsRecord& settings);

// The lines joined as a window's text holds them: "\r\n" between lines.
std::string JoinLines(const std::vector<std::string>& lines);

// The most characters of one line that the information window (and the Time Display preview,
// which shows what it will show) displays; the rest of a longer line is cut off.
inline constexpr std::size_t kMaxShownCharacters = 70;

// text (lines apart by "\r\n") with each line cut to kMaxShownCharacters.
std::string CutShownLines(std::string_view text);

}  // namespace zs
