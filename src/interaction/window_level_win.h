// The window level: above all windows, below all windows or among them, and the taskbar button
// that goes with it. The main window is owned by a hidden window, so it has a taskbar button only
// while it carries WS_EX_APPWINDOW.
#pragma once

#include <windows.h>

#include "settings/settings_record.h"

namespace zs {

class CWindowLevel {
public:
    // canSwitchButton: the hidden owner exists (without it the button cannot be switched).
    void Attach(HWND window, bool canSwitchButton) {
        window_ = window;
        canSwitchButton_ = canSwitchButton;
    }

    // Shows or hides the taskbar button; 0 when it cannot be switched, else 1.
    int SetTaskbarButton(bool show) const;
    // The button and the Z order for the settings' WindowLevel and AlwaysDisplayTaskbarButton.
    void Apply(const SettingsRecord& settings) const;
    // At the bottom level, a request to go behind another window that keeps the size or the place
    // sends the window to the bottom instead.
    static void KeepAtBottom(const SettingsRecord& settings, WINDOWPOS& position);

private:
    HWND window_ = nullptr;
    bool canSwitchButton_ = false;
};

}  // namespace zs
