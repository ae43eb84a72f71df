#include "render/device_scale.h"

#include <algorithm>
#include <cstdint>

namespace zs {

int ScaleToDpi(int value, int dpi) {
    const std::int64_t product = std::int64_t{value} * dpi;
    const std::int64_t half = kStandardDpi / 2;
    return static_cast<int>(product >= 0 ? (product + half) / kStandardDpi : (product - half) / kStandardDpi);
}

MarkerSizes MarkerSizesAt(int dpi) {
    MarkerSizes sizes;
    sizes.outerHalf = std::max(MarkerSizes{}.outerHalf, ScaleToDpi(MarkerSizes{}.outerHalf, dpi));
    sizes.line = std::max(1, sizes.outerHalf / 4);
    return sizes;
}

}  // namespace zs
