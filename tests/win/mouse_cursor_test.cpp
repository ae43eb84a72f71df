#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "interaction/mouse_drag_win.h"
#include "main_window_parts.h"
#include "winui/dpi.h"
#include "winui/handles.h"

namespace zs {
namespace {

// The cursor the main window shows over each part of a real globe frame: the size cursor of the
// rim's sector, the turn cursor on the disc while Ctrl is down, the arrow elsewhere.
class MouseCursorTest : public test::MainWindowPartsTest {
protected:
    MouseCursorTest() : MainWindowPartsTest(WS_POPUP | WS_VISIBLE, GlobeAt20()) {
        presenter.Attach(window.get());
        presenter.Update(false);
        drag.LoadCursors(winui::kStandardDpi);
    }
    ~MouseCursorTest() override { SetControl(false); }

    static SettingsRecord GlobeAt20() {
        SettingsRecord settings = SettingsRecord::Defaults();
        settings.Magnification = 20.0;
        settings.Projection = Projection::Globe;
        return settings;
    }

    static void SetControl(bool down) { SetKeyDown(VK_CONTROL, down); }

    // The cursor set for the point at ANGLE degrees (counter-clockwise from east) on the circle of
    // RADIUS (a share of the disc's) around the disc's centre.
    HCURSOR CursorAt(double angle, double radius) {
        const RECT disc = presenter.Frame()->PictureRect();
        const double half = (disc.right - disc.left) / 2.0;
        const double radians = angle * std::numbers::pi / 180.0;
        POINT point{static_cast<LONG>(std::lround((disc.left + disc.right) / 2.0 + radius * half * std::cos(radians))),
                    static_cast<LONG>(std::lround((disc.top + disc.bottom) / 2.0 - radius * half * std::sin(radians)))};
        ::ClientToScreen(window.get(), &point);
        ::SetCursorPos(point.x, point.y);
        ::SetCursor(nullptr);
        EXPECT_TRUE(drag.OnSetCursor(reinterpret_cast<WPARAM>(window.get()), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)));
        return ::GetCursor();
    }

    // Just inside the disc's edge, well within the rim.
    double RimRadius() const {
        const RECT disc = presenter.Frame()->PictureRect();
        return 1.0 - 2.0 / ((disc.right - disc.left) / 2.0);
    }

    CMouseDrag drag{host, model};
};

TEST_F(MouseCursorTest, TheRimShowsTheSizeCursorOfItsSector) {
    ASSERT_NE(presenter.Frame(), nullptr);
    ASSERT_NE(presenter.RimRegion(), nullptr);
    struct Case {
        double angle;
        LPCWSTR cursor;
    };
    const Case cases[] = {
        {0, IDC_SIZEWE},     {180, IDC_SIZEWE},     {90, IDC_SIZENS},      {270, IDC_SIZENS},
        {45, IDC_SIZENESW},  {225, IDC_SIZENESW},   {135, IDC_SIZENWSE},   {315, IDC_SIZENWSE},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CursorAt(c.angle, RimRadius()), ::LoadCursorW(nullptr, c.cursor)) << "at " << c.angle << " degrees";
    }
}

TEST_F(MouseCursorTest, InsideTheDiscTheArrowOrWithCtrlTheTurnCursor) {
    ASSERT_NE(presenter.Frame(), nullptr);
    const HCURSOR arrow = ::LoadCursorW(nullptr, IDC_ARROW);
    EXPECT_EQ(CursorAt(30, 0.5), arrow);
    SetControl(true);
    const HCURSOR turn = CursorAt(30, 0.5);
    EXPECT_NE(turn, arrow);
    EXPECT_NE(turn, nullptr);
    // Outside the disc (the corner of its square) a Ctrl-press would move the window: the arrow.
    EXPECT_EQ(CursorAt(45, 1.2), arrow);
}

// On a denser screen the turn cursor is as large as the system's cursors there, not a 96-DPI speck.
TEST_F(MouseCursorTest, TheTurnCursorHasTheCursorSizeOfTheDpi) {
    ASSERT_NE(presenter.Frame(), nullptr);
    SetControl(true);
    for (const int dpi : {96, 144, 192}) {
        drag.LoadCursors(dpi);
        ICONINFO info{};
        ASSERT_TRUE(::GetIconInfo(CursorAt(30, 0.5), &info)) << dpi;
        const winui::UniqueBitmap mask(info.hbmMask);
        const winui::UniqueBitmap colour(info.hbmColor);
        BITMAP bitmap{};
        ASSERT_NE(::GetObjectW(mask.get(), sizeof(bitmap), &bitmap), 0) << dpi;
        // A monochrome cursor's mask holds its AND and XOR halves one above the other.
        const int height = colour ? bitmap.bmHeight : bitmap.bmHeight / 2;
        EXPECT_EQ(bitmap.bmWidth, winui::SystemMetricForDpi(SM_CXCURSOR, dpi)) << dpi;
        EXPECT_EQ(height, winui::SystemMetricForDpi(SM_CYCURSOR, dpi)) << dpi;
    }
}

}  // namespace
}  // namespace zs
