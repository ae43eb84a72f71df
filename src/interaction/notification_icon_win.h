// The icon in the taskbar's notification area, there from the main window's creation to its
// destruction: a left click opens the settings, a right press the popup menu.
#pragma once

#include <windows.h>

#include <string>

#include "interaction/main_window_host_win.h"

namespace zs {

class CNotificationIcon {
public:
    explicit CNotificationIcon(MainWindowHost& host) : host_(host) {}
    ~CNotificationIcon() { Remove(); }
    CNotificationIcon(const CNotificationIcon&) = delete;
    CNotificationIcon& operator=(const CNotificationIcon&) = delete;

    // Adds the icon with the program's icon resource; its clicks arrive as callbackMessage.
    void Add(UINT callbackMessage);
    void Remove();
    // The shell's "TaskbarCreated" message: Explorer has (re)started and holds no icons, so ours is
    // added again with its tip; the first taskbar of a sign-in brings the icon an early Add missed.
    void OnTaskbarCreated();
    // The icon's tool tip, cut to the shell's 63 characters; the shell is told only of a change.
    void SetTip(const std::wstring& tip);
    // lParam of the callback: the mouse message that happened over the icon.
    void OnCallback(UINT mouseMessage);

private:
    MainWindowHost& host_;
    HWND window_ = nullptr;
    UINT callbackMessage_ = 0;
    static constexpr const wchar_t* kProgramTip = L"Zonescape";
    std::wstring tip_ = kProgramTip;
};

}  // namespace zs
