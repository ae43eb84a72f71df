/*
 * Projects overlay polylines, given as unit vectors, into the 8-bit raster. Each point is rotated
 * into the view. Each segment is then clipped: to the front hemisphere on the globe, or to the
 * latitude band the Mercator map shows. A LinePen draws the segment as pieces about kPiecePixels
 * long, whose inner points are pushed back onto the sphere so the segment follows a great circle.
 * DrawLayer gives each layer its own pen, slot and optional KeptLinePixels. The two public passes
 * choose which layers are drawn and in what order.
 */
#include "render/polylines.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "geo/projection.h"
#include "mapdata/map_tables.h"
#include "render/palette.h"

namespace zs {
namespace {

// Pieces of a segment are about this many pixels long; a segment up to twice that is straight.
constexpr int kPiecePixels = 3;
// Far beyond any bitmap, yet small enough for the line stepping's 64-bit arithmetic.
constexpr double kPixelLimit = 1073741824.0;

// A pixel coordinate truncated toward zero; NaN (a degenerate clip) lands far outside.
std::int64_t Truncated(double value) {
    // Written as a negated comparison so that NaN, which fails every comparison, also takes this
    // branch and maps to the far negative limit.
    if (!(value > -kPixelLimit)) {
        return -static_cast<std::int64_t>(kPixelLimit);
    }
    if (value > kPixelLimit) {
        return static_cast<std::int64_t>(kPixelLimit);
    }
    return static_cast<std::int64_t>(value);
}

struct FloatGeometry {
    float scale;
    float cx;
    float cy;
};

// Narrowing the geometry to float keeps all projection arithmetic single precision.
FloatGeometry Floats(const RasterGeometry& g) {
    return {static_cast<float>(g.scale), static_cast<float>(g.cx), static_cast<float>(g.cy)};
}

// Orthographic view: view x runs right and y runs up, so the row is cy minus y*scale; the result
// is truncated, not rounded.
PenPoint GlobePixel(const Vec3f& v, const FloatGeometry& g) {
    return {Truncated(static_cast<double>(v.x * g.scale + g.cx)), Truncated(static_cast<double>(g.cy - v.y * g.scale))};
}

// The column is the view longitude atan2(x, z) in radians times scale; adding 0.5 before
// truncating rounds non-negative coordinates, so a point with x = 0 and z > 0 lands on column cx.
PenPoint MercatorPixel(const Vec3f& v, const FloatGeometry& g) {
    const float u = std::atan2(v.x, v.z);
    const auto ordinate = static_cast<float>(MercatorY(static_cast<double>(v.y)));
    return {Truncated(static_cast<double>(u * g.scale + g.cx + 0.5F)),
            Truncated(static_cast<double>(g.cy - ordinate * g.scale + 0.5F))};
}

int PixelDistance(PenPoint a, PenPoint b) {
    const auto dx = static_cast<double>(a.x - b.x);
    const auto dy = static_cast<double>(a.y - b.y);
    // The cap keeps the cast to int from overflowing for far-off clipped ends.
    return static_cast<int>(std::min(std::sqrt(dx * dx + dy * dy), kPixelLimit));
}

// The point s/len of the way from a to b, pushed back onto the sphere.
Vec3f Between(const Vec3f& a, const Vec3f& b, int s, int len) {
    // For s = 3 and len = 12, t = 0.25; a zero-length midpoint (opposite ends) is returned without
    // normalising.
    const float t = static_cast<float>(s) / static_cast<float>(len);
    const Vec3f p{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), a.z + t * (b.z - a.z)};
    const float length = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
    if (length == 0.0F) {
        return p;
    }
    return {p.x / length, p.y / length, p.z / length};
}

// Converts a chord length to its arc angle; the clamp keeps asin defined when float rounding
// pushes |d/2| past 1.
float ArcChord(float d) { return 2.0F * std::asin(std::clamp(d / 2.0F, -1.0F, 1.0F)); }

std::span<const Vec3f> Points(const MapPolyline& line) {
    // A negative pointCount yields an empty span.
    return {line.points, static_cast<std::size_t>(std::max(line.pointCount, 0))};
}

void DrawLayer(bool globe, const LineCanvas& canvas, std::uint8_t slot, auto&& forEachLine,
               KeptLinePixels* kept = nullptr) {
    // A fresh pen per layer, so one layer's last position never joins onto the next layer's first
    // line.
    LinePen pen(canvas.raster, slot, kept);
    forEachLine([&](std::span<const Vec3f> points) {
        if (globe) {
            DrawGlobePolyline(points, canvas, pen);
        } else {
            DrawMercatorPolyline(points, canvas, pen);
        }
    });
}

}  // namespace

