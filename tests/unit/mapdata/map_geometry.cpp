/*
 * Turns stored map points into longitude and latitude, then checks rings whose edges are straight
 * in the lon/lat plane and whose last point joins back to the first. LandValue casts a ray north
 * along the query point's meridian through every ring. It flips an even-odd flag at each edge that
 * CrossesAbove reports, then adds the codes of the rings left flagged. SelfIntersections has
 * CutAtAntimeridian split date-line edges into two segments tagged with their edge index, buckets
 * the segments into one-degree cells, tests the pairs in each cell with Meet, and returns the
 * pairs sorted and deduplicated. Calls share no state.
 */
#include "map_geometry.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <utility>

namespace zs::test {
namespace {

constexpr double kDegrees = 180.0 / std::numbers::pi;

// Maps any angle into [-180, 180): 190 gives fmod(370, 360) = 10, then -170; -190 gives fmod(-10,
// 360) = -10, raised to 350, then 170; 180 itself becomes -180.
double Wrap180(double degrees) {
    double d = std::fmod(degrees + 180.0, 360.0);
    if (d < 0) d += 360.0;
    return d - 180.0;
}

// Each end's side of the meridian comes from that end alone, so an end exactly on the meridian
// counts once (half-open); ends more than 180 degrees apart this way straddle the opposite meridian.
bool CrossesAbove(const LonLat& a, const LonLat& b, LonLat at) {
    // Signed offsets east of the meridian: with at.lon 0, a.lon -10 and b.lon 10, da = -10 and db
    // = 10, a crossing halfway along the edge.
    const double da = Wrap180(a.lon - at.lon);
    const double db = Wrap180(b.lon - at.lon);
    if ((da < 0) == (db < 0) || std::abs(da - db) >= 180.0) return false;
    // The signs of da and db differ here, so da - db is never zero; da / (da - db) is how far from
    // a to b the offset reaches zero, -10 / -20 = 0.5 in the example above.
    const double lat = a.lat + (b.lat - a.lat) * (da / (da - db));
    // Strictly north, so a point lying on the edge does not count this crossing.
    return lat > at.lat;
}

// One piece of a ring edge; edge is the index of the ring edge it came from, so both halves of a
// cut edge carry the same index.
struct Segment {
    LonLat a;
    LonLat b;
    int edge = 0;
};

// Edge i runs from point i to point (i + 1) mod n; an empty ring never enters the loop, so the
// modulo is never by zero.
std::vector<Segment> CutAtAntimeridian(const std::vector<LonLat>& ring) {
    std::vector<Segment> out;
    const int n = static_cast<int>(ring.size());
    for (int i = 0; i < n; ++i) {
        const LonLat a = ring[static_cast<std::size_t>(i)];
        const LonLat b = ring[static_cast<std::size_t>((i + 1) % n)];
        // Ends keep their exact values unless the edge crosses the antimeridian, so the point two
        // neighbouring edges share stays one point.
        const double bx = std::abs(b.lon - a.lon) <= 180.0 ? b.lon : a.lon + Wrap180(b.lon - a.lon);
        // bx outside [-180, 180] means the short way from a to b passes the antimeridian: a.lon
        // 179 and b.lon -179 give Wrap180(-358) = 2, so bx = 181.
        if (bx > 180.0 || bx < -180.0) {
            const double edge = bx > 180.0 ? 180.0 : -180.0;
            // The fraction (edge - a.lon) / (bx - a.lon) is 1 / 2 for 179 to 181, so lat is
            // halfway between the two ends' latitudes.
            const double lat = a.lat + (b.lat - a.lat) * (edge - a.lon) / (bx - a.lon);
            out.push_back({a, {edge, lat}, i});
            // The second half restarts on the far side of the line, and its end is moved back into
            // range by 360: 181 - 360 = -179, the stored b.lon.
            out.push_back({{-edge, lat}, {bx - 2 * edge, b.lat}, i});
        } else {
            out.push_back({a, {bx, b.lat}, i});
        }
    }
    return out;
}

// Cross product of p→q and p→s: positive when s lies left of the line from p to q (lon east, lat
// north), zero when the three are collinear.
double Orient(LonLat p, LonLat q, LonLat s) {
    return (q.lon - p.lon) * (s.lat - p.lat) - (q.lat - p.lat) * (s.lon - p.lon);
}

// Bounding-box test; Meet calls it only after an Orient of exactly zero, where it means s lies on
// segment pq.
bool Within(LonLat p, LonLat q, LonLat s) {
    return std::min(p.lon, q.lon) <= s.lon && s.lon <= std::max(p.lon, q.lon) &&
           std::min(p.lat, q.lat) <= s.lat && s.lat <= std::max(p.lat, q.lat);
}

// True for a proper crossing, where each segment's ends lie strictly on opposite sides of the
// other, and also when any end lies exactly on the other segment, so touches and overlaps count.
bool Meet(const Segment& s, const Segment& t) {
    const double d1 = Orient(t.a, t.b, s.a);
    const double d2 = Orient(t.a, t.b, s.b);
    const double d3 = Orient(s.a, s.b, t.a);
    const double d4 = Orient(s.a, s.b, t.b);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) {
        return true;
    }
    return (d1 == 0 && Within(t.a, t.b, s.a)) || (d2 == 0 && Within(t.a, t.b, s.b)) ||
           (d3 == 0 && Within(s.a, s.b, t.a)) || (d4 == 0 && Within(s.a, s.b, t.b));
}

}  // namespace

