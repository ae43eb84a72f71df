/*
 * Checks two things. The first is DiscCoverage, the share of a pixel's unit square that lies
 * inside a disc. It is compared with a strip-by-strip numeric integral and with the disc's total
 * area. The second is PresentFrame, which turns an 8-bit slot raster and a palette into a
 * premultiplied BGRA image. With a disc, alpha carries each pixel's coverage and label slots stay
 * opaque. With no disc, every pixel is opaque. TestPalette and Premultiplied build the expected
 * pixel words.
 */
#include "render/presentation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <bit>
#include <cstring>
#include <numbers>

#include "canvas.h"

namespace zs {
namespace {

// The share of pixel (x, y) inside the disc by the midpoint rule over thin vertical strips: slow,
// but it shares nothing with the closed form it checks.
double NumericCoverage(const Disc& disc, int x, int y) {
    // Each strip is 1/4000 of a pixel wide, and its midpoint height is taken as constant across
    // it.
    constexpr int kStrips = 4000;
    // The pixel (x, y) spans [x - 0.5, x + 0.5] by [y - 0.5, y + 0.5], so pixel centres sit on
    // integers; y0 and y1 are that band relative to the disc's centre.
    const double y0 = y - 0.5 - disc.cy;
    const double y1 = y + 0.5 - disc.cy;
    double area = 0.0;
    for (int k = 0; k < kStrips; ++k) {
        // The strip's midpoint, measured from the centre; for k = 0 it is x - 0.5 - cx + 1/8000.
        const double t = x - 0.5 - disc.cx + (k + 0.5) / kStrips;
        // Strips beyond the circle's horizontal reach add nothing, and skipping them keeps the
        // square root's argument positive.
        if (std::abs(t) >= disc.radius) {
            continue;
        }
        const double h = std::sqrt(disc.radius * disc.radius - t * t);
        // The chord [-h, h] is clipped to the pixel's band, with zero when they miss. Example:
        // radius 10 and pixel (0, 0) give min(0.5, 10) - max(-0.5, -10) = 1 per strip, so the
        // total is 1.
        area += std::max(0.0, std::min(y1, h) - std::max(y0, -h)) / kStrips;
    }
    return area;
}

// Only partly covered pixels are compared numerically; 0 and 1 come out exactly from the closed
// form.
bool OnTheRim(const Disc& disc, int x, int y) {
    const double c = DiscCoverage(disc, x, y);
    return c > 0.0 && c < 1.0;
}

constexpr Disc kDiscs[] = {
    {540.0, 540.0, 540.0},   // the globe of a full-HD window
    {100.3, 80.7, 63.25},    // off the pixel grid
    {12.0, 12.5, 3.4},       // tiny: pixels meet the circle twice
    {0.0, 0.0, 0.45},        // smaller than one pixel
};

TEST(DiscCoverage, MatchesTheDiscsAreaOnEveryRimPixel) {
    for (const Disc& disc : kDiscs) {
        // The scanned square runs one pixel beyond both axes' extents. For {100.3, 80.7, 63.25},
        // first = floor(17.45) - 1 = 16 and last = ceil(163.55) + 1 = 165.
        const int first = static_cast<int>(std::floor(std::min(disc.cx, disc.cy) - disc.radius)) - 1;
        const int last = static_cast<int>(std::ceil(std::max(disc.cx, disc.cy) + disc.radius)) + 1;
        double total = 0.0;
        int rimPixels = 0;
        for (int y = first; y <= last; ++y) {
            for (int x = first; x <= last; ++x) {
                const double exact = DiscCoverage(disc, x, y);
                EXPECT_GE(exact, 0.0);
                EXPECT_LE(exact, 1.0);
                total += exact;
                if (OnTheRim(disc, x, y)) {
                    ++rimPixels;
                    EXPECT_NEAR(exact, NumericCoverage(disc, x, y), 1e-4) << x << ", " << y << " r " << disc.radius;
                }
            }
        }
        // This guards against a vacuous check: even the 0.45-radius disc must leave partly covered
        // pixels.
        EXPECT_GT(rimPixels, 0);
        // Pixel squares tile the plane, so the coverages sum to the disc's area. The tolerance
        // grows with r², about 0.29 for r = 540.
        EXPECT_NEAR(total, std::numbers::pi * disc.radius * disc.radius, 1e-6 * (1.0 + disc.radius * disc.radius));
    }
    // Edge cases: a zero radius covers nothing, the centre pixel of a radius-10 disc is whole, and
    // a pixel 20 away is empty.
    EXPECT_EQ(DiscCoverage({0, 0, 0}, 0, 0), 0.0);
    EXPECT_EQ(DiscCoverage({0, 0, 10}, 0, 0), 1.0);
    EXPECT_EQ(DiscCoverage({0, 0, 10}, 20, 0), 0.0);
}

Palette TestPalette() {
    Palette palette{};
    for (std::size_t i = 0; i < palette.size(); ++i) {
        // Blue is i * 7 cut to 8 bits by the cast, so it wraps modulo 256.
        palette[i] = Rgb{static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i), static_cast<std::uint8_t>(i * 7)};
    }
    return palette;
}

// Alpha goes in the top byte of a 0xAARRGGBB word, and each channel is scaled by alpha/255,
// rounded by adding 127. For example, red 200 at alpha 128 gives 25727 / 255 = 100. At alpha 255
// every channel is unchanged.
std::uint32_t Premultiplied(const Rgb& colour, std::uint32_t alpha) {
    const auto scale = [alpha](std::uint32_t c) { return (c * alpha + 127) / 255; };
    return (alpha << 24) | (scale(colour.red) << 16) | (scale(colour.green) << 8) | scale(colour.blue);
}

// A globe frame as the pipeline leaves it: Earth where the pixel's centre is inside the disc,
// background elsewhere, and a label standing partly outside the disc.
TEST(PresentFrame, TheGlobesRimCarriesItsCoverageAsAlpha) {
    constexpr int kSize = 240;
    const Disc disc{120.0, 120.0, 100.0};
    test::Canvas canvas(kSize, kSize);
    constexpr std::uint8_t kEarth = 130;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Earth is drawn only where the pixel centre is inside, so rim pixels whose centre
            // lies outside keep the background slot.
            if (std::hypot(x - disc.cx, y - disc.cy) < disc.radius) {
                canvas.raster.Row(y)[x] = kEarth;
            }
        }
    }
    // These pixels lie beyond the rim: (200, 10) is hypot(80, 110) ≈ 136 from the centre.
    for (int x = 200; x < 236; ++x) {
        canvas.raster.Row(10)[x] = kSlotLabelText;
        canvas.raster.Row(11)[x] = kSlotShadow;
    }
    const Palette palette = TestPalette();
    BgraImage image;
    PresentFrame(canvas.raster, palette, disc, image);
    ASSERT_EQ(image.width, kSize);
    ASSERT_EQ(image.height, kSize);
    int rimPixels = 0;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const std::uint8_t slot = canvas.raster.Row(y)[x];
            const std::uint32_t pixel = image.At(x, y);
            if (slot == kSlotLabelText || slot == kSlotShadow) {
                // Label and shadow slots stay opaque whatever the disc's coverage.
                EXPECT_EQ(pixel, Premultiplied(palette[slot], 255)) << x << ", " << y;
                continue;
            }
            const double coverage = DiscCoverage(disc, x, y);
            // Alpha must be the coverage rounded to the nearest of 256 levels, within half a step.
            EXPECT_NEAR(AlphaOf(pixel) / 255.0, coverage, 0.5 / 255 + 1e-9) << x << ", " << y;
            if (coverage > 0.0 && coverage < 1.0) {
                ++rimPixels;
                // A rim pixel takes Earth's colour at its alpha even when its own slot is
                // background.
                EXPECT_EQ(pixel, Premultiplied(palette[kEarth], AlphaOf(pixel))) << x << ", " << y;
            } else if (coverage == 1.0) {
                EXPECT_EQ(pixel, Premultiplied(palette[slot], 255)) << x << ", " << y;
            } else {
                // Uncovered pixels are all zero: transparent, with no background colour.
                EXPECT_EQ(pixel, 0u) << x << ", " << y;
            }
        }
    }
    // The circumference is 2π·100 ≈ 628 pixels; this bound checks that partial alpha runs round
    // the whole rim.
    EXPECT_GT(rimPixels, 600);
}

