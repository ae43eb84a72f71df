// The built-in world map: land and lake rings for the land/water mask, time-zone boundaries over
// land, and the fixed date line, prime meridian and equator. Everything is constant data, complete
// before the program's entry point runs; nothing here is read from a file.
//
// Points are unit vectors in the Earth-fixed axes of geo/unit_vector.h. Rings and zone lines come
// from tools/mapgen (see its README); the sizes below are generated with them.
#pragma once

#include <cstdint>
#include <span>

#include "geo/unit_vector.h"
#include "mapdata/generated/map_counts.h"

namespace zs {

// A closed ring: the edge from the last point back to the first is implicit. Orientation carries
// no meaning; the renderer fills each ring even-odd and adds its code (+1 land, -1 lake).
struct MapPolygon {
    std::int32_t code = 0;
    std::int32_t pointCount = 0;
    const MapPoint* points = nullptr;
};

inline constexpr std::int32_t kLandCode = 1;
inline constexpr std::int32_t kLakeCode = -1;

// An open polyline of single-precision unit vectors.
struct MapPolyline {
    const Vec3f* points = nullptr;
    std::int32_t pointCount = 0;
};

std::span<const MapPolygon> MapPolygonTable();
std::span<const MapPolyline> TimeZoneBoundaryTable();

// North pole to south pole along the international date line.
std::span<const Vec3f> DateLinePolyline();
// North pole to south pole along longitude 0.
std::span<const Vec3f> GreenwichPolyline();
// Eastward round the equator from longitude 0; the first point is repeated as the last.
std::span<const Vec3f> EquatorPolyline();

// Stores a unit vector as a map point: each component times 30000, rounded half away from zero
// (the generator's rule, so decoding and encoding a stored point gives it back).
MapPoint EncodeMapPoint(const Vec3& v);

}  // namespace zs
