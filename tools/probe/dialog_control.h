#pragma once
// Driving a dialog's controls from outside: the current page of a property sheet, or the dialog
// itself, is searched for a control id; texts are set, buttons clicked, list items picked.
#include <windows.h>

#include <string>

namespace zs::probe {

// The page on show when `dialog` is a property sheet, else nullptr.
HWND CurrentPage(HWND dialog);

// The control with that id: on the sheet's current page first, then among the dialog's own
// controls and their descendants.
HWND FindControl(HWND dialog, int id);

// WM_SETTEXT (the control reports its own change, as typing would).
bool SetControlText(HWND control, const std::wstring& text);

// BM_CLICK, posted, so that a dialog opened by the click does not hold the probe.
bool ClickButton(HWND control);

// Selects the item of a combo or list box whose text is `item` (or, when `item` is #N, the item
// at index N) and tells the parent as a user's choice would (CBN_SELCHANGE or LBN_SELCHANGE).
// Returns the index chosen, -1 when there is no such item.
int PickItem(HWND control, const std::wstring& item);

}  // namespace zs::probe