// These formulas put +z at longitude 0 on the equator, +x at 90 east and +y at the north pole;
// longitude comes out in [-180, 180].
LonLat LonLatOf(const MapPoint& p) {
    const Vec3 v = DecodeMapPoint(p);
    // Stored vectors are unit only to 3e-5, so latitude from atan2 rather than asin(y).
    return {std::atan2(v.x, v.z) * kDegrees, std::atan2(v.y, std::hypot(v.x, v.z)) * kDegrees};
}

// Points stay in stored order and the first is not repeated at the end, so the closing edge
// remains implicit.
std::vector<LonLat> RingLonLat(const MapPolygon& polygon) {
    std::vector<LonLat> out;
    for (int i = 0; i < polygon.pointCount; ++i) out.push_back(LonLatOf(polygon.points[i]));
    return out;
}

// codes[r] belongs to rings[r] and must exist for each ring; a point inside a land ring and inside
// a lake ring nested in it sums to 1 + (-1) = 0.
int LandValue(const std::vector<std::vector<LonLat>>& rings, const std::vector<int>& codes, LonLat at) {
    int sum = 0;
    for (std::size_t r = 0; r < rings.size(); ++r) {
        const auto& ring = rings[r];
        bool inside = false;
        for (std::size_t i = 0; i < ring.size(); ++i) {
            // The modulo joins the last point to the first for the closing edge; an empty ring has
            // no edges and stays outside.
            if (CrossesAbove(ring[i], ring[(i + 1) % ring.size()], at)) inside = !inside;
        }
        if (inside) sum += codes[r];
    }
    return sum;
}

std::vector<EdgePair> SelfIntersections(const std::vector<LonLat>& ring) {
    const std::vector<Segment> segments = CutAtAntimeridian(ring);
    // Bucket the segments into one-degree cells so only near neighbours are compared.
    std::map<std::pair<int, int>, std::vector<std::size_t>> cells;
    for (std::size_t k = 0; k < segments.size(); ++k) {
        const Segment& s = segments[k];
        // A segment goes into every cell its bounding box covers: one from (0.5, 0.5) to (2.2,
        // 0.7) fills cells x = 0, 1 and 2 at y = 0.
        const int x0 = static_cast<int>(std::floor(std::min(s.a.lon, s.b.lon)));
        const int x1 = static_cast<int>(std::floor(std::max(s.a.lon, s.b.lon)));
        const int y0 = static_cast<int>(std::floor(std::min(s.a.lat, s.b.lat)));
        const int y1 = static_cast<int>(std::floor(std::max(s.a.lat, s.b.lat)));
        for (int x = x0; x <= x1; ++x) {
            for (int y = y0; y <= y1; ++y) cells[{x, y}].push_back(k);
        }
    }
    const int n = static_cast<int>(ring.size());
    std::vector<EdgePair> found;
    for (const auto& [cell, list] : cells) {
        for (std::size_t p = 0; p < list.size(); ++p) {
            for (std::size_t q = p + 1; q < list.size(); ++q) {
                const Segment& s = segments[list[p]];
                const Segment& t = segments[list[q]];
                const int d = std::abs(s.edge - t.edge);
                // Skips the two halves of one cut edge (d = 0), consecutive edges (d = 1), and the
                // last edge against the first (d = n - 1), which share ring point 0; for n = 4
                // these are edges 3 and 0.
                if (d <= 1 || d == n - 1) continue;
                // Storing the smaller index first makes a pair that is met again in another shared
                // cell come out identical, so the sort and unique below can drop the repeats.
                if (Meet(s, t)) found.push_back({std::min(s.edge, t.edge), std::max(s.edge, t.edge)});
            }
        }
    }
    std::sort(found.begin(), found.end(), [](EdgePair l, EdgePair r) {
        return std::pair(l.first, l.second) < std::pair(r.first, r.second);
    });
    found.erase(std::unique(found.begin(), found.end(),
                            [](EdgePair l, EdgePair r) { return l.first == r.first && l.second == r.second; }),
                found.end());
    return found;
}

}  // namespace zs::test
