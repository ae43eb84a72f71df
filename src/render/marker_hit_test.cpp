/*
 * The hits are scanned in list order and the first rectangle holding the point wins, so the list's
 * order settles overlaps. MarkerAt reduces that record to its location index, or to empty when
 * none holds the point.
 */
#include "render/marker_hit_test.h"

namespace zs {

const MarkerHit* MarkerHitAt(std::span<const MarkerHit> hits, int clientX, int clientY) {
    for (const MarkerHit& hit : hits) {
        if (hit.left <= clientX && clientX <= hit.right && hit.top <= clientY && clientY <= hit.bottom) {
            return &hit;
        }
    }
    return nullptr;
}

std::optional<int> MarkerAt(std::span<const MarkerHit> hits, int clientX, int clientY) {
    const MarkerHit* hit = MarkerHitAt(hits, clientX, clientY);
    return hit != nullptr ? std::optional<int>(hit->locationIndex) : std::nullopt;
}

}  // namespace zs
