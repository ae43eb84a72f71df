// The two projections from view coordinates (see view_rotation.h) to pixels, and back from a
// pixel of the globe. Screen Y grows downward.
#pragma once

#include <optional>

#include "geo/raster_geometry.h"
#include "geo/unit_vector.h"
#include "geo/view_rotation.h"

namespace zs {

struct PixelPoint {
    double x = 0;
    double y = 0;
};

// Orthographic globe: the disc of radius R about (cx, cy). The caller decides visibility on the
// view z (IsVisible); the back hemisphere projects onto the same disc.
PixelPoint ProjectOrthographic(const Vec3& view, const RasterGeometry& g);

struct MercatorPoint {
    double u = 0;  // longitude from the view centre, radians, -pi ... pi
    double v = 0;  // Mercator ordinate
    PixelPoint pixel;
};

// Mercator map of the turned sphere: with a non-zero view latitude this is an oblique Mercator
// about the view centre. The world spans X from cx - pi R to cx + pi R.
MercatorPoint ProjectMercator(const Vec3& view, const RasterGeometry& g);

// The Mercator ordinate of the poles: MercatorY clamps there instead of overflowing.
inline constexpr double kMercatorPoleOrdinate = 1e6;

// Mercator ordinate ln(tan(asin(s) / 2 + pi / 4)), that is atanh(s), of the sine s of a latitude;
// the poles (and any |s| beyond 1 from rounding) clamp to +-kMercatorPoleOrdinate.
double MercatorY(double sine_of_latitude);

// Latitude and longitude (radians) under a pixel of the orthographic globe, or nothing when the
// pixel lies outside the disc.
std::optional<LatLong> ScreenToLatLong(double x, double y, const RasterGeometry& g,
                                       const ViewRotation& r);

// The same in single precision from the pixel's offset on, as dragging the globe has always turned
// it; results widened to double.
std::optional<LatLong> ScreenToLatLongSingle(PixelPoint pixel, const RasterGeometry& g, const ViewRotation& r);

// Latitude and longitude (radians) of the point at the centre of the view, in the same single
// precision.
LatLong ViewCentreLatLongSingle(const ViewRotation& r);

// Latitude and longitude (radians) under a pixel of the Mercator map, or nothing beyond the one
// world width it spans (cx - pi R ... cx + pi R).
std::optional<LatLong> MercatorToLatLong(double x, double y, const RasterGeometry& g, const ViewRotation& r);

// The sun's direction in view coordinates, from the sub-solar point in degrees. Shading takes dot
// products of surface normals with it.
Vec3 SunDirectionInView(double sun_latitude_degrees, double sun_longitude_degrees,
                        const ViewRotation& r);

}  // namespace zs
