#include <gtest/gtest.h>

#include "interaction/mouse_drag_win.h"
#include "main_window_parts.h"

namespace zs {
namespace {

// Alt with the wheel steps the shown moment, 15 minutes a notch; without Alt the wheel turns the
// Earth and leaves the moment alone.
class MouseWheelTest : public test::MainWindowPartsTest {
protected:
    ~MouseWheelTest() override { SetAlt(false); }

    static void SetAlt(bool down) { SetKeyDown(VK_MENU, down); }

    void Wheel(short delta) { drag.OnMouseWheel(MAKEWPARAM(0, static_cast<WORD>(delta))); }

    CMouseDrag drag{host, model};
};

TEST_F(MouseWheelTest, AltWithTheWheelStepsAQuarterHourANotchAndCountsPartNotches) {
    SetAlt(true);
    struct Case {
        short delta;
        std::int64_t offset;
        const char* calls;
    };
    const Case cases[] = {
        {120, kQuarterHourStep, "update "},
        {-120, 0, "update "},
        {360, 3 * kQuarterHourStep, "update "},
        // A high-resolution wheel: half a notch steps nothing yet, the other half a quarter hour.
        {60, 3 * kQuarterHourStep, ""},
        {60, 4 * kQuarterHourStep, "update "},
        {-40, 4 * kQuarterHourStep, ""},
        {-80, 3 * kQuarterHourStep, "update "},
    };
    for (const Case& c : cases) {
        host.calls.clear();
        Wheel(c.delta);
        EXPECT_EQ(moment.Offset(), c.offset) << c.delta;
        EXPECT_EQ(host.calls, c.calls) << c.delta;
    }
    EXPECT_EQ(settings.Longitude, SettingsRecord::Defaults().Longitude) << "the Earth did not turn";
    // The release of that Alt opens no menu; a later one does.
    EXPECT_TRUE(drag.TakeAltWheelRelease());
    EXPECT_FALSE(drag.TakeAltWheelRelease());
}

TEST_F(MouseWheelTest, WithoutAltTheWheelLeavesTheMomentAlone) {
    SetAlt(false);
    Wheel(120);
    Wheel(-240);
    EXPECT_TRUE(moment.IsPresent());
    EXPECT_FALSE(drag.TakeAltWheelRelease());
}

}  // namespace
}  // namespace zs
