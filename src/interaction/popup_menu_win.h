// The program's one menu: shown as a popup from the notification icon and a right click, and as the
// Mercator window's menu bar. Its view items always offer the other choice.
#pragma once

#include <windows.h>

#include "iconmenu/icon_menu_win.h"
#include "settings/settings_record.h"

namespace zs {

// Tracks the menu's first popup at a screen point; the choice arrives as WM_COMMAND.
void ShowPopupMenu(HWND owner, HMENU menu, POINT screenPoint);

// WM_INITMENUPOPUP for one of the icon menu's popups: the popup is brought in line with its
// records; when it is the menu's first popup, the view items are inserted afresh with the text and
// picture of the choice they offer, the window level is checked, and "Back to Now" while the
// present is shown.
void PrepareIconMenuPopup(IconMenu& menu, HMENU popup, const SettingsRecord& settings, bool presentShown);

}  // namespace zs
