/*
 * Creates the owner window with its own class and the main window's caption, but WS_POPUP at zero
 * size and never shown. It gets the owner icon at the system's large and small sizes, and it
 * forwards WM_COMMAND to the main window once SetMainWindow has named one.
 */
#include "app/owner_window.h"

#include "app/single_instance.h"
#include "resources/resource.h"

namespace zs {
namespace {
constexpr wchar_t kOwnerClass[] = L"ZonescapeOwner";
}

bool OwnerWindow::CreateHidden(HINSTANCE instance) {
    WNDCLASSEXW windowClass{};
    windowClass.hInstance = instance;
    windowClass.lpszClassName = kOwnerClass;
    windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    RegisterWindowClass(windowClass);  // fails harmlessly when already registered
    // If creation fails, CreateHidden returns false before any icon is loaded.
    if (!Create(kOwnerClass, kMainWindowCaption, WS_POPUP, 0, 0, 0, 0, 0, nullptr, nullptr)) {
        return false;
    }
    // Each size is loaded at its own system metric rather than scaled from the other. The members
    // keep both icons alive while the window shows them.
    largeIcon_.reset(static_cast<HICON>(::LoadImageW(instance, MAKEINTRESOURCEW(IDI_OWNER), IMAGE_ICON,
                                                     ::GetSystemMetrics(SM_CXICON), ::GetSystemMetrics(SM_CYICON), 0)));
    smallIcon_.reset(static_cast<HICON>(::LoadImageW(instance, MAKEINTRESOURCEW(IDI_OWNER), IMAGE_ICON,
                                                     ::GetSystemMetrics(SM_CXSMICON),
                                                     ::GetSystemMetrics(SM_CYSMICON), 0)));
    ::SendMessageW(Handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(largeIcon_.get()));
    ::SendMessageW(Handle(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon_.get()));
    return true;
}

LRESULT OwnerWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // It shares the main window's caption, so a command meant for the program may find it first.
    if (message == WM_COMMAND && mainWindow_ != nullptr) {
        // The main window's result is returned. Before SetMainWindow, commands get default
        // processing.
        return ::SendMessageW(mainWindow_, message, wParam, lParam);
    }
    return DefaultProcessing(message, wParam, lParam);
}

}  // namespace zs
