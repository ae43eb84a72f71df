#include "geo/pixel_levels.h"

#include <algorithm>

#include "geo/error.h"

namespace zs {

namespace {
constexpr std::uint8_t kFlatLandLevel = 200;
constexpr std::uint8_t kFlatWaterLevel = 255;
}  // namespace

void BuildColumnTable(const RasterGeometry& g, std::span<double> columns) {
    const std::size_t count = std::min(static_cast<std::size_t>(std::max(g.width, 0)), columns.size());
    for (std::size_t i = 0; i < count; ++i) {
        columns[i] = (static_cast<double>(i) - g.cx) * g.inverse_scale;
    }
}

void FlatPixelLevels(std::span<const std::uint8_t> classes, std::span<PixelLevels> levels) {
    const std::size_t count = std::min(classes.size(), levels.size());
    for (std::size_t i = 0; i < count; ++i) {
        switch (classes[i]) {
            case kPixelOffEarth:
                levels[i] = {0, 0, 0};
                break;
            case kPixelLand:
                levels[i] = {0, kFlatLandLevel, 0};
                break;
            case kPixelWater:
                levels[i] = {0, 0, kFlatWaterLevel};
                break;
            default:
                RaiseError(ErrorNumber::kFlatPixelClass);
        }
    }
}

}  // namespace zs
