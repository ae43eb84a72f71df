// The main window's collaborators around a plain test window, with a stand-in for the main window
// that records what they ask of it.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "interaction/command_handler_win.h"
#include "interaction/main_window_host_win.h"
#include "test_window.h"

namespace zs::test {

class FakeHost final : public MainWindowHost {
public:
    explicit FakeHost(HWND window) : window_(window) {}
    HWND Window() const override { return window_; }
    void UpdateDisplay(bool waitCursor) override { calls += waitCursor ? "update " : "update-no-cursor "; }
    void OpenSettings() override { calls += "settings "; }
    bool SettingsOpen() const override { return false; }
    void AddCity() override { calls += "add-city "; }
    void ShowAbout() override { calls += "about "; }
    void ShowHelp() override { calls += "help "; }
    void ShowPopupMenu(POINT) override { calls += "menu "; }
    void SaveUserData(bool) override { calls += "save "; }

    std::string calls;

private:
    HWND window_;
};

class MainWindowPartsTest : public ::testing::Test {
protected:
    MainWindowPartsTest() { windowLevel.Attach(window.get(), false); }
    explicit MainWindowPartsTest(DWORD style) : window(nullptr, style) { windowLevel.Attach(window.get(), false); }

    // Marks a key down or up in this thread's keyboard state, which the parts read with GetKeyState.
    static void SetKeyDown(int key, bool down) {
        BYTE keys[256]{};
        ::GetKeyboardState(keys);
        keys[key] = down ? 0x80 : 0;
        ::SetKeyboardState(keys);
    }

    TestWindow window;
    FakeHost host{window.get()};
    SettingsRecord settings = SettingsRecord::Defaults();
    CLocations locations;
    CTimeZones zones;
    CFramePresenter presenter{settings, locations, zones};
    CWindowLevel windowLevel;
    DisplayedMoment moment;
    CCommandHandler handler{host, settings, moment, presenter, windowLevel};
};

}  // namespace zs::test
