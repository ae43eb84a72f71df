#include "render/land_ring_clipping.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "geo/error.h"

namespace zs {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2.0 * std::numbers::pi;
// Rim arcs are cut into pieces at most this many pixels long, and never coarser than kMaxArcStep.
constexpr double kArcPiecePixels = 10.0;
constexpr double kMaxArcStep = 0.05;
// Closer than this (a few millionths of a pixel on any globe) a point counts as on the horizon or
// on the back meridian.
constexpr double kOnTheLine = 1e-12;

// Mercator border sides, numbered counter-clockwise.
enum MapSide : int { kEastSide = 0, kNorthSide = 1, kWestSide = 2, kSouthSide = 3 };

// The Mercator ordinate where the great circle through a and b meets the back meridian. A point
// on the meridian is its own crossing; otherwise the crossing lies along the x = 0 direction of
// the circle's normal a x b, which stays accurate when an end is close to the meridian.
double BackMeridianOrdinate(const Vec3& a, const Vec3& b) {
    double y = 0;
    double z = 0;
    if (a.x == 0.0 || b.x == 0.0) {
        const Vec3& on = a.x == 0.0 ? a : b;
        y = on.y;
        z = on.z;
    } else {
        y = a.y * b.x - a.x * b.y;
        z = a.z * b.x - a.x * b.z;
    }
    const double length = std::sqrt(y * y + z * z);
    double s = length > 0.0 ? y / length : 0.0;
    if (z > 0.0) {
        s = -s;
    }
    return MercatorY(s);
}

}  // namespace

MercatorBorders MakeMercatorBorders(const RasterGeometry& g) {
    return {g.cx - kPi * g.scale, g.cx + kPi * g.scale, g.cy - kMercatorPoleOrdinate * g.scale,
            g.cy + kMercatorPoleOrdinate * g.scale};
}

// The rim closes a clipped ring on its left, so every ring must run counter-clockwise seen from
// outside the sphere round the side it encloses, the smaller one. The map stores lakes the other
// way round; a lake closed on the wrong side would cover the whole visible Earth with water.
void LandScanner::DecodeCounterClockwise(const MapPolygon& polygon, std::size_t count) {
    earth_.resize(count);
    Vec3 centre;
    for (std::size_t i = 0; i < count; ++i) {
        earth_[i] = DecodeMapPoint(polygon.points[i]);
        centre = {centre.x + earth_[i].x, centre.y + earth_[i].y, centre.z + earth_[i].z};
    }
    double turn = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec3& a = earth_[i];
        const Vec3& b = earth_[i + 1 == count ? 0 : i + 1];
        turn += (a.y * b.z - a.z * b.y) * centre.x + (a.z * b.x - a.x * b.z) * centre.y +
                (a.x * b.y - a.y * b.x) * centre.z;
    }
    if (turn < 0.0) {
        std::reverse(earth_.begin(), earth_.end());
    }
}

void LandScanner::Finish(std::int16_t code) {
    if (rows_.AnyTouched()) {
        rows_.EmitSpans(code, spans_);
    }
}

void LandScanner::GlobeOutline() {
    rows_.ResetTouched();
    Arc(1.0, 0.0, 0.0, 1.0, 0.0, kTwoPi);
    Finish(kOutlineCode);
}

void LandScanner::Arc(double ax, double ay, double a0, double bx, double by, double a1) {
    // Equal angles are a ring touching the horizon at one point: an empty arc, not a broken pair.
    if (a0 > a1) {
        RaiseError(ErrorNumber::kHorizonArcOrder);
    }
    const double step = std::min(kArcPiecePixels / g_.scale, kMaxArcStep);
    double px = PixelX(ax);
    double py = PixelY(ay);
    const auto first = static_cast<long long>(std::ceil(a0 / step));
    const auto last = static_cast<long long>(std::floor(a1 / step));
    for (long long i = first; i <= last; ++i) {
        const double angle = static_cast<double>(i) * step;
        const double qx = PixelX(std::cos(angle));
        const double qy = PixelY(std::sin(angle));
        rows_.AddEdge(px, py, qx, qy);
        px = qx;
        py = qy;
    }
    rows_.AddEdge(px, py, PixelX(bx), PixelY(by));
}

void LandScanner::GlobeRing(const MapPolygon& polygon) {
    const auto count = static_cast<std::size_t>(std::max(polygon.pointCount, 0));
    if (count == 0) {
        return;
    }
    DecodeCounterClockwise(polygon, count);
    view_.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        view_[i] = RotateToView(earth_[i], r_);
        // A point on the horizon up to rounding is put exactly on it, so that the two edges
        // meeting there agree on one crossing and a ring that only touches the horizon pairs.
        if (std::abs(view_[i].z) < kOnTheLine) {
            view_[i].z = 0.0;
        }
    }
    rows_.ResetTouched();
    const auto horizonCrossing = [](const Vec3& a, const Vec3& b) {
        double px = 0;
        double py = 0;
        if (a.z == 0.0 || b.z == 0.0) {
            const Vec3& on = a.z == 0.0 ? a : b;
            px = on.x;
            py = on.y;
        } else {
            const double t = b.z / (b.z - a.z);
            px = b.x - (b.x - a.x) * t;
            py = b.y - (b.y - a.y) * t;
        }
        const double length = std::sqrt(px * px + py * py);
        return RimCrossing{kEntering, px / length, py / length, 0.0};
    };
    for (std::size_t i = 0; i < count; ++i) {
        const Vec3& a = view_[i == 0 ? count - 1 : i - 1];
        const Vec3& b = view_[i];
        const bool aVisible = IsVisible(a);
        const bool bVisible = IsVisible(b);
        if (!aVisible && !bVisible) {
            continue;
        }
        if (aVisible && bVisible) {
            rows_.AddEdge(PixelX(a.x), PixelY(a.y), PixelX(b.x), PixelY(b.y));
            continue;
        }
        RimCrossing k = horizonCrossing(a, b);
        k.along = std::atan2(k.y, k.x);
        if (bVisible) {
            k.kind = kEntering;
            rows_.AddEdge(PixelX(k.x), PixelY(k.y), PixelX(b.x), PixelY(b.y));
        } else {
            k.kind = kLeaving;
            rows_.AddEdge(PixelX(a.x), PixelY(a.y), PixelX(k.x), PixelY(k.y));
        }
        crossings_.push_back(k);
    }
    if (!crossings_.empty()) {
        PairHorizonCrossings();
    }
    Finish(static_cast<std::int16_t>(polygon.code));
}

