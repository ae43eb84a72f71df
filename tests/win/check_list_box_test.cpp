/*
 * Tests CheckListBox, which attaches to an owner-drawn list box and keeps a value and a tick mark
 * with each item, packed into its item data. The fixture builds a top-level owner and a sorted,
 * extended-selection list as its child. The owner forwards WM_DRAWITEM to the box's Draw and
 * counts its check-changed notifications. The tests drive the list with synthetic mouse and key
 * messages, then read back ticks, selection, notifications and drawn pixels. The box is attached
 * before the owner's state points at it, and destroying the owner also takes the list.
 */
#include "winui/check_list_box.h"

#include <gtest/gtest.h>

#include <windowsx.h>

#include <climits>

#include "winui/handles.h"

namespace zs::winui {
namespace {

// The list is created with this control ID; the owner matches it in WM_COMMAND to pick out the
// list's notifications.
constexpr int kListId = 1064;

// A top-level owner for the list that forwards WM_DRAWITEM as a dialog page does and counts the
// check-change notifications.
struct Owner {
    // Set only after Attach succeeds; until then, draw requests fall through to the default
    // procedure.
    CheckListBox* box = nullptr;
    int checkChanges = 0;
};

LRESULT CALLBACK OwnerProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Reads zero until SetUp stores the pointer, so messages that arrive during creation take the
    // default path.
    auto* owner = reinterpret_cast<Owner*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (owner != nullptr && message == WM_DRAWITEM && owner->box != nullptr &&
        owner->box->Draw(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam))) {
        // TRUE tells the list the item was drawn; when Draw returns false the message goes on to
        // DefWindowProcW.
        return TRUE;
    }
    if (owner != nullptr && message == WM_COMMAND && LOWORD(wParam) == kListId &&
        HIWORD(wParam) == kCheckChangedNotification) {
        ++owner->checkChanges;
        return 0;
    }
    return ::DefWindowProcW(hwnd, message, wParam, lParam);
}

class CheckListBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = OwnerProcedure;
        windowClass.hInstance = ::GetModuleHandleW(nullptr);
        // After the first test, registering again fails because the class already exists, but the
        // class stays usable, so the result is not checked.
        windowClass.lpszClassName = L"ZsCheckListOwner";
        ::RegisterClassExW(&windowClass);
        owner_ = ::CreateWindowExW(0, L"ZsCheckListOwner", L"owner", WS_OVERLAPPEDWINDOW, 0, 0, 400, 400, nullptr,
                                   nullptr, windowClass.hInstance, nullptr);
        // The owner's user data points at state_, which outlives the window because TearDown
        // destroys the window first.
        ASSERT_NE(owner_, nullptr);
        ::SetWindowLongPtrW(owner_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&state_));
        // LBS_SORT reorders added items, LBS_EXTENDEDSEL allows several selected items, and the ID
        // travels in the menu parameter, as it does for any child window.
        list_ = ::CreateWindowExW(WS_EX_CLIENTEDGE, L"LISTBOX", L"",
                                  WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_SORT |
                                      LBS_EXTENDEDSEL | LBS_NOTIFY | LBS_WANTKEYBOARDINPUT,
                                  10, 10, 300, 300, owner_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kListId)),
                                  ::GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(list_, nullptr);
        ASSERT_TRUE(box_.Attach(list_));
        // Set last, so Draw is only reached once the box is attached.
        state_.box = &box_;
    }
    void TearDown() override {
        // Destroying the owner also destroys its child list.
        if (owner_ != nullptr) {
            ::DestroyWindow(owner_);
        }
    }

    // The client point at the middle of an item's box, or of its text.
    POINT BoxPoint(int position) const {
        // LB_GETITEMRECT fills the item's rectangle in the list's client coordinates, the same
        // coordinates the mouse messages in Click use.
        RECT item{};
        ::SendMessageW(list_, LB_GETITEMRECT, static_cast<WPARAM>(position), reinterpret_cast<LPARAM>(&item));
        const RECT box = box_.BoxRect(item);
        return {(box.left + box.right) / 2, (box.top + box.bottom) / 2};
    }
    POINT TextPoint(int position) const {
        RECT item{};
        ::SendMessageW(list_, LB_GETITEMRECT, static_cast<WPARAM>(position), reinterpret_cast<LPARAM>(&item));
        // 100 pixels in from the item's left edge is taken to be past the box and on the text.
        return {item.left + 100, (item.top + item.bottom) / 2};
    }
    // Both messages are sent rather than posted, so the click has taken effect when Click returns.
    void Click(POINT at) const {
        ::SendMessageW(list_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
        ::SendMessageW(list_, WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
    }
    void Fill() {
        // Added out of order; LBS_SORT places them as Adelaide (value 2), Lagos (3, ticked), Oslo
        // (1), Sydney (0, ticked) at positions 0 to 3.
        box_.Add(L" Sydney, Australia", 0, true);
        box_.Add(L" Oslo, Norway", 1, false);
        box_.Add(L" Adelaide, Australia", 2, false);
        box_.Add(L" Lagos, Nigeria", 3, true);
    }

    Owner state_;
    CheckListBox box_;
    HWND owner_ = nullptr;
    HWND list_ = nullptr;
};

TEST(CheckItemData, CarriesAValueAndAMark) {
    // The values span the full range of a 31-bit signed integer, and each is paired with both
    // marks.
    for (const std::int32_t value : {-1, 0, 1, 12345, (1 << 30) - 1, -(1 << 30)}) {
        for (const bool checked : {false, true}) {
            const LPARAM data = PackCheckItemData(value, checked);
            EXPECT_EQ(CheckItemValue(data), value);
            EXPECT_EQ(CheckItemChecked(data), checked);
        }
    }
}

TEST_F(CheckListBoxTest, ItemsAreSortedAndKeepTheirValueAndMark) {
    Fill();
    ASSERT_EQ(box_.Count(), 4);
    EXPECT_EQ(box_.Text(0), L" Adelaide, Australia");
    EXPECT_EQ(box_.Text(3), L" Sydney, Australia");
    // Value and mark follow the text through sorting: Adelaide, added with 2, sits at position 0.
    EXPECT_EQ(box_.Value(0), 2);
    EXPECT_EQ(box_.Value(3), 0);
    EXPECT_TRUE(box_.IsChecked(3));
    EXPECT_FALSE(box_.IsChecked(0));

    box_.Delete(1);  // Lagos
    // Only Lagos carried value 3, so Find now reports -1.
    EXPECT_EQ(box_.Find(3), -1);
    // Oslo moved up
    EXPECT_EQ(box_.Value(1), 1);
    EXPECT_FALSE(box_.IsChecked(1));
    box_.SetValue(2, 7);  // renumbered, mark kept
    EXPECT_EQ(box_.Value(2), 7);
    EXPECT_TRUE(box_.IsChecked(2));
    // Find maps a value back to the item's current position.
    EXPECT_EQ(box_.Find(7), 2);
    // An out-of-range position gives -1.
    EXPECT_EQ(box_.Value(99), -1);
}

TEST_F(CheckListBoxTest, AClickOnTheBoxTogglesWithoutSelecting) {
    Fill();
    Click(BoxPoint(2));  // Oslo
    EXPECT_TRUE(box_.IsChecked(2));
    // A hit on the box changes only the tick: nothing becomes selected, exactly one notification
    // reaches the owner, and the list still takes the focus.
    EXPECT_TRUE(box_.Selection().empty());
    EXPECT_EQ(state_.checkChanges, 1);
    EXPECT_EQ(::GetFocus(), list_);
    Click(BoxPoint(2));
    EXPECT_FALSE(box_.IsChecked(2));
    EXPECT_EQ(state_.checkChanges, 2);
}

TEST_F(CheckListBoxTest, AClickOnTheTextSelectsWithoutToggling) {
    Fill();
    Click(TextPoint(2));
    EXPECT_EQ(box_.Selection(), std::vector<int>{2});
    EXPECT_FALSE(box_.IsChecked(2));
    EXPECT_EQ(state_.checkChanges, 0);
    // Below the last item nothing toggles.
    Click({BoxPoint(0).x, 290});
    // The items are short, so y = 290 lies in the empty part of the 300-pixel list; a click there,
    // even at the box's x, finds no item to toggle.
    EXPECT_EQ(state_.checkChanges, 0);
}

TEST_F(CheckListBoxTest, TheSpaceBarSetsTheSelectedItemsToTheOppositeOfTheFocusedOne) {
    Fill();
    box_.Select(0, true);  // Adelaide, unticked
    box_.Select(3, true);  // Sydney, ticked
    ::SendMessageW(list_, LB_SETCARETINDEX, 0, FALSE);
    ::SendMessageW(list_, WM_KEYDOWN, VK_SPACE, 0);
    ::SendMessageW(list_, WM_CHAR, L' ', 0);
    // The caret is on Adelaide, which was unticked, so both selected items become ticked; Sydney
    // was ticked already and stays so.
    EXPECT_TRUE(box_.IsChecked(0));
    EXPECT_TRUE(box_.IsChecked(3));
    EXPECT_TRUE(box_.IsChecked(1));   // Lagos, not selected, as it was
    EXPECT_FALSE(box_.IsChecked(2));  // Oslo too
    EXPECT_EQ(box_.Selection(), (std::vector<int>{0, 3}));  // the blank searched for nothing
    ::SendMessageW(list_, WM_KEYDOWN, VK_SPACE, 0);
    // The focused Adelaide is now ticked, so the second press unticks both selected items; two
    // presses gave two notifications.
    EXPECT_FALSE(box_.IsChecked(0));
    EXPECT_FALSE(box_.IsChecked(3));
    EXPECT_EQ(state_.checkChanges, 2);
}

TEST_F(CheckListBoxTest, ExtendedSelectionAndClear) {
    Fill();
    box_.Select(1, true);
    box_.Select(2, true);
    EXPECT_EQ(box_.Selection(), (std::vector<int>{1, 2}));
    // Select with false drops one item from the selection and keeps the other.
    box_.Select(1, false);
    EXPECT_EQ(box_.Selection(), std::vector<int>{2});
    box_.Clear();
    EXPECT_EQ(box_.Count(), 0);
    EXPECT_TRUE(box_.Selection().empty());
}

// Drawn into a bitmap: a ticked box differs from an empty one, a selected item's text area has
// the highlight colour, and an item the owner is not asked about is left alone.
TEST_F(CheckListBoxTest, DrawsTheBoxAndTheSelection) {
    Fill();
    // A 200 by 20 rectangle at the bitmap's origin, so pixel positions can be read back directly.
    const RECT itemRect{0, 0, 200, 20};
    const WindowDc screen(nullptr);
    UniqueMemoryDc dc(::CreateCompatibleDC(screen.get()));
    UniqueBitmap bitmap(::CreateCompatibleBitmap(screen.get(), 200, 20));
    // The bitmap stays selected into the memory DC for the whole test, which GetPixel needs.
    const ScopedSelect select(dc.get(), bitmap.get());

    auto draw = [&](int position, UINT state) {
        DRAWITEMSTRUCT item{};
        item.CtlType = ODT_LISTBOX;
        item.CtlID = kListId;
        item.itemID = static_cast<UINT>(position);
        item.itemAction = ODA_DRAWENTIRE;
        item.itemState = state;
        item.hwndItem = list_;
        item.hDC = dc.get();
        item.rcItem = itemRect;
        // The item data is fetched from the list, so Draw receives the packed value and mark the
        // list really holds, as it would in a real draw request.
        item.itemData = static_cast<ULONG_PTR>(::SendMessageW(list_, LB_GETITEMDATA, static_cast<WPARAM>(position), 0));
        return box_.Draw(item);
    };
    auto boxPixels = [&]() {
        const RECT box = box_.BoxRect(itemRect);
        std::vector<COLORREF> pixels;
        for (int y = box.top; y < box.bottom; ++y) {
            for (int x = box.left; x < box.right; ++x) {
                pixels.push_back(::GetPixel(dc.get(), x, y));
            }
        }
        return pixels;
    };

    ASSERT_TRUE(draw(0, 0));  // Adelaide, not ticked
    const std::vector<COLORREF> empty = boxPixels();
    // The far right of the unselected item shows the window background colour.
    EXPECT_EQ(::GetPixel(dc.get(), 150, 2), ::GetSysColor(COLOR_WINDOW));
    ASSERT_TRUE(draw(3, ODS_SELECTED));  // Sydney, ticked and selected
    EXPECT_NE(boxPixels(), empty);
    // For the selected item, the text area shows the highlight colour, and the ticked box differs
    // pixel by pixel from the empty one.
    EXPECT_EQ(::GetPixel(dc.get(), 195, 2), ::GetSysColor(COLOR_HIGHLIGHT));

    DRAWITEMSTRUCT other{};
    // Draw refuses a request for any window other than its list and returns false, so the owner
    // passes it on.
    other.hwndItem = owner_;
    EXPECT_FALSE(box_.Draw(other));
}

TEST_F(CheckListBoxTest, ItemsAreTallEnoughForTheBox) {
    Fill();
    const auto height = static_cast<int>(::SendMessageW(list_, LB_GETITEMHEIGHT, 0, 0));
    const RECT box = box_.BoxRect(RECT{0, 0, 100, height});
    // The box drawn within an item of the reported height must fit inside it, and it is at least
    // 13 pixels tall.
    EXPECT_GE(height, box.bottom - box.top);
    EXPECT_GE(box.bottom - box.top, 13);
}

TEST_F(CheckListBoxTest, LetsGoOfADestroyedList) {
    Fill();
    ::DestroyWindow(list_);
    // The box notices its list being destroyed and drops the handle, which frees it to attach
    // again.
    EXPECT_EQ(box_.Handle(), nullptr);
    // Attaching again works on a new list.
    const HWND again = ::CreateWindowExW(0, L"LISTBOX", L"", WS_CHILD | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, 0, 0,
                                         100, 100, owner_, nullptr, ::GetModuleHandleW(nullptr), nullptr);
    // The new list has neither LBS_SORT nor LBS_EXTENDEDSEL; Add reports position 0 for the first
    // item, and Selection and Select also work with single selection.
    EXPECT_TRUE(box_.Attach(again));
    EXPECT_EQ(box_.Add(L"x", 5, true), 0);
    EXPECT_EQ(box_.Selection(), std::vector<int>{});
    box_.Select(0, true);
    EXPECT_EQ(box_.Selection(), std::vector<int>{0});
}

}  // namespace
}  // namespace zs::winui
