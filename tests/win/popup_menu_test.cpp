#include "interaction/popup_menu_win.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resources/resource.h"
#include "winui/handles.h"

namespace zs {
namespace {

std::vector<std::wstring> ItemTexts(HMENU popup) {
    std::vector<std::wstring> texts;
    for (int i = 0; i < ::GetMenuItemCount(popup); ++i) {
        wchar_t text[128] = {};
        ::GetMenuStringW(popup, static_cast<UINT>(i), text, 128, MF_BYPOSITION);
        texts.emplace_back(text);
    }
    return texts;
}

bool IsChecked(HMENU menu, UINT command) {
    return (::GetMenuState(menu, command, MF_BYCOMMAND) & MF_CHECKED) != 0;
}

// The program's own menu 128, from the resources linked into this test.
TEST(PopupMenu, ViewItemsOfferTheOtherChoiceAndOneLevelIsChecked) {
    struct Case {
        int projection;
        int viewFrom;
        int level;
        const wchar_t* viewFromText;
        const wchar_t* viewTypeText;
    };
    const Case cases[] = {
        {1, 1, 2, L"&View from Fixed Position", L"View type &Mercator (flat)"},
        {0, 0, 0, L"&View from Sun", L"View type &Orthographic (globe)"},
        {1, 0, 1, L"&View from Sun", L"View type &Mercator (flat)"},
        {0, 1, 2, L"&View from Fixed Position", L"View type &Orthographic (globe)"},
    };
    const winui::UniqueMenu menu(::LoadMenuW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_MAINFRAME)));
    ASSERT_TRUE(menu);
    const HMENU popup = ::GetSubMenu(menu.get(), 0);
    ASSERT_NE(popup, nullptr);
    // Prepared again and again, as before every opening: one entry each, always in place.
    for (int round = 0; round < 3; ++round) {
        for (const Case& c : cases) {
            SettingsRecord settings = SettingsRecord::Defaults();
            settings.Projection = c.projection;
            settings.ViewFrom = c.viewFrom;
            settings.WindowLevel = c.level;
            PrepareMenu(menu.get(), settings);
            const std::vector<std::wstring> expected{
                L"S&ettings...", c.viewFromText, c.viewTypeText, L"&Update Now", L"E&xit", L"",
                L"&Window Level", L"", L"&Help", L"&About Zonescape..."};
            EXPECT_EQ(ItemTexts(popup), expected) << c.projection << c.viewFrom;
            EXPECT_EQ(IsChecked(popup, ID_LEVEL_TOP), c.level == 0);
            EXPECT_EQ(IsChecked(popup, ID_LEVEL_BOTTOM), c.level == 1);
            EXPECT_EQ(IsChecked(popup, ID_LEVEL_NORMAL), c.level == 2);
        }
    }
}

}  // namespace
}  // namespace zs
