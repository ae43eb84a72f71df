/*
 * Builds CFrameRenderer frames from scenes of default or slightly changed settings on a pretend
 * 1024 by 768 screen. It checks the GDI surface the renderer leaves selected in its device
 * context: an 8-bit bottom-up DIB section and its colour table, the picture and bitmap sizes for
 * the globe and for Mercator, and the window region that is handed over when layered windows are
 * off. It also checks the unusable state at oversized magnifications. A frame at another moment is
 * compared byte by byte with the pipeline's own DrawFrame output, except inside the moment sign's
 * rectangle.
 */
#include "render/frame_renderer_win.h"

#include <gtest/gtest.h>

#include "clock/displayed_moment.h"
#include "render/moment_sign.h"
#include "render/palette.h"
#include "render/region_runs.h"
#include "scene/scene_builder.h"

namespace zs {
namespace {

// Screen width, height and the layered-window switch; the region test passes false in the same
// place and gets a region.
const RenderEnvironment kScreen1024{1024, 768, true};

// The scene of settings without locations, at moment.
FrameScene SceneOf(const SettingsRecord& settings, UtcSeconds moment = CurrentUtc()) {
    // The scene has no locations and no time zones (nullptr), so only the settings and the moment
    // shape it.
    return BuildScene(settings, {}, nullptr, moment);
}

TEST(FrameRenderer, GlobeFrameIsAn8BitSurfaceSizedFromTheScreen) {
    SettingsRecord settings = SettingsRecord::Defaults();
    const CFrameRenderer renderer(SceneOf(settings), kScreen1024);
    ASSERT_TRUE(renderer.IsUsable());
    const RECT picture = renderer.PictureRect();
    EXPECT_EQ(picture.right - picture.left, 253);  // 768 * 33%
    EXPECT_EQ(picture.bottom - picture.top, 253);
    // The bitmap is the picture plus equal margins on each side, and the left margin must be above
    // 0.
    EXPECT_EQ(renderer.BitmapWidth(), 253 + 2 * picture.left);
    EXPECT_EQ(renderer.BitmapHeight(), 253 + 2 * picture.top);
    EXPECT_GT(picture.left, 0) << "room for labels beside the globe";

    DIBSECTION section{};
    // GetObjectW fills and returns a whole DIBSECTION only for a DIB section, so an equal size
    // also shows the bitmap is one.
    ASSERT_EQ(::GetObjectW(::GetCurrentObject(renderer.DeviceContext(), OBJ_BITMAP), sizeof section, &section),
              static_cast<int>(sizeof section));
    EXPECT_EQ(section.dsBm.bmBitsPixel, 8);
    // A positive biHeight in a BITMAPINFOHEADER means the first stored row is the bottom one.
    EXPECT_GT(section.dsBmih.biHeight, 0) << "rows are stored bottom-up";

    RGBQUAD colours[256];
    // The whole 256-entry table is set: the background slot is magenta, the colour key, and the
    // marker slot is black.
    ASSERT_EQ(::GetDIBColorTable(renderer.DeviceContext(), 0, 256, colours), 256u);
    const RGBQUAD key = colours[kSlotBackground];
    EXPECT_EQ(RGB(key.rgbRed, key.rgbGreen, key.rgbBlue), RGB(255, 0, 255));
    const RGBQUAD marker = colours[kSlotMarker];
    EXPECT_EQ(RGB(marker.rgbRed, marker.rgbGreen, marker.rgbBlue), RGB(0, 0, 0));

    // The corner is the colour key; the centre is drawn.
    EXPECT_EQ(::GetPixel(renderer.DeviceContext(), 0, 0), RGB(255, 0, 255));
    EXPECT_NE(::GetPixel(renderer.DeviceContext(), renderer.BitmapWidth() / 2, renderer.BitmapHeight() / 2),
              RGB(255, 0, 255));
    EXPECT_FALSE(renderer.HasWindowRegion()) << "layered windows need no region";
}

TEST(FrameRenderer, WithoutLayeredWindowsTheGlobeGetsARegionOfItsDisc) {
    // Not const, because TakeWindowRegion changes the renderer: afterwards HasWindowRegion is
    // false.
    CFrameRenderer renderer(SceneOf(SettingsRecord::Defaults()), RenderEnvironment{1024, 768, false});
    ASSERT_TRUE(renderer.HasWindowRegion());
    const winui::UniqueRegion region = renderer.TakeWindowRegion();
    const int cx = renderer.BitmapWidth() / 2;
    const int cy = renderer.BitmapHeight() / 2;
    // The region covers the disc's centre but not the bitmap's corner.
    EXPECT_TRUE(::PtInRegion(region.get(), cx, cy));
    EXPECT_FALSE(::PtInRegion(region.get(), 0, 0));
    EXPECT_FALSE(renderer.HasWindowRegion()) << "the region is handed over once";
}

TEST(FrameRenderer, MercatorShowsOneWorldWidth) {
    SettingsRecord settings = SettingsRecord::Defaults();
    settings.Projection = Projection::Mercator;
    const CFrameRenderer renderer(SceneOf(settings), kScreen1024);
    ASSERT_TRUE(renderer.IsUsable());
    EXPECT_EQ(renderer.BitmapWidth(), 2 * 253);
    EXPECT_EQ(renderer.BitmapHeight(), 253);
    const RECT picture = renderer.PictureRect();
    EXPECT_EQ(picture.right - picture.left, 361);  // 10/7 of 253, rounded
    // The visible world is centred in the wider bitmap: (506 - 361) / 2 = 72 in integer division.
    EXPECT_EQ(renderer.SourceX(), (2 * 253 - 361) / 2);
}

TEST(FrameRenderer, AMagnificationTooLargeForAnyBitmapGivesAnUnusableFrame) {
    SettingsRecord settings = SettingsRecord::Defaults();
    // Both a value merely too large and one far beyond any integer size end as an unusable frame
    // with no device context.
    for (const double magnification : {1e6, 1e300}) {
        settings.Magnification = magnification;
        const CFrameRenderer renderer(SceneOf(settings), kScreen1024);
        EXPECT_FALSE(renderer.IsUsable()) << magnification;
        EXPECT_EQ(renderer.DeviceContext(), nullptr);
    }
}

// The window's frame of another moment is the command line's frame of that moment (the same
// pipeline and font), with only the sign added in its corner.
TEST(FrameRenderer, AFrameOfAnotherMomentIsThatMomentsFrameWithTheSignInItsCorner) {
    // A fixed moment, so the renderer's frame and the reference frame show the same instant;
    // projections 1 and 0 are both tried.
    const UtcSeconds moment = *ParseIsoUtc("2026-12-16T09:00:00Z");
    const std::string sign = FormatMomentSign(moment, 3 * kHourStep);
    for (const int projection : {1, 0}) {
        SettingsRecord settings = SettingsRecord::Defaults();
        settings.Projection = static_cast<Projection>(projection);
        RenderEnvironment environment = kScreen1024;
        environment.momentSign = sign;
        const CFrameRenderer renderer(SceneOf(settings, moment), environment);
        ASSERT_TRUE(renderer.IsUsable());
        EXPECT_EQ(renderer.FrameTime(), moment);

        // The reference frame is drawn straight through DrawFrame with the same label font,
        // options, layout and moment, but without a sign.
        const auto painter = GdiTextPainter::CreateLabelPainter(settings.TextFont);
        const auto layout = ComputeFrameLayout(RenderOptionsFrom(settings), 1024, 768, LabelMetricsOf(painter.get()));
        ASSERT_TRUE(layout);
        ASSERT_EQ(layout->width, renderer.BitmapWidth());
        // One byte per pixel; rows are padded to StrideFor's width.
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(Raster8::StrideFor(layout->width)) *
                                         static_cast<std::size_t>(layout->height));
        const Raster8 plain{layout->width, layout->height, Raster8::StrideFor(layout->width), pixels.data()};
        FrameRequest request{RenderOptionsFrom(settings), *layout, moment};
        request.labelPainter = painter.get();
        DrawFrame(request, plain);

        // The renderer's raster is its DIB section's memory.
        DIBSECTION section{};
        ASSERT_EQ(::GetObjectW(::GetCurrentObject(renderer.DeviceContext(), OBJ_BITMAP), sizeof section, &section),
                  static_cast<int>(sizeof section));
        ::GdiFlush();
        const Raster8 drawnRaster{layout->width, layout->height, Raster8::StrideFor(layout->width),
                                  static_cast<std::uint8_t*>(section.dsBm.bmBits)};
        // The sign's rectangle is inclusive on all four sides, as the comparisons below use it.
        const PixelRect rect = MomentSignRect(*layout, *painter, sign);
        int signPixels = 0;
        for (int y = 0; y < layout->height; ++y) {
            for (int x = 0; x < layout->width; ++x) {
                const std::uint8_t drawn = drawnRaster.Row(y)[x];
                if (x >= rect.left && x <= rect.right && y >= rect.top && y <= rect.bottom) {
                    // Inside the rectangle only pixels that became label text because of the sign
                    // are counted; everywhere else the two rasters must match exactly.
                    signPixels += drawn == kSlotLabelText && plain.Row(y)[x] != kSlotLabelText ? 1 : 0;
                } else {
                    ASSERT_EQ(drawn, plain.Row(y)[x]) << projection << " " << x << "," << y;
                }
            }
        }
        // More than 50 such pixels shows that the sign was actually drawn and is not just a few
        // stray bytes.
        EXPECT_GT(signPixels, 50) << projection;
    }
}

}  // namespace
}  // namespace zs
