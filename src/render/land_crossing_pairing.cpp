#include "render/land_crossing_pairing.h"

#include <algorithm>
#include <numbers>
#include <utility>
#include <vector>

#include "geo/error.h"
#include "render/land_ring_clipping.h"

namespace zs {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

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

}  // namespace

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

}  // namespace zs
