/*
 * Sizes markers for a DPI from the defaults, never letting the half-width shrink below its
 * default.
 */
#include "render/device_scale.h"

#include <algorithm>

namespace zs {

MarkerSizes MarkerSizesAt(int dpi) {
    MarkerSizes sizes;
    sizes.outerHalf = std::max(MarkerSizes{}.outerHalf, ScaleToDpi(MarkerSizes{}.outerHalf, dpi));
    sizes.line = std::max(1, sizes.outerHalf / 4);
    return sizes;
}

}  // namespace zs
