#include "interaction/notification_icon_win.h"

#include <shellapi.h>

#include <iterator>

#include "resources/resource.h"
#include "winui/handles.h"

namespace zs {
namespace {
constexpr UINT kIconId = 128;

// The record that names our icon to the shell.
NOTIFYICONDATAW IconData(HWND window, UINT flags) {
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof data;
    data.hWnd = window;
    data.uID = kIconId;
    data.uFlags = flags;
    return data;
}
}  // namespace

void CNotificationIcon::Add(UINT callbackMessage) {
    callbackMessage_ = callbackMessage;
    NOTIFYICONDATAW data = IconData(host_.Window(), NIF_MESSAGE | NIF_ICON | NIF_TIP);
    data.uCallbackMessage = callbackMessage;
    tip_.copy(data.szTip, std::size(data.szTip) - 1);
    // The shell keeps its own copy of the icon.
    const winui::UniqueIcon icon(static_cast<HICON>(
        ::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_MAINFRAME), IMAGE_ICON,
                     ::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON), 0)));
    data.hIcon = icon.get();
    if (::Shell_NotifyIconW(NIM_ADD, &data) != 0) {
        window_ = data.hWnd;
    }
}

void CNotificationIcon::OnTaskbarCreated() {
    if (callbackMessage_ == 0) {
        return;  // never added: the main window is still being made
    }
    window_ = nullptr;  // the new taskbar knows nothing of the old icon
    Add(callbackMessage_);
}

void CNotificationIcon::SetTip(const std::wstring& tip) {
    // An empty tip is a nameless icon to a screen reader: the program's name at least.
    const std::wstring shown = tip.empty() ? std::wstring(kProgramTip) : tip;
    if (shown == tip_) {
        return;
    }
    tip_ = shown;
    if (window_ == nullptr) {
        return;
    }
    NOTIFYICONDATAW data = IconData(window_, NIF_TIP);
    tip_.copy(data.szTip, std::size(data.szTip) - 1);
    ::Shell_NotifyIconW(NIM_MODIFY, &data);
}

void CNotificationIcon::Remove() {
    if (window_ == nullptr) {
        return;
    }
    NOTIFYICONDATAW data = IconData(window_, 0);
    ::Shell_NotifyIconW(NIM_DELETE, &data);
    window_ = nullptr;
}

void CNotificationIcon::OnCallback(UINT mouseMessage) {
    if (mouseMessage == WM_LBUTTONUP) {
        host_.OpenSettings();
    } else if (mouseMessage == WM_RBUTTONDOWN) {
        // While the sheet is open the menu would compete with it: bring the sheet forward instead.
        if (host_.SettingsOpen()) {
            host_.OpenSettings();
            return;
        }
        POINT cursor{};
        ::GetCursorPos(&cursor);
        host_.ShowPopupMenu(cursor);
    }
}

}  // namespace zs
