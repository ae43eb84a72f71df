#include "render/dither.h"

#include <algorithm>

#include "render/palette.h"

namespace zs {
namespace {

// The share k/16 of an error, rounded half away from zero.
constexpr int Share(int error, int k) { return (k * error + 7 + (error >= 0 ? 1 : 0)) >> 4; }

constexpr std::size_t kGuard = 1;

}  // namespace

ErrorDiffusion::ErrorDiffusion(int width, const RampTables& tables, bool firstRowLeftToRight)
    : width_(std::max(width, 0)),
      tables_(tables),
      leftToRight_(firstRowLeftToRight),
      current_(static_cast<std::size_t>(width_) + 2 * kGuard),
      next_(static_cast<std::size_t>(width_) + 2 * kGuard) {}

void ErrorDiffusion::DitherRow(std::span<const PixelLevels> levels, std::uint8_t* pixels) {
    DitherRow(levels, pixels, 0, static_cast<int>(levels.size()) - 1);
}

void ErrorDiffusion::DitherRow(std::span<const PixelLevels> levels, std::uint8_t* pixels, int first, int last) {
    first = std::max(first, 0);
    last = std::min({last, width_ - 1, static_cast<int>(levels.size()) - 1});
    if (first <= last) {
        if (leftToRight_) {
            DitherRange<1>(levels.data(), pixels, first, last);
        } else {
            DitherRange<-1>(levels.data(), pixels, first, last);
        }
    }
    current_.swap(next_);
    std::fill(next_.begin(), next_.end(), Error{});
    // The guards of the new current row hold shares that fell outside it.
    current_.front() = Error{};
    current_.back() = Error{};
    leftToRight_ = !leftToRight_;
}

template <int kStep>
void ErrorDiffusion::DitherRange(const PixelLevels* levels, std::uint8_t* pixels, int first, int last) {
    Error* here = current_.data() + kGuard;
    Error* below = next_.data() + kGuard;
    const int begin = kStep > 0 ? first : last;
    const int end = kStep > 0 ? last + 1 : first - 1;
    // The guard entries absorb the shares past either end of the row. An error of -1 ... 1 rounds
    // to no share at all, which spares most of the work: the shades are about 2 levels apart.
    const auto spread = [&](int column, int error, std::int16_t Error::*part) {
        if (error >= -1 && error <= 1) {
            return;
        }
        here[column + kStep].*part = static_cast<std::int16_t>(here[column + kStep].*part + Share(error, 7));
        below[column - kStep].*part = static_cast<std::int16_t>(below[column - kStep].*part + Share(error, 3));
        below[column].*part = static_cast<std::int16_t>(below[column].*part + Share(error, 5));
        below[column + kStep].*part = static_cast<std::int16_t>(below[column + kStep].*part + Share(error, 1));
    };
    for (int column = begin; column != end; column += kStep) {
        const PixelLevels level = levels[column];
        if (level.land == 0 && level.water == 0) {
            continue;
        }
        int land = level.land + here[column].land;
        int water = level.water + here[column].water;
        std::uint8_t& pixel = pixels[column];
        if (land > water) {
            land = std::clamp(land, 0, 255);
            const std::int16_t index = tables_.landIndex[static_cast<std::size_t>(land)];
            pixel = static_cast<std::uint8_t>(index);
            land -= tables_.level[static_cast<std::size_t>(index)];
        } else {
            water = std::clamp(water, 0, 255);
            const std::int16_t index = tables_.waterIndex[static_cast<std::size_t>(water)];
            water -= tables_.level[static_cast<std::size_t>(index)];
            if (pixel == kSlotBackground || pixel == kSlotShadow) {
                pixel = static_cast<std::uint8_t>(index);
            }
        }
        spread(column, land, &Error::land);
        spread(column, water, &Error::water);
    }
}

}  // namespace zs
