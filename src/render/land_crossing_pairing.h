// Land pass, stage 2 of 4 (after land_ring_clipping, before land_scan_conversion): crossing
// pairing. Where a clipped ring left the drawable area and came back is recorded as rim crossings;
// once the ring is walked they are sorted round the rim and each leaving crossing is joined to the
// entering one after it (LandScanner::PairHorizonCrossings, LandScanner::PairRimCrossings).
#pragma once

namespace zs {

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

}  // namespace zs
