// Small helpers that move values between a dialog's controls and the program: check boxes and
// radio buttons, texts (UTF-16 at the control, Windows-1252 in the program), trackbars, combo and
// list boxes. Each takes the control's window; Item(dialog, id) finds it.
#pragma once

#include <windows.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zs::winui {

inline HWND Item(HWND dialog, int id) { return ::GetDlgItem(dialog, id); }

// Check boxes: BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE.
int CheckState(HWND button);
inline bool IsChecked(HWND button) { return CheckState(button) == BST_CHECKED; }
void SetChecked(HWND button, bool checked);
// Checks `selected` and clears the other radio buttons from first to last.
void SelectRadio(HWND dialog, int first, int last, int selected);

void Enable(HWND control, bool enabled);

// The control's whole text.
std::wstring Text(HWND control);
void SetText(HWND control, std::wstring_view text);
// Windows-1252 forms; at most maxChars characters are read (0: all).
std::string Text1252(HWND control, std::size_t maxChars = 0);
void SetText1252(HWND control, std::string_view text);

// Trackbars.
void SetSliderRange(HWND slider, int low, int high, bool redraw);
void SetSliderPosition(HWND slider, int position, bool redraw);
int SliderPosition(HWND slider);

// Combo boxes (lists and drop-down lists). Add returns the index the item got (sorted boxes sort).
void ComboClear(HWND combo);
int ComboAdd(HWND combo, std::wstring_view text);
void ComboSelect(HWND combo, int index);
int ComboSelection(HWND combo);
std::wstring ComboItemText(HWND combo, int index);

// List boxes, with a number kept beside each item.
void ListClear(HWND list);
int ListAdd(HWND list, std::wstring_view text, LPARAM data);
int ListSelection(HWND list);
std::optional<LPARAM> ListItemData(HWND list, int index);
int ListCount(HWND list);
std::wstring ListItemText(HWND list, int index);

}  // namespace zs::winui
