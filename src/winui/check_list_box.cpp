/*
 * Turns an owner-drawn list box into a check list by subclassing it. The subclass procedure routes
 * clicks, the space bar and theme changes to CheckListBox, which keeps each item's value and mark
 * together in its item data and draws items when the owner forwards WM_DRAWITEM. VisualStyle binds
 * the theme functions at run time and draws the themed box; Draw falls back to DrawFrameControl
 * without it. Attach must come before the item methods, which all send to list_; Detach undoes the
 * subclass and runs on destruction and on WM_NCDESTROY. Bulk filling and reading call the class
 * procedure directly, skipping the subclass.
 */
#include "winui/check_list_box.h"

#include <array>
#include <utility>

#include <commctrl.h>
#include <uxtheme.h>
#include <vsstyle.h>
#include <windowsx.h>

#include <algorithm>
#include <exception>
#include <new>

#include "winui/controls.h"
#include "winui/dpi.h"
#include "winui/handles.h"
#include "winui/system_library.h"

namespace zs::winui {
namespace {

// The same id must be given to SetWindowSubclass and RemoveWindowSubclass, or the subclass is not
// removed.
constexpr UINT_PTR kSubclassId = 1;
// The mark sits in bit 31, the value in the 31 bits below it.
constexpr std::uint32_t kCheckedBit = 0x80000000U;
constexpr std::uint32_t kValueBits = 0x7FFFFFFFU;
constexpr int kBoxAt96Dpi = 13;  // a check box's side at 96 dots per inch
constexpr int kMargin = 2;

}  // namespace

// The visual-style library, looked up at run time so that the list works on systems without it
// (kept loaded for the rest of the run once found).
class VisualStyle {
public:
    // Null when the nothrow allocation fails, any of the three functions is missing or no theme is
    // open; the caller then draws classic boxes.
    static std::unique_ptr<VisualStyle> Open(HWND window) {
        auto style = std::unique_ptr<VisualStyle>(new (std::nothrow) VisualStyle());
        if (style == nullptr || !style->Bind()) {
            return nullptr;
        }
        // The BUTTON class theme holds the check box part drawn below.
        style->theme_ = style->open_(window, L"BUTTON");
        if (style->theme_ == nullptr) {
            return nullptr;  // no style in force: classic drawing
        }
        return style;
    }

    ~VisualStyle() {
        if (theme_ != nullptr) {
            close_(theme_);
        }
    }
    VisualStyle(const VisualStyle&) = delete;
    VisualStyle& operator=(const VisualStyle&) = delete;

    // The disabled states replace the normal ones. False on a failed HRESULT, so the caller can
    // draw a classic box instead.
    bool DrawCheckBox(HDC dc, const RECT& box, bool checked, bool enabled) const {
        int state = checked ? CBS_CHECKEDNORMAL : CBS_UNCHECKEDNORMAL;
        if (!enabled) {
            state = checked ? CBS_CHECKEDDISABLED : CBS_UNCHECKEDDISABLED;
        }
        return SUCCEEDED(draw_(theme_, dc, BP_CHECKBOX, state, &box, nullptr));
    }

private:
    using OpenFunction = HTHEME(WINAPI*)(HWND, LPCWSTR);
    using CloseFunction = HRESULT(WINAPI*)(HTHEME);
    using DrawFunction = HRESULT(WINAPI*)(HTHEME, HDC, int, int, const RECT*, const RECT*);

    VisualStyle() = default;

    // All three functions or none: Open gives up when any is missing.
    bool Bind() {
        open_ = SystemFunction<OpenFunction>(L"uxtheme.dll", "OpenThemeData");
        close_ = SystemFunction<CloseFunction>(L"uxtheme.dll", "CloseThemeData");
        draw_ = SystemFunction<DrawFunction>(L"uxtheme.dll", "DrawThemeBackground");
        return open_ != nullptr && close_ != nullptr && draw_ != nullptr;
    }

