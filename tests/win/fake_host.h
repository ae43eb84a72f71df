// A main window stand-in for tests of its collaborators: records what they ask of it.
#pragma once

#include <windows.h>

#include <string>

#include "interaction/main_window_host_win.h"

namespace zs::test {

class FakeHost final : public MainWindowHost {
public:
    explicit FakeHost(HWND window) : window_(window) {}
    HWND Window() const override { return window_; }
    void UpdateDisplay(bool waitCursor) override { calls += waitCursor ? "update " : "update-no-cursor "; }
    void OpenSettings() override { calls += "settings "; }
    bool SettingsOpen() const override { return false; }
    void ShowAbout() override { calls += "about "; }
    void ShowHelp() override { calls += "help "; }
    void ShowPopupMenu(POINT) override { calls += "menu "; }
    void SaveUserData(bool) override { calls += "save "; }

    std::string calls;

private:
    HWND window_;
};

}  // namespace zs::test
