// A list box with a check box before each item. The control comes from a dialog template as a
// LISTBOX with LBS_OWNERDRAWFIXED | LBS_HASSTRINGS (and, as the owner likes, LBS_SORT,
// LBS_EXTENDEDSEL, LBS_NOTIFY, LBS_WANTKEYBOARDINPUT); Attach takes it over. The owner forwards
// WM_DRAWITEM for it to Draw.
//
// A click on an item's box or the space bar toggles the mark (the space bar sets every selected
// item to the opposite of the focused item's mark) and the owner gets WM_COMMAND with
// kCheckChangedNotification. The box is drawn with the current visual style when the system has
// one, else as a classic check box.
//
// Each item carries a value and its mark together in its item data, so sorting and deleting keep
// them with their item: the mark is bit 31 and the value the 31 bits below it, read back with its
// sign (values from -2^30 to 2^30 - 1, -1 included).
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "winui/error_report.h"

namespace zs::winui {

inline constexpr WORD kCheckChangedNotification = 40;

// The item data of a value and a mark, and back; public so that tools reading the list from
// outside the program decode it the same way.
LPARAM PackCheckItemData(std::int32_t value, bool checked);
std::int32_t CheckItemValue(LPARAM data);
bool CheckItemChecked(LPARAM data);

class VisualStyle;

struct CheckListItem {
    std::wstring text;
    std::int32_t value = 0;
    bool checked = false;
};

class CheckListBox {
public:
    CheckListBox();
    ~CheckListBox();
    CheckListBox(const CheckListBox&) = delete;
    CheckListBox& operator=(const CheckListBox&) = delete;

    // Takes over a list box: item height, input handling, visual style. Returns false when the
    // window is not usable.
    bool Attach(HWND list);
    HWND Handle() const { return list_; }
    // Where a failing handler is told (a message box unless replaced); the plain list box then
    // handles the message.
    void SetErrorReporter(ErrorReporter reporter) { errorReporter_ = std::move(reporter); }

    // Adds an item where the list's order puts it; returns its position, or -1.
    int Add(std::wstring_view text, std::int32_t value, bool checked);
    // Replaces the items with these, many at once: put in the order a sorted list keeps (its locale,
    // case ignored, as the list box compares) and appended, with the storage made first, so no item
    // is searched for or moved. A list of 100,000 fills in a fraction of a second.
    void Fill(std::vector<CheckListItem> items);
    // Every item's value and mark, in list order, read at once.
    struct ValueAndMark {
        std::int32_t value;
        bool checked;
    };
    std::vector<ValueAndMark> ValuesAndMarks() const;
    void Clear();
    void Delete(int position);
    int Count() const;

    std::wstring Text(int position) const;
    std::int32_t Value(int position) const;
    void SetValue(int position, std::int32_t value);
    bool IsChecked(int position) const;
    void SetChecked(int position, bool checked);

    // Positions of the selected items, in list order.
    std::vector<int> Selection() const;
    void Select(int position, bool selected);
    // The position of the item with that value, or -1.
    int Find(std::int32_t value) const;

    // Draws one item (WM_DRAWITEM). Returns false when the message is for another control.
    bool Draw(const DRAWITEMSTRUCT& item) const;
    // The rectangle of an item's box, in client coordinates of the list.
    RECT BoxRect(const RECT& itemRect) const;

private:
    static LRESULT CALLBACK SubclassProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                              UINT_PTR id, DWORD_PTR self);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled);
    bool OnButtonDown(LPARAM point);
    void OnSpace();
    void ToggledByUser();
    void InvalidateItem(int position) const;
    void Detach();
    int BoxSize() const;
    // The list box's own procedure, past the subclass: filling or reading a long list sends a few
    // messages per item, and through the subclass each one costs a look-up of the window's
    // properties (a server round trip under Wine). Only for messages the subclass leaves alone.
    WNDPROC OwnProcedure() const;

    HWND list_ = nullptr;
    ErrorReporter errorReporter_ = ShowErrorBox;
    std::unique_ptr<VisualStyle> style_;  // empty while the system draws no visual style
};

}  // namespace zs::winui
