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
// A block of blockSide x blockSide cells (16 at most) starts at blockWords[blockStarts[b]]: 16-bit
// halves, the lower half of a word first, holding the count of its zones (low 8 bits; bit 8: stored
// by rows) and those zones (as runZones holds them), padded to a whole word; then its cells, rows
// north to south and cells west to east. Stored by rows (two zones, each row turning at most once):
// 5 bits a row, 6 rows to a word from the lowest bits, the place in the list of the row's first cell
// and, above it, the column where the row turns to the other zone (0: it does not). Otherwise each
// cell's place in the list in 1, 2, 4 or 8 bits (the fewest that hold the count), lowest bits first.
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
