// The layout of the generated zone map (generated/zone_map_data.cpp, tools/mapgen zonemap.js).
#pragma once

#include <cstddef>
#include <cstdint>

namespace zs::detail {

inline constexpr std::uint16_t kZoneMapSea = 0xFFFF;

struct ZoneMapZone {
    const char* iana;
    const char* timeZoneName;  // the TimeZone.dat zone whose rules give its local time
};

// Cells of cellDegrees, row 0 at the north pole, column 0 at longitude -180. Row r's runs are
// rowFirstRun[r] ... rowFirstRun[r + 1] - 1; run k starts at column runStarts[k] and holds zone
// runZones[k] up to the next run's start.
struct ZoneMapTables {
    int columns;
    int rows;
    double cellDegrees;
    const ZoneMapZone* zones;
    std::size_t zoneCount;
    const std::uint32_t* rowFirstRun;
    const std::uint16_t* runStarts;
    const std::uint16_t* runZones;
    std::size_t runCount;
};

extern const ZoneMapTables kZoneMapTables;

}  // namespace zs::detail
