// The hidden top-level window that owns the main window: an owned window has no taskbar button
// unless it asks for one, which is how the window level hides the button.
#pragma once

#include <windows.h>

#include "winui/handles.h"
#include "winui/window.h"

namespace zs {

class OwnerWindow final : public winui::Window {
public:
    OwnerWindow() = default;
    // The window goes before its icons: an icon must not be destroyed while a window shows it.
    ~OwnerWindow() override { Destroy(); }
    OwnerWindow(const OwnerWindow&) = delete;
    OwnerWindow& operator=(const OwnerWindow&) = delete;

    bool CreateHidden(HINSTANCE instance);
    bool Exists() const { return Handle() != nullptr; }
    void SetMainWindow(HWND mainWindow) { mainWindow_ = mainWindow; }

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    HWND mainWindow_ = nullptr;
    winui::UniqueIcon largeIcon_;
    winui::UniqueIcon smallIcon_;
};

}  // namespace zs
