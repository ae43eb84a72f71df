#include "interaction/popup_menu_win.h"

#include "model/commands.h"
#include "interaction/program_messages_win.h"
#include "resources/resource.h"

namespace zs {
namespace {

void CheckWindowLevel(HMENU popup, const SettingsRecord& settings) {
    for (const WindowLevelCommand& entry : kWindowLevelCommands) {
        const bool checked = entry.level == settings.WindowLevel;
        const auto state = static_cast<UINT>(MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
        ::CheckMenuItem(popup, entry.command, state);
    }
}

// "Back to Now" carries the mark while the present is shown.
void CheckPresent(HMENU popup, bool presentShown) {
    const auto state = static_cast<UINT>(MF_BYCOMMAND | (presentShown ? MF_CHECKED : MF_UNCHECKED));
    ::CheckMenuItem(popup, ID_TIME_NOW, state);
}

}  // namespace

void ShowPopupMenu(HWND owner, HMENU menu, POINT screenPoint) {
    const HMENU popup = ::GetSubMenu(menu, 0);
    if (popup == nullptr) {
        return;
    }
    // Foreground first and a message after, or the menu would not close when clicking elsewhere.
    ::SetForegroundWindow(owner);
    ::TrackPopupMenu(popup, TPM_RIGHTBUTTON, screenPoint.x, screenPoint.y, 0, owner, nullptr);
    ::PostMessageW(owner, kMenuDismissMessage, 0, 0);
}

void PrepareIconMenuPopup(IconMenu& menu, HMENU popup, const SettingsRecord& settings, bool presentShown) {
    menu.PreparePopup(popup);
    if (popup != ::GetSubMenu(menu.Handle(), 0)) {
        return;
    }
    // The view items offer the other choice: removed and inserted afresh at every opening.
    menu.RemoveItem(ID_VIEW_TYPE);
    if (settings.IsGlobe()) {
        menu.InsertItem(ID_UPDATE_NOW, MF_STRING, ID_VIEW_TYPE, L"View type &Mercator (flat)", IDB_MENU_VIEW_MERCATOR);
    } else {
        menu.InsertItem(ID_UPDATE_NOW, MF_STRING, ID_VIEW_TYPE, L"View type &Orthographic (globe)", IDB_MENU_VIEW_GLOBE);
    }
    menu.RemoveItem(ID_VIEW_FROM);
    if (settings.ViewsFromSun()) {
        menu.InsertItem(ID_VIEW_TYPE, MF_STRING, ID_VIEW_FROM, L"&View from Fixed Position", IDB_MENU_VIEW_FIXED);
    } else {
        menu.InsertItem(ID_VIEW_TYPE, MF_STRING, ID_VIEW_FROM, L"&View from Sun", IDB_MENU_VIEW_SUN);
    }
    CheckWindowLevel(popup, settings);
    CheckPresent(popup, presentShown);
}

}  // namespace zs
