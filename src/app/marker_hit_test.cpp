/*
 * Returns the location index of the first marker whose rectangle, edges included, holds the client
 * point, or none.
 */
#include "app/marker_hit_test.h"

namespace zs {

std::optional<int> MarkerAt(std::span<const MarkerHit> hits, int clientX, int clientY) {
    for (const MarkerHit& hit : hits) {
        if (hit.left <= clientX && clientX <= hit.right && hit.top <= clientY && clientY <= hit.bottom) {
            return hit.locationIndex;
        }
    }
    return std::nullopt;
}

}  // namespace zs
