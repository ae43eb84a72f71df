// Declarations of the generated table arrays; only the map table code and the generated sources
// include this.
#pragma once

#include "mapdata/map_tables.h"

namespace zs::detail {

extern const MapPolygon kMapPolygons[kMapPolygonCount];
// Null when the data has no zone lines.
extern const MapPolyline* const kTimeZoneBoundaries;

}  // namespace zs::detail
