#include "geo/pixel_levels.h"

#include <algorithm>


namespace zs {

void BuildColumnTable(const RasterGeometry& g, std::span<double> columns) {
    // A negative width fills nothing.
    const std::size_t count = std::min(static_cast<std::size_t>(std::max(g.width, 0)), columns.size());
    for (std::size_t i = 0; i < count; ++i) {
        // Width 4, cx 2 and R 2 give -1, -0.5, 0, 0.5.
        columns[i] = (static_cast<double>(i) - g.cx) * g.inverse_scale;
    }
}

}  // namespace zs
