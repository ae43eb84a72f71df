// Land pass, stage 1 of 4 (before land_crossing_pairing, land_scan_conversion and
// land_pass_threads): ring clipping. A scanner decodes each ring, turns it to the view, cuts it at
// the horizon (globe) or the back meridian (Mercator) and hands its visible edges, and the rim
// arcs or border walks that close it, to its row lists; a finished ring becomes spans.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "geo/projection.h"
#include "geo/raster_geometry.h"
#include "geo/view_rotation.h"
#include "mapdata/map_tables.h"
#include "render/land_crossing_pairing.h"
#include "render/land_scan.h"
#include "render/land_scan_conversion.h"

namespace zs {

class LandScanner {
public:
    LandScanner(const RasterGeometry& g, const ViewRotation& r)
        : g_(g), r_(r), borders_(MakeMercatorBorders(g)), rows_(g.width, g.height) {}

    void GlobeOutline();
    void GlobeRing(const MapPolygon& polygon);
    void MercatorOutline();
    void MercatorRing(const MapPolygon& polygon);

    // The spans since the last call; the scanner then starts a new list.
    std::vector<LandSpan> TakeSpans() { return std::exchange(spans_, {}); }

private:
    double PixelX(double x) const { return g_.cx + g_.scale * x; }
    double PixelY(double y) const { return g_.cy - g_.scale * y; }
    void Arc(double ax, double ay, double a0, double bx, double by, double a1);
    void PairHorizonCrossings();
    void PairRimCrossings();
    void RimWalk(const RimCrossing& from, const RimCrossing& to);
    void Finish(std::int16_t code);
    void DecodeCounterClockwise(const MapPolygon& polygon, std::size_t count);

    RasterGeometry g_;
    ViewRotation r_;
    MercatorBorders borders_;
    RowIntersections rows_;
    std::vector<LandSpan> spans_;
    std::vector<RimCrossing> crossings_;
    std::vector<Vec3> earth_;
    std::vector<Vec3> view_;
    std::vector<MercatorPoint> map_;
    std::vector<bool> abscissaKnown_;
};

}  // namespace zs
