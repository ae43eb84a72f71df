// The program's one menu: shown as a popup from the notification icon and a right click, and as the
// Mercator window's menu bar. Its view items always offer the other choice.
#pragma once

#include <windows.h>

#include "settings/settings_record.h"

namespace zs {

// Tracks the menu's first popup at a screen point; the choice arrives as WM_COMMAND.
void ShowPopupMenu(HWND owner, HMENU menu, POINT screenPoint);

// Rewrites the view-from and view-type items for the current settings and checks the window level.
void PrepareMenu(HMENU menu, const SettingsRecord& settings);

}  // namespace zs
