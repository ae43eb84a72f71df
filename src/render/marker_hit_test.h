// Which location the mouse rests on: the first marker of the last frame whose rectangle holds the
// client point, edges included.
#pragma once

#include <optional>
#include <span>

#include "render/markers.h"

namespace zs {

// The record itself (its rectangle is the hover's hot area), or nullptr.
const MarkerHit* MarkerHitAt(std::span<const MarkerHit> hits, int clientX, int clientY);
// Its location index.
std::optional<int> MarkerAt(std::span<const MarkerHit> hits, int clientX, int clientY);

}  // namespace zs
