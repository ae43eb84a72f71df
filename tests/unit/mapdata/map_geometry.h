// Longitude/latitude views of the stored map, for checking the tables the way the renderer's
// even-odd fill sees them.
#pragma once

#include <vector>

#include "mapdata/map_tables.h"

namespace zs::test {

struct LonLat {
    double lon = 0;  // degrees, -180 ... 180
    double lat = 0;  // degrees
};

LonLat LonLatOf(const MapPoint& p);
std::vector<LonLat> RingLonLat(const MapPolygon& polygon);

// Sum of the codes of the rings that contain the point: 1 on land, 0 on water. Each ring is
// tested even-odd with a ray north along the point's meridian, edges straight in lon/lat.
int LandValue(const std::vector<std::vector<LonLat>>& rings, const std::vector<int>& codes, LonLat at);

// Pairs of edges of one ring that touch or cross, other than neighbours sharing their point.
// Edges across the antimeridian are cut there first.
struct EdgePair {
    int first = 0;
    int second = 0;
};
std::vector<EdgePair> SelfIntersections(const std::vector<LonLat>& ring);

}  // namespace zs::test
