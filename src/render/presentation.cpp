/*
 * Turns the palette-indexed frame into 32-bit pixels packed alpha, red, green, blue from the high
 * byte down, with premultiplied alpha. Without a disc every pixel is opaque. With a disc, pixels
 * wholly outside it are transparent, except the label text, shadow and marker slots. Pixels wholly
 * inside are opaque. Rim pixels take an alpha from the exact share of their square that the disc
 * covers, and take their colour from the nearest Earth slot found by RimSlot.
 */
#include "render/presentation.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zs {
namespace {

// The area under the disc's upper half, y = sqrt(r^2 - t^2), from 0 to t (|t| <= r).
double HalfDiscArea(double t, double r) {
    // Antiderivative of sqrt(r²-t²): for t = r it gives πr²/4, a quarter disc; the clamp guards
    // asin against rounding.
    const double s = std::clamp(t / r, -1.0, 1.0);
    return 0.5 * (t * r * std::sqrt(std::max(0.0, 1.0 - s * s)) + r * r * std::asin(s));
}

double HalfChord(double t, double r) {
    return std::sqrt(std::max(0.0, r * r - t * t));
}

constexpr std::uint32_t Packed(std::uint32_t alpha, std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
    return (alpha << 24) | (red << 16) | (green << 8) | blue;
}

// Premultiplied: each channel scaled by alpha / 255, rounded.
std::uint32_t WithAlpha(std::uint32_t opaque, std::uint32_t alpha) {
    const auto scaled = [alpha](std::uint32_t channel) { return (channel * alpha + 127) / 255; };
    return Packed(alpha, scaled((opaque >> 16) & 0xFFu), scaled((opaque >> 8) & 0xFFu), scaled(opaque & 0xFFu));
}

bool StaysOpaque(std::uint8_t slot) {
    // Labels and markers stay fully visible where they overhang the disc's edge.
    return slot == kSlotLabelText || slot == kSlotShadow || slot == kSlotMarker;
}

// The slot a rim pixel shows: its own, or where the frame left it background (its centre lies
// outside the disc), the Earth's next to it toward the centre.
std::uint8_t RimSlot(const Raster8& frame, const Disc& disc, int x, int y) {
    const double dx = disc.cx - x;
    const double dy = disc.cy - y;
    // Each step is the sign toward the centre on each axis, with an axis dropped when the other
    // dominates by more than 2 to 1: a pixel left of the centre on its row steps (1, 0). At most
    // two pixels inward are tried, and the search stops at the raster's edge.
    const int stepX = std::abs(dx) >= std::abs(dy) * 0.5 ? (dx > 0) - (dx < 0) : 0;
    const int stepY = std::abs(dy) >= std::abs(dx) * 0.5 ? (dy > 0) - (dy < 0) : 0;
    std::uint8_t slot = frame.Row(y)[x];
    for (int k = 1; k <= 2 && slot == kSlotBackground; ++k) {
        const int nx = x + k * stepX;
        const int ny = y + k * stepY;
        if (nx < 0 || ny < 0 || nx >= frame.width || ny >= frame.height) {
            break;
        }
        slot = frame.Row(ny)[nx];
    }
    return slot;
}

}  // namespace

double DiscCoverage(const Disc& disc, int x, int y) {
    const double r = disc.radius;
    if (!(r > 0.0)) {
        return 0.0;
    }
    // The unit square centred on (x, y) in disc coordinates, with its x-range first cut to the
    // disc's width.
    const double x0 = std::max(x - 0.5 - disc.cx, -r);
    const double x1 = std::min(x + 0.5 - disc.cx, r);
    const double y0 = y - 0.5 - disc.cy;
    const double y1 = y + 0.5 - disc.cy;
    if (x0 >= x1) {
        return 0.0;
    }
    // Between these abscissae the square's top and bottom edges each meet the circle or not
    // throughout, so every piece integrates in closed form.
    // Unused cuts stay at x1 and make empty pieces.
    std::array<double, 6> cuts{x0, x1, x1, x1, x1, x1};
    std::size_t count = 2;
    for (const double v : {y0, y1}) {
        if (std::abs(v) < r) {
            const double s = HalfChord(v, r);
            for (const double c : {-s, s}) {
                if (c > x0 && c < x1) {
                    cuts[count++] = c;
                }
            }
        }
    }
    // Unused cuts equal x1, so after sorting they sit at the end and form empty pieces that the
    // next test skips.
    std::sort(cuts.begin(), cuts.end());
    double area = 0.0;
    for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
        const double p = cuts[k];
        const double q = cuts[k + 1];
        if (q <= p) {
            continue;
        }
        const double h = HalfChord(0.5 * (p + q), r);
        // The disc's vertical extent at a piece's midpoint is [-h, h]; pieces where that misses
        // [y0, y1] add nothing.
        if (std::min(y1, h) <= std::max(y0, -h)) {
            continue;
        }
        const double underCircle = HalfDiscArea(q, r) - HalfDiscArea(p, r);
        // The area between the square's upper and lower bounds, each either a straight edge or the
        // circle. At the centre of a large disc this gives 0.5 - (-0.5) = 1.
        const double top = y1 < h ? y1 * (q - p) : underCircle;
        const double bottom = y0 > -h ? y0 * (q - p) : -underCircle;
        area += top - bottom;
    }
    return std::clamp(area, 0.0, 1.0);
}

