/*
 * Moves values between dialog controls and the program by sending each control its standard
 * messages, one small function per operation. Texts are read and written as UTF-16 and converted
 * to and from Windows-1252 by the text helpers. List and combo item text share one reader that
 * asks for the length first and then fills a buffer of that size. Nothing is stored here: each
 * call works only on the handle it is given.
 */
#include "winui/controls.h"

#include <commctrl.h>

#include <algorithm>

#include "winui/text.h"

namespace zs::winui {
namespace {

// A list box's or combo box's item text, by its pair of messages; "" for no such item.
std::wstring ItemText(HWND control, UINT lengthMessage, UINT textMessage, int index) {
    const LRESULT length = ::SendMessageW(control, lengthMessage, static_cast<WPARAM>(index), 0);
    // A negative result is the control's error value for an index with no item, so the empty
    // string covers both cases.
    if (length <= 0) {
        return {};  // empty, or LB_ERR / CB_ERR
    }
    // One extra character is allocated for the terminating null the control writes after the text.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const LRESULT copied =
        ::SendMessageW(control, textMessage, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    // The count is clamped to 0..length so an error result cannot size the string past what was
    // asked for. For example, length 5 and copied 5 keep 5 characters and drop the terminator.
    text.resize(static_cast<std::size_t>(std::clamp<LRESULT>(copied, 0, length)));
    return text;
}

}  // namespace

// Returns the raw state, so a three-state box can report BST_INDETERMINATE; IsChecked compares
// against BST_CHECKED only.
int CheckState(HWND button) { return static_cast<int>(::SendMessageW(button, BM_GETCHECK, 0, 0)); }

void SetChecked(HWND button, bool checked) {
    ::SendMessageW(button, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void SelectRadio(HWND dialog, int first, int last, int selected) { ::CheckRadioButton(dialog, first, last, selected); }

void Enable(HWND control, bool enabled) {
    // A null handle is skipped, so callers can pass Item() of a control the template may lack.
    if (control != nullptr) {
        ::EnableWindow(control, enabled ? TRUE : FALSE);
    }
}

std::wstring Text(HWND control) {
    // The reported length can be larger than the text actually copied, so the string is cut to the
    // count GetWindowTextW returns; "abc" gives a buffer of 4 and a result of 3.
    const int length = ::GetWindowTextLengthW(control);
    if (length <= 0) {
        return {};
    }
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = ::GetWindowTextW(control, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(std::max(copied, 0)));
    return text;
}

// The view is copied into a std::wstring to get the terminating null that SetWindowTextW needs.
void SetText(HWND control, std::wstring_view text) { ::SetWindowTextW(control, std::wstring(text).c_str()); }

std::string Text1252(HWND control, std::size_t maxChars) {
    std::wstring text = Text(control);
    // maxChars counts UTF-16 units and is applied before conversion; a 10-character text with
    // maxChars 4 converts only its first 4.
    if (maxChars != 0 && text.size() > maxChars) {
        text.resize(maxChars);
    }
    return Cp1252FromWide(text);
}

void SetText1252(HWND control, std::string_view text) { SetText(control, WideFromCp1252(text)); }

// The minimum is set without redrawing, so that at most one redraw happens, together with the
// maximum.
void SetSliderRange(HWND slider, int low, int high, bool redraw) {
    ::SendMessageW(slider, TBM_SETRANGEMIN, FALSE, low);
    ::SendMessageW(slider, TBM_SETRANGEMAX, redraw ? TRUE : FALSE, high);
}

void SetSliderPosition(HWND slider, int position, bool redraw) {
    ::SendMessageW(slider, TBM_SETPOS, redraw ? TRUE : FALSE, position);
}

int SliderPosition(HWND slider) { return static_cast<int>(::SendMessageW(slider, TBM_GETPOS, 0, 0)); }

void ComboClear(HWND combo) { ::SendMessageW(combo, CB_RESETCONTENT, 0, 0); }

int ComboAdd(HWND combo, std::wstring_view text) {
    // Copied to add the terminating null; the result is the new index, or a negative error value.
    const std::wstring item(text);
    return static_cast<int>(::SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str())));
}

void ComboSelect(HWND combo, int index) { ::SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0); }

int ComboSelection(HWND combo) { return static_cast<int>(::SendMessageW(combo, CB_GETCURSEL, 0, 0)); }

std::wstring ComboItemText(HWND combo, int index) {
    return ItemText(combo, CB_GETLBTEXTLEN, CB_GETLBTEXT, index);
}

void ListClear(HWND list) { ::SendMessageW(list, LB_RESETCONTENT, 0, 0); }

int ListAdd(HWND list, std::wstring_view text, LPARAM data) {
    const std::wstring item(text);
    const auto index = ::SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
    // Item data is stored only when the add succeeded; a negative error index is returned
    // unchanged.
    if (index >= 0) {
        ::SendMessageW(list, LB_SETITEMDATA, static_cast<WPARAM>(index), data);
    }
    return static_cast<int>(index);
}

int ListSelection(HWND list) { return static_cast<int>(::SendMessageW(list, LB_GETCURSEL, 0, 0)); }

std::optional<LPARAM> ListItemData(HWND list, int index) {
    // Out-of-range indexes, including -1 for no selection, give nullopt rather than the control's
    // error value.
    if (index < 0 || index >= ListCount(list)) {
        return std::nullopt;
    }
    return static_cast<LPARAM>(::SendMessageW(list, LB_GETITEMDATA, static_cast<WPARAM>(index), 0));
}

int ListCount(HWND list) { return static_cast<int>(::SendMessageW(list, LB_GETCOUNT, 0, 0)); }

std::wstring ListItemText(HWND list, int index) {
    return ItemText(list, LB_GETTEXTLEN, LB_GETTEXT, index);
}

}  // namespace zs::winui