    OpenFunction open_ = nullptr;
    CloseFunction close_ = nullptr;
    DrawFunction draw_ = nullptr;
    HTHEME theme_ = nullptr;
};

// Example: value -1 is 0xFFFFFFFF, masked to 0x7FFFFFFF; with the mark the result is 0xFFFFFFFF.
LPARAM PackCheckItemData(std::int32_t value, bool checked) {
    const std::uint32_t bits = (static_cast<std::uint32_t>(value) & kValueBits) | (checked ? kCheckedBit : 0U);
    return static_cast<LPARAM>(bits);
}

std::int32_t CheckItemValue(LPARAM data) {
    // The cast through ULONG_PTR keeps the low 32 bits of a 64-bit LPARAM.
    const auto bits = static_cast<std::uint32_t>(static_cast<ULONG_PTR>(data));
    // Shifting left drops the mark, and the signed shift right spreads bit 30 back as the sign:
    // 0x7FFFFFFF becomes 0xFFFFFFFE (-2), then -1. A value of 2^30 reads back as -2^30.
    return static_cast<std::int32_t>(bits << 1U) >> 1;  // the 31-bit value with its sign
}

bool CheckItemChecked(LPARAM data) {
    return (static_cast<std::uint32_t>(static_cast<ULONG_PTR>(data)) & kCheckedBit) != 0;
}

CheckListBox::CheckListBox() = default;

CheckListBox::~CheckListBox() { Detach(); }

// Detaching first leaves no subclass on a previously attached window. The subclass holds this
// pointer, so the object must stay in place while attached.
bool CheckListBox::Attach(HWND list) {
    Detach();
    if (list == nullptr || !::IsWindow(list) ||
        !::SetWindowSubclass(list, SubclassProcedure, kSubclassId, reinterpret_cast<DWORD_PTR>(this))) {
        return false;
    }
    list_ = list;
    style_ = VisualStyle::Open(list_);

    // Tall enough for the list's font and for the box, whichever is taller.
    const WindowDc dc(list_);
    // A null font means the system font, so the default GUI font is measured instead.
    const auto font = reinterpret_cast<HFONT>(::SendMessageW(list_, WM_GETFONT, 0, 0));
    const ScopedSelect selectFont(dc.get(), font != nullptr ? font : ::GetStockObject(DEFAULT_GUI_FONT));
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(dc.get(), &metrics);
    // Example at 96 dots per inch: a font 16 pixels high against a 13-pixel box gives 16 + 2 = 18.
    // With fixed owner-draw, index 0 sets the height of all items.
    const int height = std::max<int>(metrics.tmHeight, BoxSize()) + kMargin;
    ::SendMessageW(list_, LB_SETITEMHEIGHT, 0, MAKELPARAM(height, 0));
    return true;
}

void CheckListBox::Detach() {
    if (list_ != nullptr && ::IsWindow(list_)) {
        ::RemoveWindowSubclass(list_, SubclassProcedure, kSubclassId);
    }
    list_ = nullptr;
    style_.reset();
}

int CheckListBox::Add(std::wstring_view text, std::int32_t value, bool checked) {
    // The copy supplies the terminating null that LB_ADDSTRING needs.
    const std::wstring terminated(text);
    const auto position =
        static_cast<int>(::SendMessageW(list_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(terminated.c_str())));
    // A negative result is the list box's error or out-of-space code.
    if (position < 0) {
        return -1;
    }
    ::SendMessageW(list_, LB_SETITEMDATA, static_cast<WPARAM>(position), PackCheckItemData(value, checked));
    return position;
}

WNDPROC CheckListBox::OwnProcedure() const {
    // The class procedure is the list box's own, not the subclass chain, so messages sent through
    // it are not seen by HandleMessage.
    return reinterpret_cast<WNDPROC>(::GetClassLongPtrW(list_, GCLP_WNDPROC));
}

void CheckListBox::Fill(std::vector<CheckListItem> items) {
    // Clear goes through the subclass.
    Clear();
    const auto style = static_cast<DWORD>(::GetWindowLongPtrW(list_, GWL_STYLE));
    if ((style & LBS_SORT) != 0) {
        // The list's own order, by each text's sort key made once (a comparison per pair would
        // cost the locale's rules every time).
        const auto locale = static_cast<LCID>(::SendMessageW(list_, LB_GETLOCALE, 0, 0));
        // Each key keeps its item's index, so the items can be moved into key order afterwards.
        std::vector<std::pair<std::string, std::size_t>> keys(items.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            const std::wstring& text = items[i].text;
            // A record's text is at most 64 characters: a key of a few hundred bytes.
            std::array<char, 1024> buffer{};
            // The buffer size is given in bytes, as sort keys are byte strings. On failure the
            // result is 0, the key is empty and the item sorts first.
            const int bytes = ::LCMapStringW(locale, LCMAP_SORTKEY | NORM_IGNORECASE, text.c_str(),
                                             static_cast<int>(text.size()), reinterpret_cast<LPWSTR>(buffer.data()),
                                             static_cast<int>(buffer.size()));
            // std::string compares as unsigned bytes, the order sort keys are compared in.
            keys[i] = {std::string(buffer.data(), static_cast<std::size_t>(std::max(bytes, 0))), i};
        }
        // Stable, so items with equal keys keep their given order.
        std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<CheckListItem> sorted;
        sorted.reserve(items.size());
        for (const auto& key : keys) {
            sorted.push_back(std::move(items[key.second]));
        }
        items = std::move(sorted);
    }
    // Each text plus its terminator; LB_INITSTORAGE takes bytes, hence the multiplication by
    // sizeof(wchar_t).
    std::size_t characters = 0;
    for (const CheckListItem& item : items) {
        characters += item.text.size() + 1;
    }
    const WNDPROC own = OwnProcedure();
    // Without a class procedure the message is sent normally.
    auto call = [&](UINT message, WPARAM wParam, LPARAM lParam) {
        return own != nullptr ? ::CallWindowProcW(own, list_, message, wParam, lParam)
                              : ::SendMessageW(list_, message, wParam, lParam);
    };
    call(LB_INITSTORAGE, static_cast<WPARAM>(items.size()), static_cast<LPARAM>(characters * sizeof(wchar_t)));
    for (const CheckListItem& item : items) {
        // Inserting never sorts: the items are in the list's order already.
        const auto position = static_cast<int>(
            call(LB_INSERTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(item.text.c_str())));
        if (position < 0) {
            // Items inserted before a failure stay in the list.
            return;
        }
        call(LB_SETITEMDATA, static_cast<WPARAM>(position), PackCheckItemData(item.value, item.checked));
    }
}

std::vector<CheckListBox::ValueAndMark> CheckListBox::ValuesAndMarks() const {
    const WNDPROC own = OwnProcedure();
    auto call = [&](UINT message, WPARAM wParam, LPARAM lParam) {
        return own != nullptr ? ::CallWindowProcW(own, list_, message, wParam, lParam)
                              : ::SendMessageW(list_, message, wParam, lParam);
    };
    // A negative count (an error) gives an empty vector.
    const auto count = static_cast<int>(call(LB_GETCOUNT, 0, 0));
    std::vector<ValueAndMark> items;
    items.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int position = 0; position < count; ++position) {
        const LPARAM data = call(LB_GETITEMDATA, static_cast<WPARAM>(position), 0);
        items.push_back({CheckItemValue(data), CheckItemChecked(data)});
    }
    return items;
}

