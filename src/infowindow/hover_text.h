// What the information window says, without the window: the lines for a marker's location or for
// any point of the Earth, as the settings choose. Portable, so it is tested natively; the window
// (info_window.h) only shows these lines.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "clock/civil_time.h"
#include "settings/settings_record.h"
#include "timezones/collections.h"
#include "timezones/place_text.h"

namespace zs {

// The zone map's answer for a point: the IANA zone and the index of the TimeZone.dat zone that
// keeps its clock; at sea no name and no index (the nautical zone of the longitude applies).
struct ZoneAtPoint {
    std::string ianaName;
    int zoneIndex = -1;
};
using ZoneLookup = std::function<ZoneAtPoint(double latitude, double longitude)>;

PlaceTextSettings PlaceTextSettingsOf(const SettingsRecord& settings);

// The clock of a location's zone (a fixed UTC when its zone is missing).
ZoneClock LocationClock(const LocationRecord& location, const CTimeZones& zones, const SettingsRecord& settings);

// The point's zone from the map's answer: the TimeZone.dat zone's rules, or the nautical zone.
PointZone PointZoneOf(const ZoneAtPoint& answer, double longitude, const CTimeZones& zones,
                      const SettingsRecord& settings);

// The lines joined as a window's text holds them: "\r\n" between lines.
std::string JoinLines(const std::vector<std::string>& lines);

}  // namespace zs