// Extends the segment within the x-z plane and the y-z plane to where z = 0: hx = b.x - b.z/s. The
// resulting (hx, hy, 0) is normalised onto the horizon circle. The slope s is non-zero because the
// caller only calls this when the z signs differ. Whichever end has z < 0 is replaced.
void ClipToHorizon(Vec3f& b, Vec3f& a) {
    float hx = b.x;
    if (b.x - a.x != 0.0F) {
        const float s = (b.z - a.z) / (b.x - a.x);
        hx = -(b.z - b.x * s) / s;
    }
    float hy = b.y;
    if (b.y - a.y != 0.0F) {
        const float s = (b.z - a.z) / (b.y - a.y);
        hy = -(b.z - b.y * s) / s;
    }
    const float r = std::sqrt(hx * hx + hy * hy);
    const Vec3f h{hx / r, hy / r, 0.0F};
    if (b.z >= 0.0F) {
        a = h;
    } else {
        b = h;
    }
}

void ClipToLatitudeBand(Vec3f& b, Vec3f& a, float limit) {
    Vec3f* moved = nullptr;
    float edge = limit;
    // The ends are checked in this order, and only the first end found beyond the band is moved.
    if (b.y > limit) {
        moved = &b;
    } else if (a.y > limit) {
        moved = &a;
    } else if (b.y < -limit) {
        moved = &b;
        edge = -limit;
    } else if (a.y < -limit) {
        moved = &a;
        edge = -limit;
    } else {
        return;
    }
    const float dx = ArcChord(b.x - a.x);
    const float dy = ArcChord(b.y - a.y);
    const float dz = ArcChord(b.z - a.z);
    // f is the fraction of the b-to-a arc in y that reaches the edge; the moved end gets y = edge,
    // and x and z are advanced from b by the same fraction of their component arcs.
    const float f = dy == 0.0F ? 0.0F : ArcChord(b.y - edge) / dy;
    *moved = Vec3f{b.x - 2.0F * std::sin(f * dx / 2.0F), edge, b.z - 2.0F * std::sin(f * dz / 2.0F)};
}

void DrawGlobePolyline(std::span<const Vec3f> points, const LineCanvas& canvas, LinePen& pen) {
    if (points.size() < 2) {
        return;
    }
    const FloatGeometry g = Floats(canvas.geometry);
    Vec3f a = RotateToView(points[0], canvas.rotation);
    for (std::size_t i = 1; i < points.size(); ++i) {
        Vec3f b = RotateToView(points[i], canvas.rotation);
        // Written with negations so that NaN depths count as hidden; segments with both ends on or
        // behind the horizon draw nothing.
        if (!(a.z > 0.0F) && !(b.z > 0.0F)) {
            a = b;
            continue;
        }
        if (a.z * b.z < 0.0F) {
            ClipToHorizon(b, a);
        }
        const PenPoint pa = GlobePixel(a, g);
        const PenPoint pb = GlobePixel(b, g);
        const int len = PixelDistance(pa, pb);
        pen.MoveTo(pa);
        // For len 12 the loop visits s = 3 and 6 (it stops below 9), then the end pixel; up to 6
        // pixels the segment is one straight line.
        if (len > 2 * kPiecePixels) {
            for (int s = kPiecePixels; s < len - kPiecePixels; s += kPiecePixels) {
                pen.LineTo(GlobePixel(Between(a, b, s, len), g));
            }
        }
        // A zero-length segment leaves only the MoveTo.
        if (len > 0) {
            pen.LineTo(pb);
        }
        a = b;
    }
}

