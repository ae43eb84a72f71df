/*
 * Finds the zone at a coordinate by turning latitude and longitude into a fine-cell row and
 * column, taking the coarse cell's run from its row's run list, and, where that run points at a
 * block, reading the fine cell's zone from the block's packed words. Sea, land no zone covers and
 * unreadable input fall back to the nautical zone of the longitude. The other functions map names:
 * an IANA name to its TimeZone.dat name, nautical hours to a "UTC+n" or "UTC-n" name, and a
 * point's zone to the index of a matching TimeZoneRecord.
 */
#include "places/zone_map.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "places/zone_map_data.h"

namespace zs {
namespace {

using detail::kZoneMapTables;

int NauticalHours(double longitude) {
    // Zone n covers the longitudes within 7.5 degrees of 15n; the date line's halves are -12, +12.
    return static_cast<int>(std::clamp(std::round(longitude / 15.0), -12.0, 12.0));
}

// Brings any finite longitude into [-180, 180). fmod keeps the dividend's sign, so negative inputs
// need the added 360: -190 gives fmod(-10, 360) = -10, then 350, then 170.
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

// The fine cell (a block's cell) counted from an edge: the cell is this over the block's side.
int FineIndex(double degreesFromEdge, int cells) {
    const auto& map = kZoneMapTables;
    // Fine cells per degree. The clamp below keeps the far edge in the last fine cell: latitude
    // -90 is 180 degrees from the pole, which is rows times blockSide, one past the end.
    const double perDegree = static_cast<double>(map.cellsPerDegree) * map.blockSide;
    const auto fine = static_cast<int>(std::floor(degreesFromEdge * perDegree));
    return std::clamp(fine, 0, cells * map.blockSide - 1);
}

// The zone number of one fine cell of a block (the layout is in zone_map_data.h).
std::uint16_t BlockZone(std::size_t block, int fineRow, int fineColumn) {
    const auto& map = kZoneMapTables;
    const std::uint32_t* words = map.blockWords + map.blockStarts[block];
    // The low byte of the first half is the zone count and bit 8 is the by-rows flag. The zones
    // follow as halves 1 to count, and the cells start after the padded word: count 3 fills halves
    // 0 to 3, so the cells start at word (3 + 2) / 2 = 2.
    const std::uint32_t count = words[0] & 0xFFU;
    const bool byRows = (words[0] & 0x100U) != 0;
    const std::uint32_t* cells = words + (count + 2) / 2;
    const auto row = static_cast<std::uint32_t>(fineRow % map.blockSide);
    const auto column = static_cast<std::uint32_t>(fineColumn % map.blockSide);
    std::uint32_t place = 0;
    if (byRows) {
        // Each row has a 5-bit code: the low bit is the place of the row's first cell and the
        // upper four bits are the turn column. Code 11 (binary 01011) gives place 1 in columns 0
        // to 4 and place 0 from column 5 on.
        const std::uint32_t code = (cells[row / 6] >> (5 * (row % 6))) & 0x1FU;
        const std::uint32_t turn = code >> 1;
        place = (code & 1U) ^ (turn != 0 && column >= turn ? 1U : 0U);
    } else {
        // Every width divides 32, so a cell never spans two words. With count 3 each cell takes 2
        // bits, and row 1, column 2 of a 16-wide block sits at bit 36, which is word 1 shifted
        // right by 4.
        const std::uint32_t bits = count <= 2 ? 1 : count <= 4 ? 2 : count <= 16 ? 4 : 8;
        const std::uint32_t bit = (row * static_cast<std::uint32_t>(map.blockSide) + column) * bits;
        place = (cells[bit / 32] >> (bit % 32)) & ((1U << bits) - 1U);
    }
    // Half 0 holds the count, so place p is half p + 1; the min keeps a place past the list on its
    // last zone. Place 2 reads half 3, the upper half of word 1.
    const std::uint32_t half = 1 + std::min(place, count - 1);
    return static_cast<std::uint16_t>((words[half / 2] >> (16 * (half % 2))) & 0xFFFFU);
}

}  // namespace

ZoneAtPoint ZoneAt(double latitude, double longitude) {
    const auto& map = kZoneMapTables;
    // Not-a-number coordinates or an infinite longitude give "at sea" with nautical hours 0; an
    // infinite latitude is clamped below like any other.
    if (std::isnan(latitude) || std::isnan(longitude) || std::isinf(longitude)) {
        return {true, {}, {}, 0};
    }
    const double lon = WrappedLongitude(longitude);
    const int rows = 180 * map.cellsPerDegree;
    const int columns = 360 * map.cellsPerDegree;
    const int fineRow = FineIndex(90.0 - std::clamp(latitude, -90.0, 90.0), rows);
    const int fineColumn = FineIndex(lon + 180.0, columns);
    const int row = fineRow / map.blockSide;
    const int column = fineColumn / map.blockSide;
    const std::uint16_t* first = map.runStarts + map.rowFirstRun[row];
    const std::uint16_t* last = map.runStarts + map.rowFirstRun[row + 1];
    // The last run that starts at or before the column; each row's first run starts at 0.
    const std::uint16_t* run = std::upper_bound(first, last, static_cast<std::uint16_t>(column)) - 1;
    std::uint16_t zone = map.runZones[run - map.runStarts];
    if (zone >= detail::kZoneMapFirstBlock && zone < detail::kZoneMapNoZone) {
        // Each further cell of a run has the next block, so the block is the run's base plus the
        // column's distance from the run's start. A run at column 100 holding kZoneMapFirstBlock +
        // 7 gives block 10 at column 103.
        const std::size_t block = std::size_t{zone} - detail::kZoneMapFirstBlock + static_cast<std::size_t>(column - *run);
        zone = BlockZone(block, fineRow, fineColumn);
    }
    if (zone == detail::kZoneMapSea || zone == detail::kZoneMapNoZone || zone >= map.zoneCount) {
        ZoneAtPoint open{true, {}, {}, NauticalHours(lon)};
        if (zone == detail::kZoneMapNoZone) {
            open.atSea = false;
            open.noZone = true;
        }
        return open;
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

// Nautical points match a record whose Bias is minus 60 times the hours (UTC+3 needs -180), with
// no daylight bias and no daylight start month. Other points match on the TimeZone.dat name. The
// first match wins.
int TimeZoneIndexAt(const ZoneAtPoint& zone, std::span<const TimeZoneRecord> zones) {
    const bool nautical = zone.atSea || zone.noZone;
    for (std::size_t i = 0; i < zones.size(); ++i) {
        const TimeZoneRecord& record = zones[i];
        const bool match = nautical ? record.Bias == -60 * zone.nauticalHours && record.DaylightBias == 0 &&
                                          record.DaylightDate.wMonth == 0
                                    : TextOf(record.Name) == zone.timeZoneName;
        if (match) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace zs
