/*
 * Tests the GDI label painter against GDI itself and against the frame renderer that uses it.
 * Metrics and Measure are compared with GetTextMetricsW on the painter's own font. Draw's output
 * on a Canvas raster is compared, pixel for pixel count, with the same text that GDI inks into a
 * roomy 32-bit DIB section, at several DPIs. Other tests check that Draw writes a single slot
 * value and clips at the raster's edges, that the font scales with DPI, and that the renderer's
 * margins and marker hit rectangles match what it paints.
 */
#include "render/text_painter_gdi_win.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "render/marker_hit_test.h"
#include "render/frame_renderer_win.h"
#include "render/palette.h"
#include "scene/scene_builder.h"
#include "canvas.h"

namespace zs {
namespace {

using test::Canvas;

// The painter's font is selected into a memory DC so GetTextMetricsW reports the numbers of that
// very font.
TEST(GdiTextPainter, MetricsAreThoseOfTheLabelFont) {
    const auto painter = GdiTextPainter::CreateLabelPainter(FontSpec{});
    ASSERT_TRUE(painter);
    const winui::UniqueMemoryDc dc(::CreateCompatibleDC(nullptr));
    const winui::ScopedSelect select(dc.get(), painter->Font());
    TEXTMETRICW expected{};
    ASSERT_TRUE(::GetTextMetricsW(dc.get(), &expected));
    const auto metrics = painter->Metrics();
    ASSERT_TRUE(metrics);
    EXPECT_EQ(metrics->averageCharWidth, expected.tmAveCharWidth);
    EXPECT_EQ(metrics->height, expected.tmHeight);
    EXPECT_EQ(metrics->descent, expected.tmDescent);
    // Measure's height is the font's full height whatever the text, not the height of its ink.
    EXPECT_EQ(painter->Measure("Tokyo 12:56").height, expected.tmHeight);
    EXPECT_GT(painter->Measure("Tokyo 12:56").width, painter->Measure("Tokyo").width);
}

// Pixels GDI inks for text drawn with room to spare on both sides: what the label must show.
std::ptrdiff_t InkWithRoomToSpare(HFONT font, const std::wstring& text) {
    const winui::UniqueMemoryDc dc(::CreateCompatibleDC(nullptr));
    const winui::ScopedSelect selectFont(dc.get(), font);
    constexpr int kMargin = 16;
    constexpr int kWidth = 400;
    constexpr int kHeight = 80;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = kWidth;
    // A negative height makes the DIB top-down, so the first row in memory is the top row.
    info.bmiHeader.biHeight = -kHeight;
    info.bmiHeader.biPlanes = 1;
    // At 32 bits per pixel each pixel is one uint32 and rows need no padding, which the flat count
    // below relies on.
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const winui::UniqueBitmap bitmap(::CreateDIBSection(dc.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap || bits == nullptr) {
        // -1 can never equal a pixel count, so the caller's comparison fails instead of passing by
        // accident.
        return -1;
    }
    const winui::ScopedSelect selectBitmap(dc.get(), bitmap.get());
    ::PatBlt(dc.get(), 0, 0, kWidth, kHeight, BLACKNESS);
    ::SetBkMode(dc.get(), TRANSPARENT);
    ::SetTextColor(dc.get(), RGB(255, 255, 255));
    ::TextOutW(dc.get(), kMargin, kMargin, text.c_str(), static_cast<int>(text.size()));
    ::GdiFlush();
    // GdiFlush makes sure any batched GDI drawing has reached the bits before they are read.
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    // The mask ignores the top byte and counts any pixel with a nonzero colour; text at offset 16
    // in a 400 by 80 bitmap has room on every side.
    return std::count_if(pixels, pixels + kWidth * kHeight, [](std::uint32_t p) { return (p & 0xFFFFFFu) != 0; });
}

// A label ends in a time's last digit: none of its columns may be lost to the box, at any DPI.
TEST(GdiTextPainter, LabelBoxHoldsEveryDigitAtTheLabelsEnd) {
    // From 100 to 200 percent scaling.
    for (const int dpi : {96, 120, 144, 192}) {
        const auto painter = GdiTextPainter::CreateLabelPainter(FontSpec{}, dpi);
        ASSERT_TRUE(painter);
        for (char digit = '0'; digit <= '9'; ++digit) {
            // Ten texts, from "Nassau 18:00" to "Nassau 18:09", differ only in the last digit.
            const std::string text = std::string("Nassau 18:0") + digit;
            const TextExtent box = painter->Measure(text);
            // Four spare pixels on each side mean that ink outside the measured box still lands on
            // the canvas and gets caught.
            Canvas canvas(box.width + 8, box.height + 8);
            painter->Draw(canvas.raster, 4, 4, text, kSlotLabelText);
            const std::wstring wide(text.begin(), text.end());
            // Equal counts mean the painter lost no inked pixel compared with GDI drawing the same
            // text without clipping.
            EXPECT_EQ(canvas.Count(kSlotLabelText), InkWithRoomToSpare(painter->Font(), wide)) << text << " at " << dpi;
            for (int row = 0; row < canvas.raster.height; ++row) {
                for (int col = 0; col < canvas.raster.width; ++col) {
                    if (canvas.raster.Row(row)[col] == kSlotLabelText) {
                        EXPECT_GE(col, 4) << text;
                        EXPECT_LT(col, 4 + box.width) << text;
                    }
                }
            }
        }
    }
}

TEST(GdiTextPainter, TextLandsInItsOneSlotWithinItsCellAndClipped) {
    const auto painter = GdiTextPainter::CreateLabelPainter(FontSpec{});
    ASSERT_TRUE(painter);
    Canvas canvas(120, 30);
    const TextExtent extent = painter->Measure("S\xE3o Paulo 00:56");
    painter->Draw(canvas.raster, 4, 6, "S\xE3o Paulo 00:56", kSlotLabelText);
    EXPECT_GT(canvas.Count(kSlotLabelText), 30);
    // Every pixel is either the text slot or background, so Draw writes no blended or other slot
    // values.
    EXPECT_EQ(canvas.Count(kSlotLabelText) + canvas.Count(kSlotBackground), static_cast<std::ptrdiff_t>(canvas.pixels.size()));
    for (int row = 0; row < canvas.raster.height; ++row) {
        for (int col = 0; col < canvas.raster.width; ++col) {
            if (canvas.raster.Row(row)[col] == kSlotLabelText) {
                // Drawn at (4, 6), all text pixels must lie within the extent that Measure
                // reported.
                EXPECT_TRUE(row >= 6 && row < 6 + extent.height && col >= 4 && col < 4 + extent.width);
            }
        }
    }
    Canvas small(16, 6);
    // One origin lies partly off the top and left, one inside, and one entirely past the right
    // edge of the 16-pixel-wide raster, so the text must be clipped rather than written out of
    // bounds.
    for (const auto& [left, top] : {std::pair{-20, -5}, std::pair{10, 2}, std::pair{200, 0}}) {
        painter->Draw(small.raster, left, top, "Wellington", kSlotShadow);
    }
    EXPECT_GT(small.Count(kSlotShadow), 0);
    EXPECT_EQ(small.Count(kSlotShadow) + small.Count(kSlotBackground), static_cast<std::ptrdiff_t>(small.pixels.size()));
}

TEST(GdiTextPainter, TheRendererSizesItsLabelMarginsByThePaintersFont) {
    const auto painter = GdiTextPainter::CreateLabelPainter(FontSpec{});
    ASSERT_TRUE(painter);
    // Default settings, no locations, no zones and the current time, on a 1024 by 768 screen.
    const CFrameRenderer renderer(BuildScene(SettingsRecord::Defaults(), {}, nullptr, CurrentUtc()),
                                  RenderEnvironment{1024, 768, true});
    ASSERT_TRUE(renderer.IsUsable());
    // The left margin is 24 average character widths, for example 168 for a width of 7; the top
    // margin is half the font height.
    EXPECT_EQ(renderer.PictureRect().left, 24 * painter->Metrics()->averageCharWidth);
    EXPECT_EQ(renderer.PictureRect().top, painter->Metrics()->height / 2);
}

// On a screen of twice the DPI the default label font (the message font there) and a chosen one
// (its height scaled from the screen it was chosen on) are twice as high; at 96 DPI the stock font
// stays.
TEST(GdiTextPainter, TheLabelFontGrowsWithTheScreensDpi) {
    // A negative lfHeight asks for a character height of 13 logical units.
    FontSpec chosen{};
    chosen.lfHeight = -13;
    for (const FontSpec& spec : {FontSpec{}, chosen}) {
        // The arguments are the spec, the screen's DPI and the DPI the font was chosen at, as the
        // comment above describes.
        const auto normal = GdiTextPainter::CreateLabelPainter(spec, 96, 96);
        const auto dense = GdiTextPainter::CreateLabelPainter(spec, 192, 96);
        const auto chosenOnDense = GdiTextPainter::CreateLabelPainter(spec, 192, 192);
        ASSERT_TRUE(normal && dense && chosenOnDense);
        const int height = normal->Metrics()->height;
        // The tolerances of 3 pixels in height and 12 in width allow for rounding when the font is
        // scaled.
        EXPECT_NEAR(dense->Metrics()->height, 2 * height, 3) << spec.lfHeight;
        EXPECT_NEAR(dense->Measure("Adelaide 12:00").width, 2 * normal->Measure("Adelaide 12:00").width, 12);
        if (spec.lfHeight != 0) {
            // A font chosen at 192 DPI and shown at 192 DPI is not scaled, so it must match the
            // 96-for-96 height.
            EXPECT_EQ(chosenOnDense->Metrics()->height, height) << "chosen at 192 DPI for 192 DPI";
        }
    }
    LOGFONTW stock{};
    LOGFONTW atNormal{};
    ::GetObjectW(::GetStockObject(DEFAULT_GUI_FONT), sizeof stock, &stock);
    ::GetObjectW(GdiTextPainter::CreateLabelPainter(FontSpec{}, 96, 96)->Font(), sizeof atNormal, &atNormal);
    // At 96 DPI the default spec must give exactly the stock GUI font's height and face.
    EXPECT_EQ(atNormal.lfHeight, stock.lfHeight);
    EXPECT_STREQ(atNormal.lfFaceName, stock.lfFaceName);
}

LocationRecord ShownLocation(double latitude, double longitude) {
    LocationRecord location;
    SetText(location.Name, "Here");
    location.Latitude = latitude;
    location.Longitude = longitude;
    // kLocationShown is what makes the location get a marker and a hit rectangle.
    location.Flags = kLocationShown;
    return location;
}

// A view that does not follow the sun, so both test markers face the viewer at any hour.
SettingsRecord FixedViewOfTheEquator(int projection) {
    SettingsRecord settings = SettingsRecord::Defaults();
    settings.Projection = static_cast<Projection>(projection);
    settings.ViewFrom = ViewFrom::FixedPosition;
    settings.Latitude = 0;
    settings.Longitude = 0;
    return settings;
}

// The mouse finds a marker where the window shows it: in Mercator the window starts at the map's
// left border, so bitmap column = client column + SourceX.
TEST(FrameRendererMarkers, HitRectanglesMatchThePaintedMarkers) {
    const std::vector<LocationRecord> locations{ShownLocation(10, 30), ShownLocation(-20, -60)};
    CTimeZones zones;
    zones.Zones.push_back(TimeZoneRecord{});
    for (const int projection : {1, 0}) {
        const CFrameRenderer renderer(BuildScene(FixedViewOfTheEquator(projection), locations, &zones, CurrentUtc()),
                                      RenderEnvironment{1024, 768, true});
        ASSERT_TRUE(renderer.IsUsable());
        const MarkerHitList& hits = renderer.MarkerHits();
        ASSERT_EQ(hits.size(), 2u) << projection;
        // The first hit belongs to the second location in the list, so hits are not listed in the
        // order of the locations.
        EXPECT_EQ(hits[0].locationIndex, 1);
        for (const MarkerHit& hit : hits) {
            // Hit rectangles are in client coordinates; adding SourceX gives the bitmap column, as
            // the comment above states.
            const int x = hit.left + renderer.SourceX();
            EXPECT_EQ(::GetPixel(renderer.DeviceContext(), x, hit.top), RGB(255, 255, 255)) << projection;
            // White at the hit's corner and black one pixel to its left show that the rectangle
            // starts exactly on the marker's white ring.
            EXPECT_EQ(::GetPixel(renderer.DeviceContext(), x - 1, hit.top), RGB(0, 0, 0)) << projection;
            // MarkerAt still finds the location at (right, bottom), so the hit test includes the
            // rectangle's right and bottom edges.
            EXPECT_EQ(MarkerAt(hits, hit.right, hit.bottom), hit.locationIndex);
        }
    }
    // At 192 DPI the rectangle the mouse finds is twice as large and still lies on the white ring.
    RenderEnvironment dense{1024, 768, true};
    dense.dpi = 192;
    const CFrameRenderer large(BuildScene(FixedViewOfTheEquator(1), locations, &zones, CurrentUtc()), dense);
    ASSERT_EQ(large.MarkerHits().size(), 2u);
    for (const MarkerHit& hit : large.MarkerHits()) {
        // Twice the size it has at 96 DPI, as the comment above states, so 6 pixels there.
        EXPECT_EQ(hit.right - hit.left, 12);
        EXPECT_EQ(::GetPixel(large.DeviceContext(), hit.left, hit.top), RGB(255, 255, 255));
        // At 192 DPI the black border is two pixels wide, so the check looks two columns to the
        // left.
        EXPECT_EQ(::GetPixel(large.DeviceContext(), hit.left - 2, hit.top), RGB(0, 0, 0));
    }
    SettingsRecord off = SettingsRecord::Defaults();
    // With markers switched off the renderer records no hits at all.
    off.DisplayMarkers = 0;
    const CFrameRenderer renderer(BuildScene(off, locations, &zones, CurrentUtc()), RenderEnvironment{1024, 768, true});
    EXPECT_TRUE(renderer.MarkerHits().empty());
}

}  // namespace
}  // namespace zs
