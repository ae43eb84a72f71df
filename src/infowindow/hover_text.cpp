#include "infowindow/hover_text.h"

namespace zs {

PlaceTextSettings PlaceTextSettingsOf(const SettingsRecord& s) {
    PlaceTextSettings text;
    text.time = TimeTextSettings{s.InfoWindowDisplayOptions, s.TimeFormat, s.CorrectForDST};
    text.DifferenceFromHere = s.DifferenceFromHere;
    text.SunriseSunset = s.SunriseSunset;
    return text;
}

ZoneClock LocationClock(const LocationRecord& location, const CTimeZones& zones, const SettingsRecord& settings) {
    return ZoneClock{ZoneOf(zones, location), 0, settings.CorrectForDST != 0};
}

PointZone PointZoneOf(const ZoneAtPoint& answer, double longitude, const CTimeZones& zones,
                      const SettingsRecord& settings) {
    const bool known = answer.zoneIndex >= 0 && static_cast<std::size_t>(answer.zoneIndex) < zones.Zones.size();
    if (!known) {
        return PointZone{"", ZoneClock{nullptr, NauticalOffsetMinutes(longitude), false}};
    }
    return PointZone{answer.ianaName,
                     ZoneClock{&zones.Zones[static_cast<std::size_t>(answer.zoneIndex)], 0, settings.CorrectForDST != 0}};
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i != 0) {
            text += "\r\n";
        }
        text += lines[i];
    }
    return text;
}

}  // namespace zs
