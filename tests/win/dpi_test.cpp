#include "winui/dpi.h"

#include <gtest/gtest.h>

#include <cstdlib>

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
    EXPECT_EQ(WindowDpi(nullptr), system);
}

TEST(Dpi, SystemMetricsAndTheMessageFontGrowWithTheDpi) {
    const int system = SystemDpi();
    EXPECT_EQ(SystemMetricForDpi(SM_CXFRAME, system), ::GetSystemMetrics(SM_CXFRAME));
    EXPECT_GT(SystemMetricForDpi(SM_CXFRAME, 2 * system), SystemMetricForDpi(SM_CXFRAME, system));
    EXPECT_NEAR(SystemMetricForDpi(SM_CYMENU, 2 * system), 2 * ::GetSystemMetrics(SM_CYMENU), 2);

    LOGFONTW atSystem{};
    LOGFONTW atDouble{};
    ASSERT_TRUE(MessageFontForDpi(system, atSystem));
    ASSERT_TRUE(MessageFontForDpi(2 * system, atDouble));
    EXPECT_NE(atSystem.lfHeight, 0);
    EXPECT_NEAR(std::abs(atDouble.lfHeight), 2 * std::abs(atSystem.lfHeight), 1);
    EXPECT_STREQ(atDouble.lfFaceName, atSystem.lfFaceName);
}

}  // namespace
}  // namespace zs::winui
