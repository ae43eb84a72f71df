/*
 * Tests FreeTypeTextPainter, opened either as the default label font or from a font file with a
 * record height. The tests check its metrics, that Measure sums advances with one glyph per byte,
 * and that Draw writes only the given slot, inside the measured cell, clipped at every raster
 * edge. The fixture skips a test when no font can be opened.
 */
#include "render/text_painter_freetype.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "render/palette.h"
#include "canvas.h"

namespace zs {
namespace {

class FreeTypePainterTest : public ::testing::Test {
protected:
    void SetUp() override {
        painter_ = OpenLabelFont(FontSpec{});
        if (!painter_) {
            // Skipping from SetUp skips the test body, so painter_ is never null inside a TEST_F.
            GTEST_SKIP() << "no sans-serif font installed";
        }
    }

    using Canvas = test::Canvas;

    std::unique_ptr<FreeTypeTextPainter> painter_;
};

TEST_F(FreeTypePainterTest, DefaultFontHasTheStockLabelFontsProportions) {
    const auto metrics = painter_->Metrics();
    ASSERT_TRUE(metrics);
    // The ranges describe a small interface label font: a cell of 11 to 16 pixels, a positive
    // descent under half of that, and an average character width of 4 to 8.
    EXPECT_GE(metrics->height, 11);
    EXPECT_LE(metrics->height, 16);
    EXPECT_GT(metrics->descent, 0);
    EXPECT_LT(metrics->descent, metrics->height / 2);
    EXPECT_GE(metrics->averageCharWidth, 4);
    EXPECT_LE(metrics->averageCharWidth, 8);
    // LabelMetricsOf must report the painter's own cell height.
    EXPECT_EQ(LabelMetricsOf(painter_.get()).height, metrics->height);
}

TEST_F(FreeTypePainterTest, FontRecordHeightsPickTheSize) {
    // The same face is opened once with +20 and once with -20.
    const auto cell = FreeTypeTextPainter::Open("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 20);
    const auto em = FreeTypeTextPainter::Open("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", -20);
    if (!cell || !em) {
        GTEST_SKIP() << "DejaVu Sans not installed";
    }
    // A positive height is the whole cell; a negative one the em, which the cell exceeds.
    EXPECT_NEAR(cell->Metrics()->height, 20, 1);
    EXPECT_GT(em->Metrics()->height, 20);
    // A missing file gives an empty pointer, not an exception.
    EXPECT_FALSE(FreeTypeTextPainter::Open("/nonexistent/font.ttf", 12));
}

TEST_F(FreeTypePainterTest, MeasureAddsUpAdvances) {
    const TextExtent one = painter_->Measure("Sydney");
    const TextExtent two = painter_->Measure("SydneySydney");
    EXPECT_GT(one.width, 0);
    // Twice the advances, the last glyph's overhang (if any) counted once.
    EXPECT_LE(two.width, 2 * one.width);
    // The 2-pixel slack allows the first copy's overhang to vanish when it is followed by more
    // text.
    EXPECT_GE(two.width, 2 * one.width - 2);
    // Measure's height is the font's cell height, independent of the text.
    EXPECT_EQ(one.height, painter_->Metrics()->height);
    EXPECT_EQ(painter_->Measure("").width, 0);
    // Windows-1252 letters are glyphs of their own, not two UTF-8 bytes.
    EXPECT_EQ(painter_->Measure("S\xE3o").width, painter_->Measure("Sao").width);
}

TEST_F(FreeTypePainterTest, DrawWritesOnlyTheSlotInsideTheTextCell) {
    Canvas canvas(80, 30);
    const TextExtent extent = painter_->Measure("Z\xFCrich 14:05");
    painter_->Draw(canvas.raster, 5, 7, "Z\xFCrich 14:05", kSlotLabelText);
    const std::ptrdiff_t ink = canvas.Count(kSlotLabelText);
    EXPECT_GT(ink, 20);
    // Each pixel is either ink or untouched background, so Draw leaves no other values behind.
    EXPECT_EQ(ink + canvas.Count(kSlotBackground), static_cast<std::ptrdiff_t>(canvas.pixels.size()));
    for (int row = 0; row < canvas.raster.height; ++row) {
        for (int col = 0; col < canvas.raster.width; ++col) {
            if (canvas.raster.Row(row)[col] == kSlotLabelText) {
                EXPECT_GE(row, 7);
                EXPECT_LT(row, 7 + extent.height);
                // Only the left edge is checked here; the next test bounds the right edge.
                EXPECT_GE(col, 5);
            }
        }
    }
}

// A label ends in a time's last digit: each digit's whole ink must lie in the box the placement
// reserves, at every DPI the program scales its label font to.
TEST(FreeTypeLabelBox, HoldsEveryDigitAtTheLabelsEnd) {
    // The label font is scaled to each DPI, so glyph ink can shift relative to the advances.
    for (const int dpi : {96, 120, 144, 168, 192, 288}) {
        const auto painter = OpenLabelFont(FontSpec{}, dpi);
        if (!painter) {
            GTEST_SKIP() << "no sans-serif font installed";
        }
        // "7" on its own tests a lone digit as well as digits at the end of a label.
        for (const std::string prefix : {"Nassau 18:0", "San Jose 15:0", "Makassar 06:5", "7"}) {
            for (char digit = '0'; digit <= '9'; ++digit) {
                const std::string text = prefix + digit;
                const TextExtent box = painter->Measure(text);
                constexpr int kLeft = 10;
                constexpr int kTop = 6;
                // Margins around the box keep stray ink inside the raster, so it is caught rather
                // than clipped.
                test::Canvas canvas(box.width + 2 * kLeft, box.height + 2 * kTop);
                painter->Draw(canvas.raster, kLeft, kTop, text, kSlotLabelText);
                // These start values are sentinels that any ink pixel moves.
                int inkLeft = canvas.raster.width;
                int inkRight = -1;
                for (int row = 0; row < canvas.raster.height; ++row) {
                    for (int col = 0; col < canvas.raster.width; ++col) {
                        if (canvas.raster.Row(row)[col] == kSlotLabelText) {
                            inkLeft = std::min(inkLeft, col);
                            inkRight = std::max(inkRight, col);
                            EXPECT_GE(row, kTop) << text << " at " << dpi;
                            EXPECT_LT(row, kTop + box.height) << text << " at " << dpi;
                        }
                    }
                }
                // Without any ink the bounds below would pass vacuously.
                ASSERT_GE(inkRight, 0) << text;
                EXPECT_GE(inkLeft, kLeft) << text << " at " << dpi;
                // The box's right edge is exclusive: kLeft + box.width is already outside.
                EXPECT_LT(inkRight, kLeft + box.width) << text << " at " << dpi;
            }
        }
    }
}

TEST_F(FreeTypePainterTest, DrawIsClippedAtEveryEdge) {
    Canvas canvas(20, 8);
    // The origins are: mostly above-left, inside near the bottom-right corner, half off the left,
    // and wholly off the raster.
    for (const auto& [left, top] : {std::pair{-30, -6}, std::pair{12, 3}, std::pair{-5, 2}, std::pair{100, 100}}) {
        painter_->Draw(canvas.raster, left, top, "Wellington", kSlotShadow);
    }
    EXPECT_GT(canvas.Count(kSlotShadow), 0);
    // The clipped draws still leave some ink, and only shadow or background remains anywhere.
    EXPECT_EQ(canvas.Count(kSlotShadow) + canvas.Count(kSlotBackground), static_cast<std::ptrdiff_t>(canvas.pixels.size()));
}

}  // namespace
}  // namespace zs