void DrawMercatorPolyline(std::span<const Vec3f> points, const LineCanvas& canvas, LinePen& pen) {
    if (points.size() < 2) {
        return;
    }
    const FloatGeometry g = Floats(canvas.geometry);
    // 2(atan(e^m) - π/4) is the latitude whose Mercator ordinate is m. With m = cy/scale, this is
    // the latitude shown on row 0 under the standard inverse Mercator, and band is its sine, the y
    // of unit vectors at that latitude.
    const float band = std::sin(2.0F * (std::atan(std::exp(g.cy / g.scale)) - 0.78539816F));
    // A jump of more than a quarter world width is the line wrapping round the back meridian.
    const std::int64_t wrap = static_cast<std::int64_t>(canvas.borders.right - canvas.borders.left) >> 2;
    const auto goTo = [&](PenPoint q) {
        // For borders 0 to 1000 the wrap is 250 columns, so a piece that jumps 900 columns is a
        // move, not a line across the map.
        if (std::llabs(pen.Position().x - q.x) > wrap) {
            pen.MoveTo(q);
        } else {
            pen.LineTo(q);
        }
    };
    Vec3f a = RotateToView(points[0], canvas.rotation);
    for (std::size_t i = 1; i < points.size(); ++i) {
        Vec3f b = RotateToView(points[i], canvas.rotation);
        // Both ends beyond the same edge: the segment is dropped; otherwise one end is pulled onto
        // the band.
        if ((a.y > band && b.y > band) || (a.y < -band && b.y < -band)) {
            a = b;
            continue;
        }
        ClipToLatitudeBand(b, a, band);
        const PenPoint pa = MercatorPixel(a, g);
        const PenPoint pb = MercatorPixel(b, g);
        const int len = PixelDistance(pa, pb);
        pen.MoveTo(pa);
        if (len > 2 * kPiecePixels) {
            for (int s = kPiecePixels; s < len - kPiecePixels; s += kPiecePixels) {
                goTo(MercatorPixel(Between(a, b, s, len), g));
            }
        }
        if (len > 0) {
            goTo(pb);
        }
        a = b;
    }
}

std::array<SeaBoundary, 24> SeaBoundaryMeridians() {
    constexpr float k = 0.7071067811F;
    constexpr float c = 0.70710677F;
    std::array<SeaBoundary, 24> lines{};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Each meridian has five points (north pole, 45 degrees north, equator, 45 degrees south,
        // south pole) at longitude angle, with x from the cosine and z from the sine; the drawers
        // fill in great-circle pieces between them.
        const double angle = 0.1308997 + static_cast<double>(i) * 0.2617993877991494;
        const auto ca = static_cast<float>(std::cos(angle));
        const auto sa = static_cast<float>(std::sin(angle));
        lines[i] = {Vec3f{0, 1, 0}, Vec3f{k * ca, c, k * sa}, Vec3f{ca, 0, sa}, Vec3f{k * ca, -c, k * sa},
                    Vec3f{0, -1, 0}};
    }
    return lines;
}

void DrawLinesBeforeShading(const RenderOptions& options, bool globe, const LineCanvas& canvas) {
    if (!options.seaZoneLines) {
        return;
    }
    // These lines go straight into the raster with no kept pixels, since the later shading must be
    // able to overwrite them.
    const auto meridians = SeaBoundaryMeridians();
    DrawLayer(globe, canvas, kSlotTimeZoneSea, [&](auto&& draw) {
        for (const SeaBoundary& line : meridians) {
            draw(std::span<const Vec3f>(line));
        }
    });
}

void DrawLinesAfterShading(const RenderOptions& options, bool globe, const LineCanvas& canvas,
                           KeptLinePixels* kept) {
    // The date line and the prime meridian share the date-line slot and so get one colour.
    if (options.dateLine) {
        DrawLayer(globe, canvas, kSlotDateLine, [](auto&& draw) { draw(DateLinePolyline()); }, kept);
    }
    if (options.greenwichMeridian) {
        DrawLayer(globe, canvas, kSlotDateLine, [](auto&& draw) { draw(GreenwichPolyline()); }, kept);
    }
    if (options.landZoneLines) {
        DrawLayer(
            globe, canvas, kSlotTimeZoneLand,
            [](auto&& draw) {
                for (const MapPolyline& line : TimeZoneBoundaryTable()) {
                    draw(Points(line));
                }
            },
            kept);
    }
    if (options.equator) {
        DrawLayer(globe, canvas, kSlotEquator, [](auto&& draw) { draw(EquatorPolyline()); }, kept);
    }
}

}  // namespace zs
