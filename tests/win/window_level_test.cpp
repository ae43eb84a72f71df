/*
 * Tests CWindowLevel on TestWindow instances. Attach binds it to a window; these tests pass true
 * when the window has an owner and false when it has none. Apply sets the topmost style and the
 * taskbar button from the settings' WindowLevel and AlwaysDisplayTaskbarButton. SetTaskbarButton
 * switches the button by itself, and the static KeepAtBottom rewrites a WINDOWPOS for a window
 * kept at the bottom.
 */
#include "interaction/window_level_win.h"

#include <gtest/gtest.h>

#include "test_window.h"

namespace zs {
namespace {

using test::ExStyle;
using test::TestWindow;

TEST(WindowLevel, EachLevelSetsItsZOrderAndTaskbarButton) {
    struct Case {
        WindowLevel level;
        int alwaysButton;
        bool topmost;
        bool button;
    };
    // Only AlwaysOnTop is topmost; Normal always has a button; the top and bottom levels lose the
    // button unless AlwaysDisplayTaskbarButton is 1.
    const Case cases[] = {
        {WindowLevel::AlwaysOnTop, 0, true, false},    {WindowLevel::AlwaysOnBottom, 0, false, false},
        {WindowLevel::Normal, 0, false, true},         {WindowLevel::AlwaysOnTop, 1, true, true},
        {WindowLevel::AlwaysOnBottom, 1, false, true}, {WindowLevel::Normal, 1, false, true},
    };
    for (const Case& c : cases) {
        // A window of its own for each case: Wine 8 keeps an owned window topmost once it was.
        const TestWindow owner;
        const TestWindow window(owner.get());
        ::ShowWindow(window.get(), SW_SHOWNOACTIVATE);
        CWindowLevel windowLevel;
        windowLevel.Attach(window.get(), true);
        SettingsRecord settings = SettingsRecord::Defaults();
        settings.WindowLevel = c.level;
        settings.AlwaysDisplayTaskbarButton = c.alwaysButton;
        windowLevel.Apply(settings);
        const auto level = static_cast<int>(c.level);
        EXPECT_EQ((ExStyle(window.get()) & WS_EX_TOPMOST) != 0, c.topmost) << level << " " << c.alwaysButton;
        EXPECT_EQ((ExStyle(window.get()) & WS_EX_APPWINDOW) != 0, c.button) << level << " " << c.alwaysButton;
        // Apply changes z-order and styles but must neither hide nor show the window.
        EXPECT_TRUE(::IsWindowVisible(window.get())) << "a visible window stays visible";
    }
}

TEST(WindowLevel, WithoutTheOwnerTheButtonStaysAsItIs) {
    const TestWindow window;
    CWindowLevel windowLevel;
    windowLevel.Attach(window.get(), false);
    const LONG_PTR before = ExStyle(window.get());
    // Attached with false, SetTaskbarButton returns 0 and leaves every extended style bit as it
    // was.
    EXPECT_EQ(windowLevel.SetTaskbarButton(true), 0);
    EXPECT_EQ(ExStyle(window.get()), before);
}

TEST(WindowLevel, AHiddenWindowIsNotShownBySwitchingTheButton) {
    const TestWindow owner;
    const TestWindow window(owner.get());
    CWindowLevel windowLevel;
    windowLevel.Attach(window.get(), true);
    // The call succeeds with 1, yet the never-shown window must stay hidden.
    EXPECT_EQ(windowLevel.SetTaskbarButton(true), 1);
    EXPECT_FALSE(::IsWindowVisible(window.get()));
}

TEST(WindowLevel, AtTheBottomARequestToGoBehindAnotherWindowGoesToTheBottom) {
    const TestWindow other;
    struct Case {
        WindowLevel level;
        HWND insertAfter;
        UINT flags;
        HWND expected;
    };
    // Only AlwaysOnBottom redirects a request, and only when it names a real window and carries
    // SWP_NOSIZE or SWP_NOMOVE; the HWND_TOP pseudo-handle is left alone.
    const Case cases[] = {
        {WindowLevel::AlwaysOnBottom, other.get(), SWP_NOSIZE, HWND_BOTTOM},
        {WindowLevel::AlwaysOnBottom, other.get(), SWP_NOMOVE, HWND_BOTTOM},
        {WindowLevel::AlwaysOnBottom, other.get(), 0, other.get()},        // moved and sized: left alone
        {WindowLevel::AlwaysOnBottom, HWND_TOP, SWP_NOSIZE, HWND_TOP},     // not a window
        {WindowLevel::Normal, other.get(), SWP_NOSIZE, other.get()},
        {WindowLevel::AlwaysOnTop, other.get(), SWP_NOSIZE | SWP_NOMOVE, other.get()},
    };
    for (const Case& c : cases) {
        SettingsRecord settings = SettingsRecord::Defaults();
        settings.WindowLevel = c.level;
        WINDOWPOS position{};
        position.hwndInsertAfter = c.insertAfter;
        position.flags = c.flags;
        // KeepAtBottom edits the WINDOWPOS in place, so the test reads the result from position.
        CWindowLevel::KeepAtBottom(settings, position);
        EXPECT_EQ(position.hwndInsertAfter, c.expected) << static_cast<int>(c.level) << " " << c.flags;
    }
}

}  // namespace
}  // namespace zs