void LandScanner::MercatorOutline() {
    rows_.ResetTouched();
    const MercatorBorders& b = borders_;
    rows_.AddEdge(b.right, b.top, b.left, b.top);
    rows_.AddEdge(b.left, b.top, b.left, b.bottom);
    rows_.AddEdge(b.left, b.bottom, b.right, b.bottom);
    rows_.AddEdge(b.right, b.bottom, b.right, b.top);
    Finish(kOutlineCode);
}

void LandScanner::MercatorRing(const MapPolygon& polygon) {
    const auto count = static_cast<std::size_t>(std::max(polygon.pointCount, 0));
    if (count == 0) {
        return;
    }
    DecodeCounterClockwise(polygon, count);
    view_.resize(count);
    map_.resize(count);
    abscissaKnown_.assign(count, false);
    for (std::size_t i = 0; i < count; ++i) {
        view_[i] = RotateToView(earth_[i], r_);
        // A point on the back meridian up to rounding is put exactly on its east side, so that the
        // edges meeting there agree on one crossing.
        if (std::abs(view_[i].x) < kOnTheLine && view_[i].z < 0.0) {
            view_[i].x = 0.0;
        }
        map_[i].v = MercatorY(view_[i].y);
    }
    // Most edges of the detailed coastline cross no row centre and add nothing: their abscissae
    // (an arc tangent each) are only worked out for the edges that need them.
    const auto abscissa = [this](std::size_t i) {
        if (!abscissaKnown_[i]) {
            map_[i].u = std::atan2(view_[i].x, view_[i].z);
            abscissaKnown_[i] = true;
        }
        return map_[i].u;
    };
    rows_.ResetTouched();
    const MercatorBorders& border = borders_;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t ia = i == 0 ? count - 1 : i - 1;
        const double ay = PixelY(map_[ia].v);
        const double by = PixelY(map_[i].v);
        // Both ends east of the back meridian, or both west: their abscissae lie within pi of
        // each other, so the edge cannot cross it.
        const bool oneSide = (view_[ia].x > 0.0 && view_[i].x > 0.0) || (view_[ia].x < 0.0 && view_[i].x < 0.0);
        if (oneSide) {
            if (rows_.CrossesAnyRow(ay, by)) {
                rows_.AddEdge(PixelX(abscissa(ia)), ay, PixelX(abscissa(i)), by);
            }
            continue;
        }
        const double d = abscissa(i) - abscissa(ia);
        if (d > kPi || d < -kPi) {
            const double w = BackMeridianOrdinate(view_[ia], view_[i]);
            const double y = PixelY(w);
            // Westward across the back meridian leaves by the west edge; eastward by the east edge.
            const bool westward = d > kPi;
            const double leaveX = westward ? border.left : border.right;
            const double enterX = westward ? border.right : border.left;
            rows_.AddEdge(PixelX(map_[ia].u), ay, leaveX, y);
            crossings_.push_back({kLeaving, westward ? -kPi : kPi, w, westward ? 2.0 : 0.0});
            rows_.AddEdge(enterX, y, PixelX(map_[i].u), by);
            crossings_.push_back({kEntering, westward ? kPi : -kPi, w, westward ? 0.0 : 2.0});
        } else {
            rows_.AddEdge(PixelX(map_[ia].u), ay, PixelX(map_[i].u), by);
        }
    }
    if (!crossings_.empty()) {
        PairRimCrossings();
    }
    Finish(static_cast<std::int16_t>(polygon.code));
}

void LandScanner::RimWalk(const RimCrossing& from, const RimCrossing& to) {
    int side = static_cast<int>(from.along);
    const int target = static_cast<int>(to.along);
    double px = PixelX(from.x);
    double py = PixelY(from.y);
    const MercatorBorders& b = borders_;
    while (side != target) {
        double qx = 0;
        double qy = 0;
        switch (side) {
            case kEastSide: qx = b.right; qy = b.top; side = kNorthSide; break;
            case kNorthSide: qx = b.left; qy = b.top; side = kWestSide; break;
            case kWestSide: qx = b.left; qy = b.bottom; side = kSouthSide; break;
            case kSouthSide: qx = b.right; qy = b.bottom; side = kEastSide; break;
            default: RaiseError(ErrorNumber::kRimWalkSide);
        }
        rows_.AddEdge(px, py, qx, qy);
        px = qx;
        py = qy;
    }
    rows_.AddEdge(px, py, PixelX(to.x), PixelY(to.y));
}

}  // namespace zs