void CheckListBox::Clear() { ::SendMessageW(list_, LB_RESETCONTENT, 0, 0); }

void CheckListBox::Delete(int position) { ::SendMessageW(list_, LB_DELETESTRING, static_cast<WPARAM>(position), 0); }

// An error result counts as no items.
int CheckListBox::Count() const {
    const auto count = static_cast<int>(::SendMessageW(list_, LB_GETCOUNT, 0, 0));
    return std::max(count, 0);
}

std::wstring CheckListBox::Text(int position) const {
    return ListItemText(list_, position);
}

std::int32_t CheckListBox::Value(int position) const {
    if (position < 0 || position >= Count()) {
        return -1;
    }
    return CheckItemValue(::SendMessageW(list_, LB_GETITEMDATA, static_cast<WPARAM>(position), 0));
}

// The current mark is read back so that only the value changes.
void CheckListBox::SetValue(int position, std::int32_t value) {
    if (position < 0 || position >= Count()) {
        return;
    }
    ::SendMessageW(list_, LB_SETITEMDATA, static_cast<WPARAM>(position), PackCheckItemData(value, IsChecked(position)));
}

bool CheckListBox::IsChecked(int position) const {
    if (position < 0 || position >= Count()) {
        return false;
    }
    return CheckItemChecked(::SendMessageW(list_, LB_GETITEMDATA, static_cast<WPARAM>(position), 0));
}

// Only the item's row is repainted. The owner is not notified here; user toggles notify through
// ToggledByUser.
void CheckListBox::SetChecked(int position, bool checked) {
    if (position < 0 || position >= Count()) {
        return;
    }
    ::SendMessageW(list_, LB_SETITEMDATA, static_cast<WPARAM>(position), PackCheckItemData(Value(position), checked));
    // Reads the value back first so that only the mark changes.
    InvalidateItem(position);
}

