/*
 * Draws one-pixel lines by stepping along the longer axis, one pixel per unit. The other
 * coordinate is rounded from the exact ratio in integers. StepsInside first narrows the steps to
 * those inside the raster on that axis, so far-off endpoints cost no work. Plot either writes the
 * pixel or records it in KeptLinePixels, whose DrawInto replays the records in order.
 */
#include "render/line_raster.h"

#include <algorithm>
#include <cstdlib>
#include <new>

#include "geo/error.h"

namespace zs {
namespace {

// The steps i in [0, count) for which start + i * direction lies in [0, limit).
void StepsInside(std::int64_t start, std::int64_t direction, std::int64_t limit, std::int64_t count,
                 std::int64_t& first, std::int64_t& end) {
    // Forward: start + i in [0, limit). For example, start -5, limit 10 and count 20 give steps 5
    // to 14. Backward: start - i in [0, limit). When end <= first, no step is taken.
    if (direction > 0) {
        first = std::max<std::int64_t>(0, -start);
        end = std::min(count, limit - start);
    } else {
        first = std::max<std::int64_t>(0, start - (limit - 1));
        end = std::min(count, start + 1);
    }
}

// i * numerator / denominator rounded to nearest, ties away from the start; all non-negative.
std::int64_t Minor(std::int64_t i, std::int64_t numerator, std::int64_t denominator) {
    // For example, i = 1, numerator 1 and denominator 2 give (2 + 2) / 4 = 1: the half rounds up.
    return (2 * i * numerator + denominator) / (2 * denominator);
}

}  // namespace

void KeptLinePixels::Add(std::size_t offset, std::uint8_t slot) {
    try {
        pixels_.push_back({offset, slot});
    } catch (const std::bad_alloc&) {
        RaiseError(ErrorNumber::kKeptLinePixels);
    }
}

void KeptLinePixels::DrawInto(const Raster8& raster) const {
    for (const Pixel& pixel : pixels_) {
        raster.pixels[pixel.offset] = pixel.slot;
    }
}

void LinePen::Plot(std::int64_t x, std::int64_t y) const {
    // Only the major axis was clipped, so the minor coordinate still needs this check.
    if (x >= 0 && y >= 0 && x < raster_.width && y < raster_.height) {
        std::uint8_t* const pixel = raster_.Row(static_cast<int>(y)) + x;
        if (kept_ != nullptr) {
            kept_->Add(static_cast<std::size_t>(pixel - raster_.pixels), slot_);
        } else {
            *pixel = slot_;
        }
    }
}

void LinePen::LineTo(PenPoint p) {
    const PenPoint from = position_;
    position_ = p;
    const std::int64_t dx = p.x - from.x;
    const std::int64_t dy = p.y - from.y;
    const std::int64_t adx = std::llabs(dx);
    const std::int64_t ady = std::llabs(dy);
    const std::int64_t sx = dx < 0 ? -1 : 1;
    const std::int64_t sy = dy < 0 ? -1 : 1;
    std::int64_t first = 0;
    std::int64_t end = 0;
    // Exactly adx (or ady) steps are taken, so the end point is never drawn; a zero-length line
    // draws nothing.
    if (adx >= ady) {
        StepsInside(from.x, sx, raster_.width, adx, first, end);
        for (std::int64_t i = first; i < end; ++i) {
            Plot(from.x + i * sx, from.y + sy * Minor(i, ady, adx));
        }
    } else {
        StepsInside(from.y, sy, raster_.height, ady, first, end);
        for (std::int64_t i = first; i < end; ++i) {
            Plot(from.x + sx * Minor(i, adx, ady), from.y + i * sy);
        }
    }
}

}  // namespace zs
