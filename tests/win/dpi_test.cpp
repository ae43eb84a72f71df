/*
 * Tests the DPI helpers: reading a window's or the system's DPI, the whole-number picture scale
 * for a DPI, enlarging a bitmap so each pixel becomes a solid square, and computing system metrics
 * and non-client fonts for a given DPI. Each result is either compared with what the system
 * reports at its own DPI or checked to grow in proportion.
 */
#include "winui/dpi.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "winui/pictures.h"

namespace zs::winui {
namespace {

TEST(Dpi, AWindowsDpiIsItsMonitorsOrTheSystemsAndNothingImplausible) {
    const int system = SystemDpi();
    EXPECT_GE(system, 48);
    EXPECT_LE(system, 960);
    const HWND window = ::CreateWindowExW(0, L"STATIC", L"dpi", WS_POPUP, 10, 10, 50, 50, nullptr, nullptr,
                                          ::GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(window, nullptr);
    const int dpi = WindowDpi(window);
    EXPECT_GE(dpi, 48);
    EXPECT_LE(dpi, 960);
    ::DestroyWindow(window);
    // A null window falls back to the system DPI.
    EXPECT_EQ(WindowDpi(nullptr), system);
}

TEST(Dpi, PicturesGrowByWholeNumbersAndEveryPixelBecomesASquare) {
    struct Case {
        int dpi;
        int scale;
    };
    // The cases fit dpi / 96 rounded to the nearest whole number, halves up, and never below 1:
    // 143 gives 1.49, so 1, and 144 gives 1.5, so 2.
    for (const Case c : {Case{72, 1}, Case{96, 1}, Case{120, 1}, Case{143, 1}, Case{144, 2}, Case{192, 2},
                         Case{240, 3}, Case{288, 3}}) {
        EXPECT_EQ(PictureScaleForDpi(c.dpi), c.scale) << c.dpi << " DPI";
    }

    // Two by one: red, then blue.
    const HDC screen = ::GetDC(nullptr);
    // Made compatible with the screen so that the bitmap has colour; one made compatible with a
    // fresh memory DC would be monochrome.
    const UniqueBitmap source(::CreateCompatibleBitmap(screen, 2, 1));
    ::ReleaseDC(nullptr, screen);
    const UniqueMemoryDc dc(::CreateCompatibleDC(nullptr));
    const HGDIOBJ old = ::SelectObject(dc.get(), source.get());
    ::SetPixel(dc.get(), 0, 0, RGB(255, 0, 0));
    ::SetPixel(dc.get(), 1, 0, RGB(0, 0, 255));
    ::SelectObject(dc.get(), old);

    // The source was deselected first because a bitmap can be selected into only one DC at a time.
    // Scale 3 turns each pixel into a 3 by 3 block, so 2 by 1 becomes 6 by 3: red in columns 0 to
    // 2, blue in columns 3 to 5.
    const UniqueBitmap scaled = ScaledBitmap(source.get(), 3);
    ASSERT_TRUE(scaled);
    EXPECT_EQ(BitmapSize(scaled.get()).cx, 6);
    EXPECT_EQ(BitmapSize(scaled.get()).cy, 3);
    ::SelectObject(dc.get(), scaled.get());
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 6; ++x) {
            EXPECT_EQ(::GetPixel(dc.get(), x, y), x < 3 ? RGB(255, 0, 0) : RGB(0, 0, 255)) << x << "," << y;
        }
    }
    ::SelectObject(dc.get(), old);
    // A null source gives an empty result, and a null bitmap a zero size.
    EXPECT_FALSE(ScaledBitmap(nullptr, 2));
    EXPECT_EQ(BitmapSize(nullptr).cx, 0);
}

TEST(Dpi, SystemMetricsAndTheNonClientFontsGrowWithTheDpi) {
    const int system = SystemDpi();
    // At the system DPI, the helper must agree exactly with GetSystemMetrics.
    EXPECT_EQ(SystemMetricForDpi(SM_CXFRAME, system), ::GetSystemMetrics(SM_CXFRAME));
    EXPECT_GT(SystemMetricForDpi(SM_CXFRAME, 2 * system), SystemMetricForDpi(SM_CXFRAME, system));
    // Doubling the DPI gives about twice the menu height, within two pixels of rounding.
    EXPECT_NEAR(SystemMetricForDpi(SM_CYMENU, 2 * system), 2 * ::GetSystemMetrics(SM_CYMENU), 2);

    for (const NonClientFont which : {NonClientFont::Message, NonClientFont::Menu}) {
        LOGFONTW atSystem{};
        LOGFONTW atDouble{};
        ASSERT_TRUE(NonClientFontForDpi(which, system, atSystem));
        ASSERT_TRUE(NonClientFontForDpi(which, 2 * system, atDouble));
        EXPECT_NE(atSystem.lfHeight, 0);
        // lfHeight may be negative, which means character height, so magnitudes are compared;
        // doubling may be off by one from rounding.
        EXPECT_NEAR(std::abs(atDouble.lfHeight), 2 * std::abs(atSystem.lfHeight), 1);
        EXPECT_STREQ(atDouble.lfFaceName, atSystem.lfFaceName);
    }
    // The menu's font at the system DPI is the one the system's own menus use.
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    // The reference font comes from the system's own non-client metrics at its DPI.
    ASSERT_TRUE(::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0));
    LOGFONTW menu{};
    ASSERT_TRUE(NonClientFontForDpi(NonClientFont::Menu, system, menu));
    EXPECT_EQ(menu.lfHeight, metrics.lfMenuFont.lfHeight);
    EXPECT_STREQ(menu.lfFaceName, metrics.lfMenuFont.lfFaceName);
}

}  // namespace
}  // namespace zs::winui
