/*
 * Turns settings records and zone lookups into the values the information window's lines are built
 * from, and shapes the finished text. PointZoneOf chooses between a fixed-offset clock at sea or
 * where the map has no zone, and the clock of the named zone. CutShownLines and JoinLines work on
 * text whose lines are separated by "\r\n".
 */
#include "infowindow/hover_text.h"

#include "places/place_clocks.h"

namespace zs {

PlaceTextSettings PlaceTextSettingsOf(const SettingsRecord& s) {
    PlaceTextSettings text;
    text.time = TimeTextSettings{s.InfoWindowDisplayOptions, s.TimeFormat, s.CorrectForDST};
    text.DifferenceFromHere = s.DifferenceFromHere;
    text.SunriseSunset = s.SunriseSunset;
    return text;
}

ZoneClock LocationClock(const LocationRecord& location, const CTimeZones& zones, const SettingsRecord& settings) {
    // A location whose zone is missing keeps UTC.
    return ClockOfLocation(location, zones, SourcesOf(zones), settings.CorrectForDST != 0).value_or(ZoneClock{});
}

PointZone PointZoneOf(const ZoneAtPoint& answer, double longitude, const CTimeZones& zones,
                      const SettingsRecord& settings) {
    if (answer.atSea || answer.noZone) {
        const std::string name = answer.noZone ? std::string(kNoTimeZoneName) : std::string();
        // The fixed clock has no zone rules and no daylight time, and its offset is the negated
        // nautical hours in minutes: 3 gives -180. The name is empty at sea and kNoTimeZoneName
        // where there is no zone.
        return PointZone{name, ZoneClock{nullptr, -static_cast<std::int64_t>(answer.nauticalHours) * 60, false}};
    }
    return PointZone{std::string(answer.iana),
                     ClockOfPoint(answer, longitude, zones, SourcesOf(zones), settings.CorrectForDST != 0)};
}

// Each line keeps its first 70 chars, and the "\r\n" separators are kept. A text ending in "\r\n"
// ends the same way, since its last line is empty.
std::string CutShownLines(std::string_view text) {
    std::string shown;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find("\r\n", start);
        // When no separator follows, npos takes the rest of the text as the last line.
        const std::string_view line = text.substr(start, end == std::string_view::npos ? end : end - start);
        shown += line.substr(0, kMaxShownCharacters);
        if (end == std::string_view::npos) {
            return shown;
        }
        shown += "\r\n";
        start = end + 2;
    }
}

// An empty vector gives an empty string, and no separator follows the last line.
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