void PresentFrame(const Raster8& frame, const Palette& palette, const std::optional<Disc>& disc, BgraImage& image) {
    image.width = frame.width;
    image.height = frame.height;
    // Every pixel starts at 0, fully transparent, so a null or empty frame yields a blank image of
    // the frame's size.
    image.pixels.assign(static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(std::max(frame.height, 0)), 0);
    if (frame.pixels == nullptr || frame.width <= 0 || frame.height <= 0) {
        return;
    }
    std::array<std::uint32_t, 256> opaque{};
    std::array<std::uint32_t, 256> outside{};
    for (std::size_t slot = 0; slot < opaque.size(); ++slot) {
        opaque[slot] = Packed(255, palette[slot].red, palette[slot].green, palette[slot].blue);
        outside[slot] = StaysOpaque(static_cast<std::uint8_t>(slot)) ? opaque[slot] : 0;
    }
    const auto width = static_cast<std::size_t>(frame.width);
    for (int y = 0; y < frame.height; ++y) {
        const std::uint8_t* source = frame.Row(y);
        std::uint32_t* target = image.pixels.data() + static_cast<std::size_t>(y) * width;
        if (!disc) {
            std::transform(source, source + width, target, [&](std::uint8_t slot) { return opaque[slot]; });
            continue;
        }
        const double r = disc->radius;
        const double v0 = y - 0.5 - disc->cy;
        const double v1 = y + 0.5 - disc->cy;
        // The vertical distance from the centre to the row's nearest point, which is 0 when the
        // row straddles the centre line.
        const double nearest = v0 <= 0.0 && v1 >= 0.0 ? 0.0 : std::min(std::abs(v0), std::abs(v1));
        const double farthest = std::max(std::abs(v0), std::abs(v1));
        // Columns that may touch the disc, and within them those wholly inside it.
        int touchFirst = 0;
        int touchLast = -1;
        if (nearest < r) {
            const double reach = HalfChord(nearest, r);
            // For a disc at (50, 50) with r = 10 on row 50: the touch range is 40 to 60 and the
            // inner range, from reach ≈ 9.987, is 41 to 59, so only columns 40 and 60 get coverage
            // computed.
            touchFirst = std::max(0, static_cast<int>(std::floor(disc->cx - reach + 0.5)));
            touchLast = std::min(frame.width - 1, static_cast<int>(std::ceil(disc->cx + reach - 0.5)));
        }
        // The default inner range is empty, so when even the row's farthest edge lies outside the
        // disc every touched column is computed.
        int innerFirst = touchLast + 1;
        int innerLast = touchLast;
        if (farthest < r) {
            const double reach = HalfChord(farthest, r);
            innerFirst = std::max(touchFirst, static_cast<int>(std::ceil(disc->cx - reach + 0.5)));
            innerLast = std::min(touchLast, static_cast<int>(std::floor(disc->cx + reach - 0.5)));
        }
        // The whole row takes the outside values first; only the touch range is then overwritten.
        std::transform(source, source + width, target, [&](std::uint8_t slot) { return outside[slot]; });
        for (int x = touchFirst; x <= touchLast; ++x) {
            if (x >= innerFirst && x <= innerLast) {
                target[x] = opaque[source[x]];
                continue;
            }
            const auto alpha = static_cast<std::uint32_t>(std::lround(DiscCoverage(*disc, x, y) * 255.0));
            // Opaque slots ignore coverage; a pixel with zero alpha keeps its outside value.
            if (StaysOpaque(source[x])) {
                target[x] = opaque[source[x]];
            } else if (alpha >= 255) {
                target[x] = opaque[RimSlot(frame, *disc, x, y)];
            } else if (alpha > 0) {
                target[x] = WithAlpha(opaque[RimSlot(frame, *disc, x, y)], alpha);
            }
        }
    }
}

}  // namespace zs
