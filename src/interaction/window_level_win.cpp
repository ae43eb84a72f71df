/*
 * Sets the attached window's Z order and taskbar button from the settings, and rewrites Z-order
 * requests so that a bottom-level window stays at the bottom. Attach must have supplied the window
 * first.
 */
#include "interaction/window_level_win.h"

namespace zs {

int CWindowLevel::SetTaskbarButton(bool show) const {
    if (!canSwitchButton_) {
        return 0;
    }
    // Re-showing a window that is still waiting for its first frame would show an empty window.
    const bool visible = ::IsWindowVisible(window_) != 0;
    ::ShowWindow(window_, SW_HIDE);
    const LONG_PTR exStyle = ::GetWindowLongPtrW(window_, GWL_EXSTYLE);
    ::SetWindowLongPtrW(window_, GWL_EXSTYLE,
                        show ? (exStyle | WS_EX_APPWINDOW) : (exStyle & ~static_cast<LONG_PTR>(WS_EX_APPWINDOW)));
    // The window is shown again only if it was visible, so the new extended style is picked up
    // without showing a window that was hidden.
    if (visible) {
        ::ShowWindow(window_, SW_SHOW);
    }
    return 1;
}

void CWindowLevel::Apply(const SettingsRecord& settings) const {
    const WindowLevel level = settings.WindowLevel;
    // A Normal level always gets a button, whatever AlwaysDisplayTaskbarButton holds.
    SetTaskbarButton(settings.AlwaysDisplayTaskbarButton != 0 || level == WindowLevel::Normal);
    const HWND insertAfter = level == WindowLevel::AlwaysOnTop      ? HWND_TOPMOST
                             : level == WindowLevel::AlwaysOnBottom ? HWND_BOTTOM
                                                                    : HWND_NOTOPMOST;
    ::SetWindowPos(window_, insertAfter, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void CWindowLevel::KeepAtBottom(const SettingsRecord& settings, WINDOWPOS& position) {
    // Only a real window as hwndInsertAfter counts, because the HWND_ placement values fail
    // IsWindow.
    if (settings.WindowLevel == WindowLevel::AlwaysOnBottom &&
        ::IsWindow(position.hwndInsertAfter) && (position.flags & (SWP_NOSIZE | SWP_NOMOVE)) != 0) {
        position.hwndInsertAfter = HWND_BOTTOM;
    }
}

}  // namespace zs
