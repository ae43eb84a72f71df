// Small helpers shared by the render tests: an owned raster, rings built from latitude and
// longitude, and the pixel classes the land pass gives.
#pragma once

#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "geo/angles.h"
#include "geo/pixel_levels.h"
#include "geo/raster_geometry.h"
#include "geo/unit_vector.h"
#include "mapdata/map_tables.h"
#include "render/land_scan.h"
#include "render/raster.h"
#include "render/shading.h"

namespace zs::test {

class OwnedRaster {
public:
    OwnedRaster(int width, int height)
        : bytes_(static_cast<std::size_t>(Raster8::StrideFor(width)) * static_cast<std::size_t>(height)),
          raster_{width, height, Raster8::StrideFor(width), bytes_.data()} {}
    const Raster8& get() const { return raster_; }
    std::uint8_t At(int x, int y) const { return raster_.Row(y)[x]; }

private:
    std::vector<std::uint8_t> bytes_;
    Raster8 raster_;
};

struct LatLon {
    double latitude;   // degrees
    double longitude;  // degrees
};

// A ring of map points; keeps the storage the MapPolygon points into.
class Ring {
public:
    Ring(std::int32_t code, std::initializer_list<LatLon> corners) : code_(code) {
        for (const LatLon& c : corners) {
            points_.push_back(EncodeMapPoint(
                UnitVectorFromLatLong(c.latitude * kDegreesToRadians, c.longitude * kDegreesToRadians)));
        }
    }
    // A circle of latitude, west to east (counter-clockwise round the north pole seen from outside).
    static Ring Parallel(std::int32_t code, double latitude, int count) {
        Ring ring(code, {});
        for (int i = 0; i < count; ++i) {
            const double longitude = -180.0 + 360.0 * i / count;
            ring.points_.push_back(EncodeMapPoint(
                UnitVectorFromLatLong(latitude * kDegreesToRadians, longitude * kDegreesToRadians)));
        }
        return ring;
    }
    Ring Reversed() const {
        Ring ring(code_, {});
        ring.points_.assign(points_.rbegin(), points_.rend());
        return ring;
    }
    MapPolygon Polygon() const { return MapPolygon{code_, static_cast<std::int32_t>(points_.size()), points_.data()}; }

private:
    std::int32_t code_;
    std::vector<MapPoint> points_;
};

// Pixel classes of the whole raster, row by row.
inline std::vector<std::vector<std::uint8_t>> ClassesOf(std::span<const LandSpan> spans, const RasterGeometry& g) {
    RowClassifier classifier(spans);
    std::vector<std::vector<std::uint8_t>> rows(static_cast<std::size_t>(g.height),
                                                std::vector<std::uint8_t>(static_cast<std::size_t>(g.width)));
    for (int row = 0; row < g.height; ++row) {
        classifier.Classify(row, rows[static_cast<std::size_t>(row)]);
    }
    return rows;
}

}  // namespace zs::test
