// The program's own window messages, each numbered once. The numbers are those the program has
// always used: the GUI tests and a running copy of an older program send them too.
#pragma once

#include <windows.h>

namespace zs {

// Posted to a menu's owner after TrackPopupMenu returns; it does nothing but wake the owner, so
// that the menu closes when the user clicks elsewhere.
inline constexpr UINT kMenuDismissMessage = WM_USER;
// The notification icon's callback.
inline constexpr UINT kNotifyIconMessage = WM_USER + 101;
// Redraws the picture and applies the window level (the first update, a projection reverted).
inline constexpr UINT kFullUpdateMessage = WM_USER + 104;
// Fits the window to its frame again.
inline constexpr UINT kFitWindowMessage = WM_USER + 106;

}  // namespace zs
