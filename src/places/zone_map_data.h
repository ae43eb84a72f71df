// The layout of the generated zone map (generated/zone_map_data.cpp, tools/mapgen zonemap.js).
#pragma once

#include <cstddef>
#include <cstdint>

namespace zs::detail {

inline constexpr std::uint16_t kZoneMapFirstBlock = 0x0400;
inline constexpr std::uint16_t kZoneMapNoZone = 0xFFFE;
inline constexpr std::uint16_t kZoneMapSea = 0xFFFF;

struct ZoneMapZone {
    const char* iana;
    const char* timeZoneName;  // the TimeZone.dat zone whose rules give its local time
};

// Cells of 1 / cellsPerDegree degrees, row 0 at the north pole, column 0 at longitude -180. Row r's
// runs are rowFirstRun[r] ... rowFirstRun[r + 1] - 1; run k starts at column runStarts[k] and
// holds runZones[k] up to the next run's start: a zones index, kZoneMapNoZone (land no zone
// covers), kZoneMapSea, or, from kZoneMapFirstBlock up, the block of finer cells of the run's first
// cell (each further cell of the run has the next block).
// A block of blockSide x blockSide cells starts at blockWords[blockStarts[b]]: 16-bit halves
// holding the count of its zones and those zones (as runZones holds them), padded to a whole word,
// then each fine cell's place in that list, rows north to south and cells west to east, in 1, 2, 4
// or 8 bits (the fewest that hold the count), the lowest bits of a word first.
struct ZoneMapTables {
    int cellsPerDegree;
    int blockSide;
    const ZoneMapZone* zones;
    std::size_t zoneCount;
    const std::uint32_t* rowFirstRun;
    const std::uint16_t* runStarts;
    const std::uint16_t* runZones;
    std::size_t runCount;
    const std::uint32_t* blockStarts;
    std::size_t blockCount;
    const std::uint32_t* blockWords;
    std::size_t blockWordCount;
};

extern const ZoneMapTables kZoneMapTables;

}  // namespace zs::detail
