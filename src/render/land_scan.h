// The land pass: the built-in land and lake rings turned into horizontal pixel runs, one sorted
// list for the whole raster. Each run carries a code; the shading step adds the codes covering a
// pixel and reads the sum as off the Earth (0), water (1 ... 64) or land (65 ... 255).
//
// Rings are filled even-odd. On the globe a ring that goes behind the horizon is closed again by
// an arc along the rim, counter-clockwise on the screen from where it leaves to where it comes
// back; on the Mercator map a ring cut at the back meridian is closed along the map's border.
//
// The stages, in the order a ring meets them:
//   1. land_ring_clipping: a ring decoded, turned to the view and cut at the horizon or the back
//      meridian, its visible edges handed to the scan conversion (LandScanner);
//   2. land_crossing_pairing: the places where it left and re-entered paired round the rim and
//      joined by rim arcs or border walks;
//   3. land_scan_conversion: the edges' row crossings paired into spans (RowIntersections), and
//      all spans sorted by row;
//   4. land_pass_threads: LandPass, the rings shared out among the pool's threads in pieces and
//      the pieces' spans joined in table order.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "geo/raster_geometry.h"
#include "geo/view_rotation.h"
#include "mapdata/map_tables.h"
#include "render/worker_pool.h"

namespace zs {

struct LandSpan {
    std::int16_t row = 0;    // 0 at the top
    std::int16_t first = 0;  // first covered column
    std::int16_t last = 0;   // last covered column, inclusive
    std::int16_t code = 0;   // kOutlineCode for the Earth's outline, else the ring's code
    friend bool operator==(const LandSpan&, const LandSpan&) = default;
};

// The code of the whole Earth's outline (disc or map rectangle): one land ring on it makes 65.
inline constexpr std::int16_t kOutlineCode = 64;

// The Mercator map's border in bitmap pixels: one world width, and the ordinates of the poles.
struct MercatorBorders {
    double left = 0;
    double right = 0;
    double top = 0;
    double bottom = 0;
};

MercatorBorders MakeMercatorBorders(const RasterGeometry& g);

// The outline and every ring in table order, sorted by row. Raises the scan conversion's numbered
// errors when a ring breaks the pairing invariants. With a pool, the rings are shared out among
// its threads in pieces of about equal points; the list is the same as with none. `alongside`, when
// given, runs once on one of the threads meanwhile (work that needs no spans). `before`, when given,
// is work cut in slices that `alongside` needs done: before(0, n) ... before(n - 1, n) run first,
// one thread each, n the threads in use, and `alongside` on the thread that ends the last.
std::vector<LandSpan> LandPass(bool globe, const RasterGeometry& g, const ViewRotation& r,
                               std::span<const MapPolygon> polygons, WorkerPool* pool = nullptr,
                               const std::function<void()>& alongside = {},
                               const std::function<void(int slice, int slices)>& before = {});

}  // namespace zs
