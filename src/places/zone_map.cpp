#include "places/zone_map.h"

#include <algorithm>
#include <cmath>

#include "places/zone_map_data.h"

namespace zs {
namespace {

using detail::kZoneMapTables;

int NauticalHours(double longitude) {
    // Zone n covers the longitudes within 7.5 degrees of 15n; the date line's halves are -12, +12.
    return static_cast<int>(std::clamp(std::round(longitude / 15.0), -12.0, 12.0));
}

double WrappedLongitude(double longitude) {
    double wrapped = std::fmod(longitude + 180.0, 360.0);
    if (wrapped < 0.0) {
        wrapped += 360.0;
    }
    return wrapped - 180.0;
}

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) {
               return lower(x) == lower(y);
           });
}

int CellIndex(double degreesFromEdge, int count) {
    const auto cell = static_cast<int>(std::floor(degreesFromEdge / kZoneMapTables.cellDegrees));
    return std::clamp(cell, 0, count - 1);
}

}  // namespace

ZoneAtPoint ZoneAt(double latitude, double longitude) {
    const auto& map = kZoneMapTables;
    if (std::isnan(latitude) || std::isnan(longitude) || std::isinf(longitude)) {
        return {true, {}, {}, 0};
    }
    const double lon = WrappedLongitude(longitude);
    const int row = CellIndex(90.0 - std::clamp(latitude, -90.0, 90.0), map.rows);
    const int column = CellIndex(lon + 180.0, map.columns);
    const std::uint16_t* first = map.runStarts + map.rowFirstRun[row];
    const std::uint16_t* last = map.runStarts + map.rowFirstRun[row + 1];
    // The last run that starts at or before the column; each row's first run starts at 0.
    const std::uint16_t* run = std::upper_bound(first, last, static_cast<std::uint16_t>(column)) - 1;
    const std::uint16_t zone = map.runZones[run - map.runStarts];
    if (zone == detail::kZoneMapSea) {
        return {true, {}, {}, NauticalHours(lon)};
    }
    return {false, map.zones[zone].iana, map.zones[zone].timeZoneName, 0};
}

std::string_view TimeZoneNameOfIana(std::string_view iana) {
    const auto& map = kZoneMapTables;
    for (std::size_t i = 0; i < map.zoneCount; ++i) {
        if (EqualIgnoringAsciiCase(map.zones[i].iana, iana)) {
            return map.zones[i].timeZoneName;
        }
    }
    return {};
}

std::string NauticalZoneName(int hours) {
    return std::string(hours < 0 ? "UTC-" : "UTC+") + std::to_string(std::abs(hours));
}

int TimeZoneIndexAt(const ZoneAtPoint& zone, std::span<const TimeZoneRecord> zones) {
    for (std::size_t i = 0; i < zones.size(); ++i) {
        const TimeZoneRecord& record = zones[i];
        const bool match = zone.atSea ? record.Bias == -60 * zone.nauticalHours && record.DaylightBias == 0 &&
                                            record.DaylightDate.wMonth == 0
                                      : TextOf(record.Name) == zone.timeZoneName;
        if (match) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace zs