std::vector<int> CheckListBox::Selection() const {
    const auto count = static_cast<int>(::SendMessageW(list_, LB_GETSELCOUNT, 0, 0));
    // LB_GETSELCOUNT fails on single-selection lists, so the current selection is asked for
    // instead.
    if (count == LB_ERR) {  // a single-selection list
        const auto current = static_cast<int>(::SendMessageW(list_, LB_GETCURSEL, 0, 0));
        return current >= 0 ? std::vector<int>{current} : std::vector<int>{};
    }
    std::vector<int> positions(static_cast<std::size_t>(std::max(count, 0)));
    if (!positions.empty()) {
        // The selection may have fewer items by now; the vector is cut to what was written.
        const auto got = static_cast<int>(::SendMessageW(list_, LB_GETSELITEMS, static_cast<WPARAM>(positions.size()),
                                                         reinterpret_cast<LPARAM>(positions.data())));
        positions.resize(static_cast<std::size_t>(std::max(got, 0)));
    }
    return positions;
}

void CheckListBox::Select(int position, bool selected) {
    const auto style = static_cast<DWORD>(::GetWindowLongPtrW(list_, GWL_STYLE));
    // Multiple-selection lists take the position in lParam; single-selection lists take it in
    // wParam, with -1 clearing the selection.
    if ((style & (LBS_EXTENDEDSEL | LBS_MULTIPLESEL)) != 0) {
        ::SendMessageW(list_, LB_SETSEL, selected ? TRUE : FALSE, static_cast<LPARAM>(position));
    } else {
        ::SendMessageW(list_, LB_SETCURSEL, selected ? static_cast<WPARAM>(position) : static_cast<WPARAM>(-1), 0);
    }
}

// The first match from the top wins. Each Value call sends LB_GETCOUNT and LB_GETITEMDATA.
int CheckListBox::Find(std::int32_t value) const {
    const int count = Count();
    for (int position = 0; position < count; ++position) {
        if (Value(position) == value) {
            return position;
        }
    }
    return -1;
}

int CheckListBox::BoxSize() const {
    const WindowDc dc(list_);
    // Falls back to the standard density when there is no device context or it reports none.
    const int dpi = dc.get() != nullptr ? ::GetDeviceCaps(dc.get(), LOGPIXELSY) : kStandardDpi;
    return ScaleToDpi(kBoxAt96Dpi, dpi > 0 ? dpi : kStandardDpi);
}

RECT CheckListBox::BoxRect(const RECT& itemRect) const {
    // The side never exceeds the item's height. Example: item rows from 0 to 18 with a 13-pixel
    // box give a top of (18 - 13) / 2 = 2 and a box from 2 to 15 vertically.
    const int side = std::min<int>(BoxSize(), itemRect.bottom - itemRect.top);
    RECT box;
    box.left = itemRect.left + kMargin;
    box.top = itemRect.top + (itemRect.bottom - itemRect.top - side) / 2;
    box.right = box.left + side;
    box.bottom = box.top + side;
    return box;
}

bool CheckListBox::Draw(const DRAWITEMSTRUCT& item) const {
    if (list_ == nullptr || item.hwndItem != list_) {
        return false;
    }
    const HDC dc = item.hDC;
    const ScopedDcState state(dc);
    RECT whole = item.rcItem;
    if (item.itemID == static_cast<UINT>(-1)) {  // an empty list with the focus
        if ((item.itemState & ODS_FOCUS) != 0) {
            ::DrawFocusRect(dc, &whole);
        }
        return true;
    }
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    const bool enabled = (item.itemState & ODS_DISABLED) == 0 && ::IsWindowEnabled(list_) != FALSE;
    // The mark comes from the message's item data, so drawing sends no message for it.
    const bool checked = CheckItemChecked(static_cast<LPARAM>(item.itemData));
    ::FillRect(dc, &whole, ::GetSysColorBrush(COLOR_WINDOW));

    RECT box = BoxRect(whole);
    if (style_ == nullptr || !style_->DrawCheckBox(dc, box, checked, enabled)) {
        UINT frame = DFCS_BUTTONCHECK | DFCS_FLAT;
        frame |= checked ? DFCS_CHECKED : 0U;
        frame |= enabled ? 0U : DFCS_INACTIVE;
        ::DrawFrameControl(dc, &box, DFC_BUTTON, frame);
    }

    RECT textRect = whole;
    textRect.left = box.right + kMargin;
    ::FillRect(dc, &textRect, ::GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    int textColour = selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT;
    // Grey text overrides the highlight colour on a disabled list.
    textColour = enabled ? textColour : COLOR_GRAYTEXT;
    ::SetTextColor(dc, ::GetSysColor(textColour));
    ::SetBkMode(dc, TRANSPARENT);
    // The text is fetched from the list by position.
    const std::wstring text = Text(static_cast<int>(item.itemID));
    RECT inner = textRect;
    inner.left += kMargin;
    ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &inner,
                DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    // The focus rectangle frames the text area only, not the box.
    if ((item.itemState & ODS_FOCUS) != 0) {
        ::DrawFocusRect(dc, &textRect);
    }
    return true;
}

void CheckListBox::InvalidateItem(int position) const {
    RECT rect;
    if (::SendMessageW(list_, LB_GETITEMRECT, static_cast<WPARAM>(position), reinterpret_cast<LPARAM>(&rect)) !=
        LB_ERR) {
        ::InvalidateRect(list_, &rect, FALSE);
    }
}

void CheckListBox::ToggledByUser() {
    const HWND owner = ::GetParent(list_);
    if (owner != nullptr) {
        ::SendMessageW(owner, WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(list_), kCheckChangedNotification),
                       reinterpret_cast<LPARAM>(list_));
    }
}

