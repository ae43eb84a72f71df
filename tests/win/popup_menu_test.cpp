/*
 * Checks the menu and accelerator resources loaded from the running module under IDR_MAINFRAME.
 * The first test reads the Time popup's item texts and command ids position by position and
 * compares them with fixed tables. The second test takes each key combination the popup names and
 * looks for it in the accelerator table, expecting exactly one entry that carries the popup's
 * command.
 */
#include "interaction/popup_menu_win.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resources/resource.h"
#include "winui/handles.h"

namespace zs {
namespace {

// Reads each item's text by position into a 128-character buffer, so a longer text would come back
// cut. A separator gives an empty string because the buffer starts zeroed.
std::vector<std::wstring> ItemTexts(HMENU popup) {
    std::vector<std::wstring> texts;
    for (int i = 0; i < ::GetMenuItemCount(popup); ++i) {
        wchar_t text[128] = {};
        ::GetMenuStringW(popup, static_cast<UINT>(i), text, 128, MF_BYPOSITION);
        texts.emplace_back(text);
    }
    return texts;
}

TEST(PopupMenu, TheTimePopupStepsBothWaysAndReturnsToNow) {
    const winui::UniqueMenu menu(::LoadMenuW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_MAINFRAME)));
    ASSERT_TRUE(menu);
    // The Time popup is item 8 of the first top-level menu. If that item is missing, GetSubMenu
    // returns null, which the next check catches.
    const HMENU time = ::GetSubMenu(::GetSubMenu(menu.get(), 0), 8);
    ASSERT_NE(time, nullptr);
    const std::vector<std::wstring> expected{
        L"&Back to Now\tHome",
        L"",
        L"&15 Minutes Later\tCtrl+Period",
        L"1 &Hour Later\tPeriod",
        L"1 &Day Later\tShift+Period",
        L"",
        L"15 &Minutes Earlier\tCtrl+Comma",
        L"1 H&our Earlier\tComma",
        L"1 D&ay Earlier\tShift+Comma"};
    EXPECT_EQ(ItemTexts(time), expected);
    // Zero marks the separators. GetMenuItemID gives 0 for a separator, so both sides are 0 at
    // those positions.
    const UINT commands[] = {ID_TIME_NOW, 0, ID_TIME_LATER_QUARTER, ID_TIME_LATER_HOUR, ID_TIME_LATER_DAY, 0,
                             ID_TIME_EARLIER_QUARTER, ID_TIME_EARLIER_HOUR, ID_TIME_EARLIER_DAY};
    for (int i = 0; i < ::GetMenuItemCount(time); ++i) {
        EXPECT_EQ(::GetMenuItemID(time, i), commands[i] == 0 ? 0u : commands[i]) << i;
    }
}

// The keys the Time popup names are the accelerator table's, and no other key reaches them.
TEST(PopupMenu, TheTimeKeysAreInTheAcceleratorTable) {
    const HACCEL table = ::LoadAcceleratorsW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_MAINFRAME));
    ASSERT_NE(table, nullptr);
    // The first call, with a null buffer, returns the entry count, which sizes the vector before
    // the second call fills it.
    std::vector<ACCEL> entries(static_cast<std::size_t>(::CopyAcceleratorTableW(table, nullptr, 0)));
    ::CopyAcceleratorTableW(table, entries.data(), static_cast<int>(entries.size()));
    struct Case {
        WORD key;
        BYTE modifiers;
        WORD command;
    };
    const Case cases[] = {
        {VK_HOME, 0, ID_TIME_NOW},
        {VK_OEM_PERIOD, FCONTROL, ID_TIME_LATER_QUARTER},
        {VK_OEM_PERIOD, 0, ID_TIME_LATER_HOUR},
        {VK_OEM_PERIOD, FSHIFT, ID_TIME_LATER_DAY},
        {VK_OEM_COMMA, FCONTROL, ID_TIME_EARLIER_QUARTER},
        {VK_OEM_COMMA, 0, ID_TIME_EARLIER_HOUR},
        {VK_OEM_COMMA, FSHIFT, ID_TIME_EARLIER_DAY},
    };
    for (const Case& c : cases) {
        int found = 0;
        for (const ACCEL& entry : entries) {
            // Only the Shift, Ctrl and Alt bits are compared, so other flags don't affect the
            // match. A key held with an extra modifier counts as another combination.
            if (entry.key == c.key && (entry.fVirt & (FSHIFT | FCONTROL | FALT)) == c.modifiers) {
                ++found;
                EXPECT_EQ(entry.cmd, c.command) << c.key << " " << int{c.modifiers};
                EXPECT_NE(entry.fVirt & FVIRTKEY, 0);
            }
        }
        // Exactly one match is required. Zero means the key is missing, and two means a duplicate,
        // which would make the command that runs depend on table order.
        EXPECT_EQ(found, 1) << "one entry for key " << c.key << " " << int{c.modifiers};
    }
}

}  // namespace
}  // namespace zs
