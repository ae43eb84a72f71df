#include "render/land_scan.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <new>
#include <numbers>
#include <utility>

#include "geo/error.h"
#include "geo/projection.h"

namespace zs {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2.0 * std::numbers::pi;
// Rim arcs are cut into pieces at most this many pixels long, and never coarser than kMaxArcStep.
constexpr double kArcPiecePixels = 10.0;
// Pieces of the rings per thread in a pass with threads.
constexpr int kPiecesPerThread = 4;
constexpr double kMaxArcStep = 0.05;
// Closer than this (a few millionths of a pixel on any globe) a point counts as on the horizon or
// on the back meridian.
constexpr double kOnTheLine = 1e-12;

enum CrossingKind : int { kEntering = 0, kLeaving = 1 };

// Where a ring's boundary leaves or re-enters the drawable area: the point (globe: on the unit
// circle; Mercator: u = -pi or +pi, v) and where it lies round the rim, which orders the crossings
// (globe: the point's angle; Mercator: the side, 0 east or 2 west).
struct RimCrossing {
    int kind = kEntering;
    double x = 0;
    double y = 0;
    double along = 0;
};

// Mercator border sides, numbered counter-clockwise.
enum MapSide : int { kEastSide = 0, kNorthSide = 1, kWestSide = 2, kSouthSide = 3 };

// Crossings at the same place (a ring touching the horizon or the back meridian at one point)
// can be taken in either order: the walk between them is empty. Puts each such group in the order
// that keeps leaving and entering alternating from startKind; false when no order does.
template <typename SamePlace>
bool AlternateTies(std::vector<RimCrossing>& crossings, int startKind, SamePlace samePlace) {
    std::vector<RimCrossing> arranged;
    arranged.reserve(crossings.size());
    std::vector<RimCrossing> byKind[2];
    int expect = startKind;
    for (std::size_t i = 0; i < crossings.size();) {
        std::size_t j = i;
        byKind[0].clear();
        byKind[1].clear();
        while (j < crossings.size() && samePlace(crossings[i], crossings[j])) {
            byKind[crossings[j].kind == kLeaving ? 1 : 0].push_back(crossings[j]);
            ++j;
        }
        while (!byKind[0].empty() || !byKind[1].empty()) {
            std::vector<RimCrossing>& take = byKind[expect].empty() ? byKind[1 - expect] : byKind[expect];
            arranged.push_back(take.back());
            take.pop_back();
            expect = arranged.back().kind == kLeaving ? kEntering : kLeaving;
        }
        i = j;
    }
    for (std::size_t k = 0; k < arranged.size(); ++k) {
        if (arranged[k].kind != (k % 2 == 0 ? startKind : 1 - startKind)) {
            return false;
        }
    }
    crossings = std::move(arranged);
    return true;
}

template <typename SamePlace>
void ArrangeTies(std::vector<RimCrossing>& crossings, SamePlace samePlace) {
    if (!AlternateTies(crossings, kLeaving, samePlace)) {
        AlternateTies(crossings, kEntering, samePlace);
    }
}

// The errors of a broken pairing: an odd number of crossings, a pair out of order when the first
// crossing leaves, the wrap pair, a pair out of order after the wrap pair.
struct PairingErrors {
    ErrorNumber odd;
    ErrorNumber first;
    ErrorNumber wrap;
    ErrorNumber second;
};

// Joins crossings sorted round the rim, each leaving one to the entering one after it. When the
// first one enters, the last one (leaving) joins it across the end of the order (wraps is true),
// before the others.
template <typename Join>
void JoinCrossingPairs(const std::vector<RimCrossing>& crossings, const PairingErrors& errors, Join join) {
    const std::size_t n = crossings.size();
    const auto joinFrom = [&](std::size_t start, std::size_t end, ErrorNumber error) {
        for (std::size_t i = start; i + 1 < end; i += 2) {
            if (crossings[i].kind != kLeaving || crossings[i + 1].kind != kEntering) {
                RaiseError(error);
            }
            join(crossings[i], crossings[i + 1], false);
        }
    };
    if (crossings.front().kind == kLeaving) {
        joinFrom(0, n, errors.first);
        return;
    }
    const RimCrossing& first = crossings.front();
    const RimCrossing& last = crossings.back();
    if (last.kind != kLeaving || first.kind != kEntering || last.along < first.along) {
        RaiseError(errors.wrap);
    }
    join(last, first, true);
    joinFrom(1, n - 1, errors.second);
}

// The one pairing of the globe's horizon crossings and the map's rim crossings: sorted round the
// rim by before, ties at one place arranged (samePlace), then joined pair by pair; the list is
// empty afterwards.
template <typename Before, typename SamePlace, typename Join>
void PairCrossings(std::vector<RimCrossing>& crossings, const PairingErrors& errors, Before before,
                   SamePlace samePlace, Join join) {
    if (crossings.size() % 2 != 0) {
        RaiseError(errors.odd);
    }
    std::sort(crossings.begin(), crossings.end(), before);
    ArrangeTies(crossings, samePlace);
    JoinCrossingPairs(crossings, errors, join);
    crossings.clear();
}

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

void LandScanner::PairHorizonCrossings() {
    const PairingErrors errors{ErrorNumber::kOddHorizonCrossings, ErrorNumber::kHorizonPairFirst,
                               ErrorNumber::kHorizonWrapPair, ErrorNumber::kHorizonPairSecond};
    PairCrossings(
        crossings_, errors, [](const RimCrossing& p, const RimCrossing& q) { return p.along < q.along; },
        [](const RimCrossing& p, const RimCrossing& q) { return p.along == q.along; },
        [this](const RimCrossing& from, const RimCrossing& to, bool wraps) {
            // A pair across the angle -pi closes through pi.
            Arc(from.x, from.y, from.along, to.x, to.y, wraps ? to.along + kTwoPi : to.along);
        });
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

void LandScanner::PairRimCrossings() {
    const PairingErrors errors{ErrorNumber::kOddRimCrossings, ErrorNumber::kRimPairFirst, ErrorNumber::kRimWrapPair,
                               ErrorNumber::kRimPairSecond};
    // Counter-clockwise round the map: up the east edge, then down the west edge.
    const auto before = [](const RimCrossing& p, const RimCrossing& q) {
        if (p.along != q.along) {
            return p.along < q.along;
        }
        if (p.along != 0.0 && p.along != 2.0) {
            RaiseError(ErrorNumber::kRimCrossingSortSide);
        }
        return p.along == 0.0 ? p.y < q.y : p.y > q.y;
    };
    PairCrossings(
        crossings_, errors, before,
        [](const RimCrossing& p, const RimCrossing& q) { return p.along == q.along && p.y == q.y; },
        [this](const RimCrossing& from, const RimCrossing& to, bool) { RimWalk(from, to); });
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

// The spans by row, each row's in the order they were made (within a row the order does not
// matter: the shading step only adds codes). Rows are counted rather than compared.
std::vector<LandSpan> SortedByRow(const std::vector<LandSpan>& spans, int height) {
    std::vector<std::size_t> start(static_cast<std::size_t>(std::max(height, 0)) + 1);
    for (const LandSpan& span : spans) {
        ++start[static_cast<std::size_t>(span.row) + 1];
    }
    for (std::size_t row = 1; row < start.size(); ++row) {
        start[row] += start[row - 1];
    }
    std::vector<LandSpan> sorted(spans.size());
    for (const LandSpan& span : spans) {
        sorted[start[static_cast<std::size_t>(span.row)]++] = span;
    }
    return sorted;
}

}  // namespace

MercatorBorders MakeMercatorBorders(const RasterGeometry& g) {
    return {g.cx - kPi * g.scale, g.cx + kPi * g.scale, g.cy - kMercatorPoleOrdinate * g.scale,
            g.cy + kMercatorPoleOrdinate * g.scale};
}

RowIntersections::RowIntersections(int width, int height)
    : width_(width), height_(height), lowest_(height), highest_(-1) {
    try {
        rowStart_.resize(static_cast<std::size_t>(std::max(height, 0)) + 1);
    } catch (const std::bad_alloc&) {
        RaiseError(ErrorNumber::kRowIntersectionLists);
    }
}

void RowIntersections::ResetTouched() {
    lowest_ = height_;
    highest_ = -1;
}

RowIntersections::RowRange RowIntersections::RowsCrossed(double y0, double y1) const {
    const double ylo = std::min(y0, y1);
    const double yhi = std::max(y0, y1);
    // Rows whose centre r + 0.5 lies in [ylo, yhi). Clamped in double first: the poles of the
    // Mercator map lie a million radii away.
    const double top = std::ceil(ylo - 0.5);
    const double bottomEdge = yhi - 0.5;
    double bottom = std::floor(bottomEdge);
    if (bottom == bottomEdge) {
        bottom -= 1.0;
    }
    const double firstRow = std::max(top, 0.0);
    const double lastRow = std::min(bottom, static_cast<double>(height_ - 1));
    if (!(firstRow <= lastRow)) {
        return {};  // also a horizontal edge, and NaN
    }
    return {static_cast<int>(firstRow), static_cast<int>(lastRow)};
}

bool RowIntersections::CrossesAnyRow(double y0, double y1) const { return !RowsCrossed(y0, y1).empty(); }

void RowIntersections::AddEdge(double x0, double y0, double x1, double y1) {
    const RowRange rows = RowsCrossed(y0, y1);
    if (rows.empty()) {
        return;
    }
    const int first = rows.first;
    const int last = rows.last;
    lowest_ = std::min(lowest_, first);
    highest_ = std::max(highest_, last);
    const double slope = (x1 - x0) / (y1 - y0);
    double x = x0 + (first + 0.5 - y0) * slope;
    try {
        for (int row = first; row <= last; ++row) {
            crossings_.push_back({row, x});
            x += slope;
        }
    } catch (const std::bad_alloc&) {
        RaiseError(ErrorNumber::kRowIntersectionLists);
    }
}

void RowIntersections::EmitSpans(std::int16_t code, std::vector<LandSpan>& spans) {
    if (!AnyTouched()) {
        return;
    }
    // The crossings grouped by row (counted, then placed), each row's then sorted.
    const auto base = static_cast<std::size_t>(lowest_);
    const auto rows = static_cast<std::size_t>(highest_ - lowest_ + 1);
    std::fill(rowStart_.begin(), rowStart_.begin() + static_cast<std::ptrdiff_t>(rows + 1), std::size_t{0});
    for (const Crossing& crossing : crossings_) {
        ++rowStart_[static_cast<std::size_t>(crossing.row) - base + 1];
    }
    for (std::size_t k = 1; k <= rows; ++k) {
        rowStart_[k] += rowStart_[k - 1];
    }
    try {
        grouped_.resize(crossings_.size());
    } catch (const std::bad_alloc&) {
        RaiseError(ErrorNumber::kRowIntersectionLists);
    }
    for (const Crossing& crossing : crossings_) {
        grouped_[rowStart_[static_cast<std::size_t>(crossing.row) - base]++] = crossing.x;
    }
    // Placing moved each start to the next row's: the row k's crossings end at rowStart_[k].
    const double maxColumn = static_cast<double>(width_ - 1);
    std::size_t begin = 0;
    for (std::size_t k = 0; k < rows; ++k) {
        const std::size_t end = rowStart_[k];
        if ((end - begin) % 2 != 0) {
            RaiseError(ErrorNumber::kOddRowIntersections);
        }
        const auto first = grouped_.begin() + static_cast<std::ptrdiff_t>(begin);
        const auto last = grouped_.begin() + static_cast<std::ptrdiff_t>(end);
        std::sort(first, last);
        for (std::size_t i = begin; i + 1 < end; i += 2) {
            // Columns whose centre c + 0.5 lies within [xa, xb].
            const double c0 = std::max(std::ceil(grouped_[i] - 0.5), 0.0);
            const double c1 = std::min(std::floor(grouped_[i + 1] - 0.5), maxColumn);
            if (c0 <= c1) {
                spans.push_back({static_cast<std::int16_t>(lowest_ + static_cast<int>(k)),
                                 static_cast<std::int16_t>(c0), static_cast<std::int16_t>(c1), code});
            }
        }
        begin = end;
    }
    crossings_.clear();
    ResetTouched();
}

namespace {

// The rings of part `part` of `parts`: consecutive runs holding about the same number of points,
// so each thread scans about as much.
std::span<const MapPolygon> PartOfRings(std::span<const MapPolygon> polygons, int part, int parts) {
    std::size_t total = 0;
    for (const MapPolygon& polygon : polygons) {
        total += static_cast<std::size_t>(std::max(polygon.pointCount, 0));
    }
    const auto boundary = [&](int k) {
        if (k >= parts) {
            return polygons.size();
        }
        const std::size_t wanted = total * static_cast<std::size_t>(k) / static_cast<std::size_t>(parts);
        std::size_t sum = 0;
        std::size_t index = 0;
        while (index < polygons.size() && sum < wanted) {
            sum += static_cast<std::size_t>(std::max(polygons[index].pointCount, 0));
            ++index;
        }
        return index;
    };
    const std::size_t first = boundary(part);
    return polygons.subspan(first, boundary(part + 1) - first);
}

// The outline (with the first piece) and the piece's rings, in table order. One scanner serves
// all the pieces a thread takes, so its row lists grow only once.
std::vector<LandSpan> ScanPiece(LandScanner& scanner, bool globe, std::span<const MapPolygon> polygons,
                                bool outline) {
    try {
        if (globe) {
            if (outline) {
                scanner.GlobeOutline();
            }
            for (const MapPolygon& polygon : polygons) {
                scanner.GlobeRing(polygon);
            }
        } else {
            if (outline) {
                scanner.MercatorOutline();
            }
            for (const MapPolygon& polygon : polygons) {
                scanner.MercatorRing(polygon);
            }
        }
        return scanner.TakeSpans();
    } catch (const std::bad_alloc&) {
        RaiseError(ErrorNumber::kRowIntersectionLists);
    }
}

std::unique_ptr<LandScanner> MakeScanner(const RasterGeometry& g, const ViewRotation& r) {
    try {
        return std::make_unique<LandScanner>(g, r);
    } catch (const std::bad_alloc&) {
        RaiseError(ErrorNumber::kRowIntersectionLists);
    }
}

}  // namespace

std::vector<LandSpan> LandPass(bool globe, const RasterGeometry& g, const ViewRotation& r,
                               std::span<const MapPolygon> polygons, WorkerPool* pool,
                               const std::function<void()>& alongside) {
    const int parts = PartCount(pool);
    // With threads, the rings go out in more pieces than threads, taken as each thread comes
    // free, so that the one that also runs `alongside` simply scans fewer of them.
    const int pieces = parts == 1 ? 1 : parts * kPiecesPerThread;
    std::vector<std::vector<LandSpan>> pieceSpans;
    try {
        pieceSpans.resize(static_cast<std::size_t>(pieces));
    } catch (const std::bad_alloc&) {
        RaiseError(ErrorNumber::kRowIntersectionLists);
    }
    std::atomic<int> nextPiece{0};
    ClaimedOnce extra(alongside);
    RunParts(pool, [&](int part) {
        // A worker takes the extra task first; without workers the caller runs it last.
        if (part != 0) {
            extra.RunIfUnclaimed();
        }
        std::unique_ptr<LandScanner> scanner;
        for (int piece = nextPiece++; piece < pieces; piece = nextPiece++) {
            if (scanner == nullptr) {
                scanner = MakeScanner(g, r);
            }
            pieceSpans[static_cast<std::size_t>(piece)] =
                ScanPiece(*scanner, globe, PartOfRings(polygons, piece, pieces), piece == 0);
        }
        if (part == 0) {
            extra.RunIfUnclaimed();
        }
    });
    // The pieces in order give the very list one scanner makes; the counting sort keeps that order
    // within each row.
    try {
        std::vector<LandSpan> spans = std::move(pieceSpans.front());
        for (std::size_t piece = 1; piece < pieceSpans.size(); ++piece) {
            spans.insert(spans.end(), pieceSpans[piece].begin(), pieceSpans[piece].end());
        }
        return SortedByRow(spans, g.height);
    } catch (const std::bad_alloc&) {
        RaiseError(ErrorNumber::kRowIntersectionLists);
    }
}

}  // namespace zs
