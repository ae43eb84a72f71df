// The land pass: the built-in land and lake rings turned into horizontal pixel runs, one sorted
// list for the whole raster. Each run carries a code; the shading step adds the codes covering a
// pixel and reads the sum as off the Earth (0), water (1 ... 64) or land (65 ... 255).
//
// Rings are filled even-odd. On the globe a ring that goes behind the horizon is closed again by
// an arc along the rim, counter-clockwise on the screen from where it leaves to where it comes
// back; on the Mercator map a ring cut at the back meridian is closed along the map's border.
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
// given, runs once on one of the threads meanwhile (work that needs no spans).
std::vector<LandSpan> LandPass(bool globe, const RasterGeometry& g, const ViewRotation& r,
                               std::span<const MapPolygon> polygons, WorkerPool* pool = nullptr,
                               const std::function<void()>& alongside = {});

// The rows crossed by the edges of one ring, collected until the ring is turned into spans.
// A row counts an edge when its centre line lies in [smaller y, larger y) of the edge.
class RowIntersections {
public:
    RowIntersections(int width, int height);

    void ResetTouched();
    bool AnyTouched() const { return highest_ >= lowest_; }
    void AddEdge(double x0, double y0, double x1, double y1);
    // Whether AddEdge would add anything for an edge between these rows' ordinates.
    bool CrossesAnyRow(double y0, double y1) const;
    // Pairs the sorted crossings of each touched row into spans with code and empties the rows.
    void EmitSpans(std::int16_t code, std::vector<LandSpan>& spans);

private:
    struct RowRange {
        int first = 0;
        int last = -1;
        bool empty() const { return first > last; }
    };
    RowRange RowsCrossed(double y0, double y1) const;

    struct Crossing {
        int row;
        double x;
    };

    int width_;
    int height_;
    // One flat list for the ring, grouped by row when it is emitted: a scanner's lists grow to the
    // largest ring once and are then reused, so a frame allocates a handful of times, not once per row.
    std::vector<Crossing> crossings_;
    std::vector<double> grouped_;
    std::vector<std::size_t> rowStart_;
    int lowest_;
    int highest_;
};

}  // namespace zs
