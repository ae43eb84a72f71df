/*
 * Tests the main window's command handler through the shared main-window fixture, whose host
 * records each request it receives as a word followed by a space. Execute maps menu and
 * accelerator IDs to these requests, to stored window levels, to steps of the shown moment or to a
 * posted close, and returns false for an ID it does not know. AfterSystemCommand reacts after a
 * maximise or restore. Settings, model and moment are inspected directly after each command.
 */
#include "interaction/command_handler_win.h"

#include <gtest/gtest.h>

#include <string>

#include "resources/resource.h"
#include "main_window_parts.h"

namespace zs {
namespace {

using CommandHandlerTest = test::MainWindowPartsTest;

TEST_F(CommandHandlerTest, EachCommandAsksForWhatItNeeds) {
    struct Case {
        UINT command;
        const char* calls;
    };
    const Case cases[] = {
        {ID_UPDATE_NOW, "update "},
        {ID_SETTINGS, "settings "},
        {ID_APP_ABOUT, "about "},
        {ID_HELP_TOPICS, "help "},
        {ID_HELP, "help "},
        {ID_TOGGLE_SHADING, "update "},
        {ID_VIEW_TYPE, "update "},
        {ID_TOGGLE_24_HOUR, "update "},
        // The window level changes no picture.
        {ID_LEVEL_TOP, ""},
        {ID_LEVEL_BOTTOM, ""},
        {ID_LEVEL_NORMAL, ""},
        // Without a frame there is nothing to zoom or turn from.
        {ID_MAGNIFY_UP, ""},
        {ID_LATITUDE_UP, ""},
        {ID_LONGITUDE_LEFT, ""},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so each expectation sees only that command's requests.
        host.calls.clear();
        EXPECT_TRUE(handler.Execute(c.command)) << c.command;
        EXPECT_EQ(host.calls, c.calls) << c.command;
    }
    // An ID that no command uses is reported as not handled.
    EXPECT_FALSE(handler.Execute(12345));
}

TEST_F(CommandHandlerTest, WindowLevelCommandsStoreTheirLevel) {
    for (const auto& [command, level] : {std::pair<UINT, WindowLevel>{ID_LEVEL_TOP, WindowLevel::AlwaysOnTop},
                                         {ID_LEVEL_BOTTOM, WindowLevel::AlwaysOnBottom},
                                         {ID_LEVEL_NORMAL, WindowLevel::Normal}}) {
        handler.Execute(command);
        // Each level command writes its level into the settings and asks for no redraw.
        EXPECT_EQ(settings.WindowLevel, level) << command;
    }
}

TEST_F(CommandHandlerTest, TimeCommandsStepTheShownMomentAndUpdateNowReturnsToThePresent) {
    const SettingsRecord before = settings;
    // Offsets are running totals after each command: a day, an hour and a quarter forward, then
    // back, so the walk ends one day before the present.
    const std::pair<UINT, std::int64_t> steps[] = {
        {ID_TIME_LATER_DAY, kDayStep},
        {ID_TIME_LATER_HOUR, kDayStep + kHourStep},
        {ID_TIME_LATER_QUARTER, kDayStep + kHourStep + kQuarterHourStep},
        {ID_TIME_EARLIER_HOUR, kDayStep + kQuarterHourStep},
        {ID_TIME_EARLIER_QUARTER, kDayStep},
        {ID_TIME_EARLIER_DAY, 0},
        {ID_TIME_EARLIER_DAY, -kDayStep},
    };
    for (const auto& [command, offset] : steps) {
        host.calls.clear();
        EXPECT_TRUE(handler.Execute(command));
        EXPECT_EQ(moment.Offset(), offset) << command;
        EXPECT_EQ(host.calls, "update ") << command;
    }
    for (const UINT backToNow : {UINT{ID_TIME_NOW}, UINT{ID_UPDATE_NOW}}) {
        // The moment is first moved three hours away, so that the return to the present can be
        // seen.
        handler.StepTime(3 * kHourStep);
        host.calls.clear();
        EXPECT_TRUE(handler.Execute(backToNow));
        EXPECT_TRUE(moment.IsPresent()) << backToNow;
        EXPECT_EQ(host.calls, "update ") << backToNow;
    }
    // The moment is no setting: the view stays where it was.
    EXPECT_EQ(settings.ViewFrom, before.ViewFrom);
    EXPECT_EQ(settings.Latitude, before.Latitude);
    EXPECT_EQ(settings.Longitude, before.Longitude);
    EXPECT_EQ(settings.Magnification, before.Magnification);
}

TEST_F(CommandHandlerTest, ExitClosesTheWindowThroughItsOrdinaryClose) {
    EXPECT_TRUE(handler.Execute(ID_APP_EXIT));
    MSG message{};
    // The close is found waiting in the window's queue, so Exit posts WM_CLOSE and leaves the rest
    // to the window's own close path.
    ASSERT_TRUE(::PeekMessageW(&message, window.get(), WM_CLOSE, WM_CLOSE, PM_REMOVE));
}

TEST_F(CommandHandlerTest, MaximiseShowsTheLargestEarthAndRestoreBringsBackTheSizeBefore) {
    model.Apply(edits::SetMagnification{40.0});
    handler.AfterSystemCommand(SC_RESTORE);  // no maximise before: nothing to restore
    EXPECT_EQ(settings.Magnification, 40.0);
    EXPECT_EQ(host.calls, "");
    handler.AfterSystemCommand(SC_MAXIMIZE);
    // Maximise jumps to magnification 100 and remembers the 40 in force before it.
    EXPECT_EQ(settings.Magnification, 100.0);
    handler.AfterSystemCommand(SC_RESTORE);
    EXPECT_EQ(settings.Magnification, 40.0);
    model.Apply(edits::SetMagnification{70.0});
    handler.AfterSystemCommand(SC_RESTORE);  // a second restore restores the same value again
    EXPECT_EQ(settings.Magnification, 40.0);
    // Three updates, one each from the maximise and the two later restores; the first restore,
    // with nothing remembered, asked for none, and the model edits add no calls.
    EXPECT_EQ(host.calls, "update update update ");
}

}  // namespace
}  // namespace zs