bool CheckListBox::OnButtonDown(LPARAM point) {
    const auto hit = static_cast<DWORD>(::SendMessageW(list_, LB_ITEMFROMPOINT, 0, point));
    // A nonzero high word means the point is outside the items.
    if (HIWORD(hit) != 0) {
        return false;  // below the last item
    }
    const int position = LOWORD(hit);
    RECT itemRect;
    if (::SendMessageW(list_, LB_GETITEMRECT, static_cast<WPARAM>(position), reinterpret_cast<LPARAM>(&itemRect)) ==
        LB_ERR) {
        return false;
    }
    // The box and the margins around it answer the click, the text selects as usual.
    RECT target = BoxRect(itemRect);
    // Example: with the item's left edge at 0 and a 13-pixel box from 2 to 15, the target runs
    // from 0 to 17; PtInRect excludes the right edge, so x 0 to 16 toggles.
    target.left = itemRect.left;
    target.right += kMargin;
    target.top = itemRect.top;
    target.bottom = itemRect.bottom;
    const POINT at{GET_X_LPARAM(point), GET_Y_LPARAM(point)};
    if (::PtInRect(&target, at) == FALSE) {
        return false;
    }
    ::SetFocus(list_);
    SetChecked(position, !IsChecked(position));
    ToggledByUser();
    return true;
}

void CheckListBox::OnSpace() {
    const auto caret = static_cast<int>(::SendMessageW(list_, LB_GETCARETINDEX, 0, 0));
    if (caret < 0 || caret >= Count()) {
        return;
    }
    // Every affected item gets the opposite of the caret item's mark. Example: selected items
    // marked on and off with the caret on the unmarked one all end up marked.
    const bool checked = !IsChecked(caret);
    if (::SendMessageW(list_, LB_GETSEL, static_cast<WPARAM>(caret), 0) > 0) {
        for (const int position : Selection()) {
            SetChecked(position, checked);
        }
    } else {
        SetChecked(caret, checked);
    }
    ToggledByUser();
}

// Sets handled only for messages it consumes; every other message goes on to the list box.
LRESULT CheckListBox::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) {
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        handled = OnButtonDown(lParam);
        return 0;
    case WM_KEYDOWN:
        if (wParam == VK_SPACE) {
            OnSpace();
            handled = true;
        }
        return 0;
    case WM_CHAR:
        // A blank would otherwise search for the next item starting with one: every item under
        // the "all" filter does.
        handled = wParam == L' ';
        return 0;
    case WM_THEMECHANGED:
        // Handled stays false, so the list box also processes the theme change.
        style_ = VisualStyle::Open(list_);
        ::InvalidateRect(list_, nullptr, TRUE);
        return 0;
    default:
        return 0;
    }
}

LRESULT CALLBACK CheckListBox::SubclassProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                                 UINT_PTR /*id*/, DWORD_PTR self) {
    auto* box = reinterpret_cast<CheckListBox*>(self);
    // The last message of the window: the subclass is removed before the window is gone.
    if (message == WM_NCDESTROY) {
        box->Detach();
        return ::DefSubclassProc(hwnd, message, wParam, lParam);
    }
    // Stays false unless HandleMessage claims the message.
    bool handled = false;
    const std::optional<LRESULT> result =
        GuardedCall(box->errorReporter_, hwnd, [&] { return box->HandleMessage(message, wParam, lParam, handled); });
    // After a failure the plain list box handles the message as its own.
    return result && handled ? *result : ::DefSubclassProc(hwnd, message, wParam, lParam);
}

}  // namespace zs::winui