TEST(PresentFrame, TheMapIsOpaqueInBgraOrder) {
    test::Canvas canvas(7, 3);
    for (int x = 0; x < 7; ++x) {
        canvas.raster.Row(1)[x] = static_cast<std::uint8_t>(x + 40);
    }
    const Palette palette = TestPalette();
    BgraImage image;
    PresentFrame(canvas.raster, palette, std::nullopt, image);
    // 7 × 3 = 21 words, so the image has no row padding.
    ASSERT_EQ(image.pixels.size(), 21u);
    for (int x = 0; x < 7; ++x) {
        std::uint8_t bytes[4];
        const std::uint32_t pixel = image.At(x, 1);
        // The word is copied into bytes to see its memory order.
        std::memcpy(bytes, &pixel, sizeof bytes);
        const Rgb& colour = palette[static_cast<std::size_t>(x + 40)];
        EXPECT_EQ(pixel, Premultiplied(colour, 255));
        // Only on little-endian hosts does 0xAARRGGBB lie in memory as B, G, R, A.
        if constexpr (std::endian::native == std::endian::little) {
            EXPECT_EQ(bytes[0], colour.blue);
            EXPECT_EQ(bytes[1], colour.green);
            EXPECT_EQ(bytes[2], colour.red);
            EXPECT_EQ(bytes[3], 255);
        }
        // Row 0 was never written, so it keeps the background slot, which is opaque without a
        // disc.
        EXPECT_EQ(image.At(x, 0), Premultiplied(palette[kSlotBackground], 255));
    }
}

}  // namespace
}  // namespace zs
