#include "render/shading.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "geo/error.h"

namespace zs {
namespace {

constexpr double kPercentToLevel = 2.5599;  // 100 per cent is level 255, never 256
constexpr double kQuarterPi = 0.7853981633974483;

// A summed code read as an unsigned byte: 0 off the Earth, 1 ... 64 water, 65 ... 255 land.
constexpr std::uint8_t ClassOfSum(unsigned sum) {
    return sum == 0 ? kPixelOffEarth : (sum <= 64 ? kPixelWater : kPixelLand);
}

constexpr auto kClassTable = [] {
    std::array<std::uint8_t, 256> table{};
    for (unsigned i = 0; i < 256; ++i) {
        table[i] = ClassOfSum(i);
    }
    return table;
}();

PixelLevels Lit(std::uint8_t pixelClass, int level) {
    const auto value = static_cast<std::uint8_t>(std::clamp(level, 0, 255));
    return pixelClass == kPixelLand ? PixelLevels{0, value, 0} : PixelLevels{0, 0, value};
}

}  // namespace

ShadeLevels MakeShadeLevels(const SettingsRecord& settings) {
    ShadeLevels shade;
    shade.night = static_cast<int>(settings.NightShadePercentage * kPercentToLevel);
    shade.terminator = static_cast<int>(
        (settings.NightShadePercentage * 0.99 + settings.DayShadePercentage * 0.01) * kPercentToLevel);
    shade.dayRange = settings.DayShadePercentage * kPercentToLevel - shade.terminator;
    return shade;
}

ColumnRange RowClassifier::Classify(int row, std::span<std::uint8_t> classes) {
    std::memset(classes.data(), 0, classes.size());
    const auto width = static_cast<int>(classes.size());
    ColumnRange range{width, -1};
    while (next_ < spans_.size() && spans_[next_].row <= row) {
        const LandSpan& span = spans_[next_++];
        if (span.row < row) {
            continue;
        }
        const auto code = static_cast<std::uint8_t>(span.code);
        const int first = std::max<int>(span.first, 0);
        const int last = std::min<int>(span.last, width - 1);
        range.first = std::min(range.first, first);
        range.last = std::max(range.last, last);
        for (int c = first; c <= last; ++c) {
            classes[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(classes[static_cast<std::size_t>(c)] + code);
        }
    }
    for (int c = range.first; c <= range.last; ++c) {
        std::uint8_t& value = classes[static_cast<std::size_t>(c)];
        value = kClassTable[value];
    }
    return range;
}

void ShadeGlobeRow(int row, const RasterGeometry& g, std::span<const double> columns, const Vec3& sun,
                   const ShadeLevels& shade, std::span<const std::uint8_t> classes, std::span<PixelLevels> levels) {
    const double y = (g.cy - row) * g.inverse_scale;
    const double d = 1.0 - y * y;
    const double rowTerm = y * sun.y;
    const std::size_t count = std::min({classes.size(), levels.size(), columns.size()});
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t pixelClass = classes[i];
        if (pixelClass == kPixelOffEarth) {
            levels[i] = PixelLevels{};
            continue;
        }
        if (pixelClass != kPixelLand && pixelClass != kPixelWater) {
            RaiseError(ErrorNumber::kOrthographicPixelClass);
        }
        const double x = columns[i];
        const double zz = d - x * x;
        const double z = zz > 0.0 ? std::sqrt(zz) : 0.0;
        const double cosine = sun.z * z + rowTerm + x * sun.x;
        int level = shade.night;
        if (cosine >= 0.0) {
            level = std::min(static_cast<int>(shade.dayRange * cosine + shade.terminator), 255);
            if (level < 0) {
                RaiseError(ErrorNumber::kNegativeShadedLevel);
            }
        }
        levels[i] = Lit(pixelClass, level);
    }
}

void ShadeMercatorRow(int row, const RasterGeometry& g, const Vec3& sun, const ShadeLevels& shade,
                      std::span<const std::uint8_t> classes, std::span<PixelLevels> levels, int firstColumn) {
    const double t = (g.cy - row) * g.inverse_scale;
    const double s = std::sin(2.0 * (std::atan(std::exp(t)) - kQuarterPi));
    const double c = std::sqrt(std::max(1.0 - s * s, 0.0));
    // The longitude steps by 1/R per column: turn (e, f) by that angle instead of calling sin and
    // cos for every pixel.
    const double l0 = -g.inverse_scale * g.cx + firstColumn * g.inverse_scale;
    double e = c * std::sin(l0);
    double f = c * std::cos(l0);
    const double stepSin = std::sin(g.inverse_scale);
    const double stepCos = std::cos(g.inverse_scale);
    const double rowTerm = s * sun.y;
    const std::size_t count = std::min(classes.size(), levels.size());
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t pixelClass = classes[i];
        if (pixelClass == kPixelOffEarth) {
            levels[i] = PixelLevels{};
        } else {
            if (pixelClass != kPixelLand && pixelClass != kPixelWater) {
                RaiseError(ErrorNumber::kMercatorPixelClass);
            }
            const double cosine = f * sun.z + rowTerm + e * sun.x;
            int level = shade.night;
            if (cosine >= 0.0) {
                // Never negative with valid shade percentages; clamped rather than wrapped.
                level = std::clamp(static_cast<int>(cosine * shade.dayRange + shade.terminator), 0, 255);
            }
            levels[i] = Lit(pixelClass, level);
        }
        const double nextE = f * stepSin + e * stepCos;
        f = f * stepCos - e * stepSin;
        e = nextE;
    }
}

}  // namespace zs
