/*
 * Loads the program's menu resource into IconMenu, binds pictures to commands and, by its text, to
 * the Window Level popup, and then checks the menu the way the system uses it. Items are
 * owner-drawn, and their data points at an MSAA header holding the text. Mnemonics come back as
 * WM_MENUCHAR results, and WM_MEASUREITEM and WM_DRAWITEM are answered by MeasureItem and
 * DrawItem. Drawing tests fill DRAWITEMSTRUCTs by hand on a 32-bit top-down DIB and read the
 * pixels back, comparing them with GetSysColor, so they hold under any system colour scheme. Items
 * changed with plain Win32 calls enter the menu's records through PreparePopup.
 */
#include "iconmenu/icon_menu_win.h"
#include "iconmenu/menu_painter_win.h"

#include <gtest/gtest.h>

#include <oleacc.h>

#include <algorithm>
#include <string>
#include <vector>

#include "interaction/popup_menu_win.h"
#include "resources/resource.h"
#include "winui/dpi.h"

namespace zs {
namespace {

// An id the module holds no resource for: Load fails with it, and a picture bound to it leaves
// pictureId at -1.
constexpr int kMissingPicture = 9999;

// The program's menu as the main window sets it up: loaded, pictures bound.
class IconMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The popup under test is submenu 0 of the loaded one-item bar. The popup binding uses the
        // item's text with its ampersand, as the resource spells it.
        ASSERT_TRUE(menu.Load(IDR_MAINFRAME));
        popup = ::GetSubMenu(menu.Handle(), 0);
        ASSERT_NE(popup, nullptr);
        menu.BindPictureToCommand(ID_SETTINGS, IDB_MENU_SETTINGS);
        menu.BindPictureToCommand(ID_UPDATE_NOW, IDB_MENU_UPDATE_NOW);
        menu.BindPictureToCommand(ID_APP_EXIT, IDB_MENU_EXIT);
        menu.BindPictureToCommand(ID_HELP_TOPICS, IDB_MENU_HELP);
        menu.BindPictureToCommand(ID_APP_ABOUT, IDB_MENU_ABOUT);
        menu.BindPictureToPopup(L"&Window Level", IDB_MENU_WINDOW_LEVEL);
    }

    // The popup's item at POSITION's own data: the key the menu finds its record by.
    ULONG_PTR DataOf(UINT position) const {
        // Reads only the item data, by position, which is what WM_MEASUREITEM carries in itemData.
        MENUITEMINFOW info{};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_DATA;
        ::GetMenuItemInfoW(popup, position, TRUE, &info);
        return info.dwItemData;
    }

    // WM_MEASUREITEM for the popup's item at POSITION, as the system sends it.
    MEASUREITEMSTRUCT Measured(UINT position) const {
        // Fields in MEASUREITEMSTRUCT order: CtlType, CtlID, itemID, width, height, data. Width
        // and height start at 0, so any size seen afterwards was set by MeasureItem.
        MEASUREITEMSTRUCT measure{ODT_MENU, 0, ::GetMenuItemID(popup, static_cast<int>(position)), 0, 0,
                                  DataOf(position)};
        EXPECT_TRUE(menu.MeasureItem(measure)) << "item " << position;
        return measure;
    }

    UINT TypeOf(HMENU owner, UINT position) const {
        MENUITEMINFOW info{};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_FTYPE;
        ::GetMenuItemInfoW(owner, position, TRUE, &info);
        return info.fType;
    }

    // Texts as IconMenu's records hold them, not as read from the Win32 menu.
    std::vector<std::wstring> Texts() const {
        std::vector<std::wstring> texts;
        for (const auto& item : menu.ViewOfPopup(popup)) {
            texts.push_back(item.text);
        }
        return texts;
    }

    // The running executable's module, from which the menu and its pictures are loaded.
    IconMenu menu{::GetModuleHandleW(nullptr)};
    HMENU popup = nullptr;
};

TEST_F(IconMenuTest, PopupItemsAreOwnerDrawnAndTheMenuBarIsNot) {
    ASSERT_EQ(::GetMenuItemCount(menu.Handle()), 1);
    // The bar's single item keeps its normal type; all 12 popup items, separators included, and
    // the Window Level submenu's items are owner-drawn.
    EXPECT_EQ(TypeOf(menu.Handle(), 0) & MFT_OWNERDRAW, 0u);
    ASSERT_EQ(::GetMenuItemCount(popup), 12);
    for (UINT i = 0; i < 12; ++i) {
        EXPECT_NE(TypeOf(popup, i) & MFT_OWNERDRAW, 0u) << i;
    }
    const HMENU level = ::GetSubMenu(popup, 7);
    ASSERT_NE(level, nullptr);
    EXPECT_NE(TypeOf(level, 0) & MFT_OWNERDRAW, 0u);
    // IsOwnPopup accepts the popup and its nested submenu but not the bar or a menu created
    // elsewhere.
    EXPECT_TRUE(menu.IsOwnPopup(popup));
    EXPECT_TRUE(menu.IsOwnPopup(level));
    EXPECT_FALSE(menu.IsOwnPopup(menu.Handle()));
    const winui::UniqueMenu stranger{::CreatePopupMenu()};
    EXPECT_FALSE(menu.IsOwnPopup(stranger.get()));
}

// A screen reader reads an owner-drawn item's text from the header its data points to.
TEST_F(IconMenuTest, EachItemsDataBeginsWithItsTextForScreenReaders) {
    // PreparePopup is called first so every item's data is in place before it is read.
    menu.PreparePopup(popup);
    const auto view = menu.ViewOfPopup(popup);
    ASSERT_EQ(view.size(), 12U);
    for (UINT i = 0; i < 12; ++i) {
        if ((TypeOf(popup, i) & MFT_SEPARATOR) != 0) {
            continue;
        }
        // dwItemData is a pointer to an MSAAMENUINFO; its signature MSAA_MENU_SIG is what a screen
        // reader checks before reading the text.
        const auto* header = reinterpret_cast<const MSAAMENUINFO*>(DataOf(i));
        ASSERT_NE(header, nullptr) << i;
        EXPECT_EQ(header->dwMSAASignature, static_cast<DWORD>(MSAA_MENU_SIG)) << i;
        EXPECT_EQ(std::wstring(header->pszWText, header->cchWText), view[i].text) << i;
    }
    const auto* settings = reinterpret_cast<const MSAAMENUINFO*>(DataOf(0));
    // The text in the header keeps the & mnemonic mark rather than dropping it.
    EXPECT_NE(std::wstring(settings->pszWText, settings->cchWText).find(L'&'), std::wstring::npos);
}

TEST_F(IconMenuTest, AMissingMenuOrPictureIsNoFailureOfTheRest) {
    IconMenu other{::GetModuleHandleW(nullptr)};
    EXPECT_FALSE(other.Load(kMissingPicture));

    // Rebinding the same command to a missing picture with new text replaces the text and leaves
    // it without a picture; other items keep theirs.
    menu.BindPictureToCommand(ID_SETTINGS, kMissingPicture, L"S&ettings changed");
    const auto view = menu.ViewOfPopup(popup);
    EXPECT_EQ(view[0].text, L"S&ettings changed");
    EXPECT_EQ(view[0].pictureId, -1);
    EXPECT_FALSE(view[0].hasPicture);
    EXPECT_EQ(view[4].pictureId, IDB_MENU_UPDATE_NOW);
    EXPECT_TRUE(view[4].hasPicture);
    EXPECT_EQ(view[7].text, L"&Window Level");
    EXPECT_EQ(view[7].pictureId, IDB_MENU_WINDOW_LEVEL);
}

TEST_F(IconMenuTest, ViewItemsKeepOneEntryEachAcrossManyOpenings) {
    SettingsRecord settings = SettingsRecord::Defaults();
    // 25 openings cycle the projection every opening and the view every two, and hide the present
    // on each opening divisible by 3, so each combination comes back several times. The count
    // stays 12 throughout, so repeated preparation neither adds nor drops items.
    for (int opening = 0; opening < 25; ++opening) {
        settings.Projection = static_cast<Projection>(opening % 2);
        settings.ViewFrom = static_cast<ViewFrom>((opening / 2) % 2);
        const bool presentShown = opening % 3 != 0;
        PrepareIconMenuPopup(menu, popup, settings, presentShown);
        ASSERT_EQ(::GetMenuItemCount(popup), 12) << opening;
        const auto view = menu.ViewOfPopup(popup);
        ASSERT_EQ(view.size(), 12u);
        // Items 2 and 3 offer the other choice: viewing from the Sun offers Fixed Position, and
        // the globe offers Mercator, each with the matching picture.
        const wchar_t* const viewFromText = settings.ViewsFromSun() ? L"&View from Fixed Position" : L"&View from Sun";
        const wchar_t* const viewTypeText =
            settings.IsGlobe() ? L"View type &Mercator (flat)" : L"View type &Orthographic (globe)";
        // Every item stays in its place, separators included.
        const std::vector<std::wstring> expected{
            L"S&ettings...", L"Add a &City...", viewFromText, viewTypeText, L"&Update Now", L"E&xit", L"",
            L"&Window Level", L"&Time", L"", L"&Help", L"&About Zonescape..."};
        for (std::size_t i = 0; i < expected.size(); ++i) {
            if (!expected[i].empty()) {
                EXPECT_EQ(view[i].text, expected[i]) << opening << " " << i;
            } else {
                // A separator has no text in the expected list, so it is checked by its command id
                // of 0.
                EXPECT_EQ(::GetMenuItemID(popup, static_cast<int>(i)), 0u) << "a separator at " << i;
            }
        }
        // Time's Now item is checked exactly when presentShown was passed.
        const bool nowChecked = (::GetMenuState(popup, ID_TIME_NOW, MF_BYCOMMAND) & MF_CHECKED) != 0;
        EXPECT_EQ(nowChecked, presentShown) << "Back to Now marks the present";
        EXPECT_EQ(view[2].pictureId, settings.ViewsFromSun() ? IDB_MENU_VIEW_FIXED : IDB_MENU_VIEW_SUN);
        EXPECT_EQ(view[3].pictureId, settings.IsGlobe() ? IDB_MENU_VIEW_MERCATOR : IDB_MENU_VIEW_GLOBE);
        EXPECT_TRUE(view[3].hasPicture);
        EXPECT_EQ(::GetMenuItemID(popup, 2), static_cast<UINT>(ID_VIEW_FROM));
        EXPECT_EQ(::GetMenuItemID(popup, 3), static_cast<UINT>(ID_VIEW_TYPE));
        EXPECT_NE(TypeOf(popup, 3) & MFT_OWNERDRAW, 0u);
    }
}

TEST_F(IconMenuTest, ExactlyOneWindowLevelIsChecked) {
    SettingsRecord settings = SettingsRecord::Defaults();
    const HMENU level = ::GetSubMenu(popup, 7);
    for (const int chosen : {0, 1, 2}) {
        settings.WindowLevel = static_cast<WindowLevel>(chosen);
        PrepareIconMenuPopup(menu, popup, settings, true);
        for (const int id : {ID_LEVEL_TOP, ID_LEVEL_BOTTOM, ID_LEVEL_NORMAL}) {
            const bool checked = (::GetMenuState(level, static_cast<UINT>(id), MF_BYCOMMAND) & MF_CHECKED) != 0;
            // WindowLevel value k is expected to check the item ID_LEVEL_TOP + k and no other.
            EXPECT_EQ(checked, id - ID_LEVEL_TOP == chosen) << chosen << " " << id;
        }
    }
}

// Three plain Win32 edits bypass IconMenu. After PreparePopup, the appended item is last, Help is
// gone and item 4 shows its new text. Item 4 keeps the picture bound to its command, and both it
// and the new item are owner-drawn.
TEST_F(IconMenuTest, ItemsChangedByOrdinaryCallsAreTakenIntoTheRecords) {
    ::AppendMenuW(popup, MF_STRING, 40000, L"&Quit now");
    ::DeleteMenu(popup, ID_HELP_TOPICS, MF_BYCOMMAND);
    ::ModifyMenuW(popup, ID_UPDATE_NOW, MF_BYCOMMAND | MF_STRING | MF_GRAYED, ID_UPDATE_NOW, L"&Update Later");
    menu.PreparePopup(popup);
    const std::vector<std::wstring> texts = Texts();
    ASSERT_EQ(texts.size(), static_cast<std::size_t>(::GetMenuItemCount(popup)));
    EXPECT_EQ(texts.back(), L"&Quit now");
    EXPECT_EQ(std::count(texts.begin(), texts.end(), L"&Help"), 0);
    EXPECT_EQ(texts[4], L"&Update Later");
    // The changed item keeps its picture and, like the new one, is drawn by the menu.
    EXPECT_EQ(menu.ViewOfPopup(popup)[4].pictureId, IDB_MENU_UPDATE_NOW);
    EXPECT_NE(TypeOf(popup, 4) & MFT_OWNERDRAW, 0u);
    EXPECT_NE(TypeOf(popup, static_cast<UINT>(texts.size() - 1)) & MFT_OWNERDRAW, 0u);
}

TEST_F(IconMenuTest, TypedLettersChooseTheItemOfTheirMnemonic) {
    struct Case {
        wchar_t typed;
        LRESULT answer;
    };
    // Answers are MAKELRESULT(position, MNC_EXECUTE), and 0 when no item has the letter; letters
    // match regardless of case, and popups such as Window Level can be chosen.
    const Case cases[] = {
        {L'x', MAKELRESULT(5, MNC_EXECUTE)},  // E&xit
        {L'U', MAKELRESULT(4, MNC_EXECUTE)},  // &Update Now, typed in upper case
        {L'w', MAKELRESULT(7, MNC_EXECUTE)},  // the popup &Window Level
        {L't', MAKELRESULT(8, MNC_EXECUTE)},  // the popup &Time
        {L'e', MAKELRESULT(0, MNC_EXECUTE)},  // S&ettings... comes first
        {L'c', MAKELRESULT(1, MNC_EXECUTE)},  // Add a &City...
        {L'z', 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(menu.FindMnemonic(c.typed, popup), c.answer) << static_cast<char>(c.typed);
    }
    // An item added behind the menu's back is found too.
    ::AppendMenuW(popup, MF_STRING, 40000, L"&Zoom");
    // &Zoom is appended at position 12, after the 12 original items, and is found without any
    // preparation; the Window Level submenu has no x, so it answers 0.
    EXPECT_EQ(menu.FindMnemonic(L'z', popup), MAKELRESULT(12, MNC_EXECUTE));
    EXPECT_EQ(menu.FindMnemonic(L'x', ::GetSubMenu(popup, 7)), 0);
}

// Items drawn into a 32-bit bitmap, read back pixel by pixel.
class DrawnItem {
public:
    DrawnItem(int width, int height) : width_(width), height_(height) {
        BITMAPINFO info{};
        // A negative height makes the DIB top-down, so pixel (x, y) sits at index y * width + x,
        // as At reads it.
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        bitmap_.reset(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits_, nullptr, 0));
        dc_.reset(::CreateCompatibleDC(nullptr));
        ::SelectObject(dc_.get(), bitmap_.get());
    }
    ~DrawnItem() { ::SelectObject(dc_.get(), ::GetStockObject(NULL_BRUSH)); }
    DrawnItem(const DrawnItem&) = delete;
    DrawnItem& operator=(const DrawnItem&) = delete;

    // Builds the DRAWITEMSTRUCT the system would send for the item at position: its id and data,
    // the given state and a rectangle covering the whole bitmap. GdiFlush comes before the bits
    // are read.
    bool Draw(const IconMenu& menu, HMENU popup, UINT position, UINT state) {
        MENUITEMINFOW info{};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_DATA | MIIM_ID;
        ::GetMenuItemInfoW(popup, position, TRUE, &info);
        DRAWITEMSTRUCT draw{};
        draw.CtlType = ODT_MENU;
        draw.itemID = info.wID;
        draw.itemAction = ODA_DRAWENTIRE;
        draw.itemState = state;
        draw.hDC = dc_.get();
        draw.rcItem = RECT{0, 0, width_, height_};
        draw.itemData = info.dwItemData;
        const bool drawn = menu.DrawItem(draw);
        ::GdiFlush();
        return drawn;
    }

    COLORREF At(int x, int y) const {
        // A 32-bit BI_RGB pixel is 0x00RRGGBB as a DWORD, so red is the third byte up and blue the
        // lowest.
        const DWORD p = static_cast<const DWORD*>(bits_)[y * width_ + x];
        return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    }
    // Colours found in a rectangle of the item.
    std::vector<COLORREF> ColoursIn(const RECT& r) const {
        // Distinct colours in first-seen order over a half-open rectangle: right and bottom are
        // excluded.
        std::vector<COLORREF> colours;
        for (int y = r.top; y < r.bottom; ++y) {
            for (int x = r.left; x < r.right; ++x) {
                if (std::find(colours.begin(), colours.end(), At(x, y)) == colours.end()) {
                    colours.push_back(At(x, y));
                }
            }
        }
        return colours;
    }

private:
    int width_;
    int height_;
    void* bits_ = nullptr;
    // dc_ is declared after bitmap_, so it is destroyed first and the DC goes before the bitmap
    // selected into it.
    winui::UniqueBitmap bitmap_;
    winui::UniqueMemoryDc dc_;
};

bool Contains(const std::vector<COLORREF>& colours, COLORREF colour) {
    return std::find(colours.begin(), colours.end(), colour) != colours.end();
}

constexpr int kItemWidth = 200;
constexpr int kItemHeight = 20;
// A 16 by 15 picture placed from (2, 2); the text is looked for from x = 25 on.
const RECT kPictureArea{2, 2, 18, 17};
const RECT kTextArea{25, 0, kItemWidth, kItemHeight};

TEST_F(IconMenuTest, PicturesShowInTheirColoursWithTheMenuBehindThem) {
    DrawnItem item(kItemWidth, kItemHeight);
    ASSERT_TRUE(item.Draw(menu, popup, 4, 0));  // &Update Now: a clock face with a red hand
    const auto picture = item.ColoursIn(kPictureArea);
    EXPECT_TRUE(Contains(picture, RGB(255, 0, 0)));
    EXPECT_TRUE(Contains(picture, ::GetSysColor(COLOR_BTNTEXT)));
    EXPECT_TRUE(Contains(picture, ::GetSysColor(COLOR_MENU)));  // the light grey corners
    // The check is waived when the menu colour is itself RGB(192, 192, 192), since the two then
    // cannot be told apart.
    EXPECT_FALSE(Contains(picture, RGB(192, 192, 192)) && ::GetSysColor(COLOR_MENU) != RGB(192, 192, 192));
    EXPECT_TRUE(Contains(item.ColoursIn(kTextArea), ::GetSysColor(COLOR_MENUTEXT)));
    // An item that is not selected keeps the menu colour out to its right edge.
    EXPECT_EQ(item.At(kItemWidth - 1, kItemHeight / 2), ::GetSysColor(COLOR_MENU));
}

TEST_F(IconMenuTest, SelectionHighlightsFromTheTextColumnWhenThereIsAPicture) {
    DrawnItem item(kItemWidth, kItemHeight);
    ASSERT_TRUE(item.Draw(menu, popup, 4, ODS_SELECTED));
    EXPECT_EQ(item.At(kItemWidth - 1, 1), ::GetSysColor(COLOR_HIGHLIGHT));
    // The highlight starts in the text column, at x = 22 in this test, and reaches the right edge,
    // while (19, 10) beside the picture stays unhighlighted.
    EXPECT_EQ(item.At(22, 1), ::GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_NE(item.At(19, 10), ::GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_TRUE(Contains(item.ColoursIn(kTextArea), ::GetSysColor(COLOR_HIGHLIGHTTEXT)));
}

TEST_F(IconMenuTest, GreyedItemsShowPictureAndTextEmbossed) {
    DrawnItem item(kItemWidth, kItemHeight);
    ASSERT_TRUE(item.Draw(menu, popup, 4, ODS_GRAYED));
    const std::vector<COLORREF> allowed{::GetSysColor(COLOR_MENU), ::GetSysColor(COLOR_3DHILIGHT),
                                        ::GetSysColor(COLOR_3DSHADOW)};
    // Greyed, the picture area holds only the menu, 3D highlight and 3D shadow colours. The text
    // is drawn in grey with a highlight copy, and normal menu text is absent unless it is the same
    // colour as the grey.
    const auto picture = item.ColoursIn(RECT{2, 2, 19, 18});
    for (const COLORREF colour : picture) {
        EXPECT_TRUE(Contains(allowed, colour)) << std::hex << colour;
    }
    EXPECT_TRUE(Contains(picture, ::GetSysColor(COLOR_3DSHADOW)));
    const auto text = item.ColoursIn(kTextArea);
    EXPECT_TRUE(Contains(text, ::GetSysColor(COLOR_GRAYTEXT)));
    EXPECT_TRUE(Contains(text, ::GetSysColor(COLOR_3DHILIGHT)));
    EXPECT_FALSE(Contains(text, ::GetSysColor(COLOR_MENUTEXT)) &&
                 ::GetSysColor(COLOR_MENUTEXT) != ::GetSysColor(COLOR_GRAYTEXT));
}

// On a denser screen the 16 x 15 pictures are not drawn small: every pixel becomes a 2 x 2 square,
// and the column, the tick, the text and the item's size grow with them.
TEST_F(IconMenuTest, AtTwiceTheDpiEveryPictureElementIsASquareOfFourPixels) {
    DrawnItem small(kItemWidth, kItemHeight);
    ASSERT_TRUE(small.Draw(menu, popup, 4, 0));
    menu.SetDpi(192);
    DrawnItem large(2 * kItemWidth, 38);
    ASSERT_TRUE(large.Draw(menu, popup, 4, 0));
    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < 16; ++x) {
            const COLORREF original = small.At(2 + x, 2 + y);
            for (const auto& [dx, dy] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}}) {
                // At scale 2 the small pixel (2 + x, 2 + y) becomes the square from (4 + 2x, 4 +
                // 2y): for x = 3, y = 5, small (5, 7) maps to large (10..11, 14..15).
                EXPECT_EQ(large.At(4 + 2 * x + dx, 4 + 2 * y + dy), original) << x << "," << y;
            }
        }
    }
    EXPECT_TRUE(Contains(large.ColoursIn(RECT{50, 0, 2 * kItemWidth, 38}), ::GetSysColor(COLOR_MENUTEXT)));

    // At 192 DPI the item is measured at least 32 pixels wider, the picture column's growth, and
    // 38 tall, twice the 19 at 96, unless SM_CYMENU for that DPI is taller.
    const MEASUREITEMSTRUCT doubled = Measured(0);
    menu.SetDpi(96);
    const MEASUREITEMSTRUCT single = Measured(0);
    // The picture column grows by 32 pixels and the text by its own growth in the larger font.
    EXPECT_GT(doubled.itemWidth, single.itemWidth + 32u);
    EXPECT_EQ(doubled.itemHeight, static_cast<UINT>(std::max(winui::SystemMetricForDpi(SM_CYMENU, 192), 38)));

    const HMENU level = ::GetSubMenu(popup, 7);
    menu.SetDpi(192);
    DrawnItem tick(2 * kItemWidth, 38);
    // At 192 DPI the tick starts from (8, 8) with doubled offsets, so the 96 DPI arm point (6, 0)
    // becomes (20, 8).
    ASSERT_TRUE(tick.Draw(menu, level, 0, ODS_CHECKED));
    EXPECT_EQ(tick.At(8 + 2 * 2 + 1, 8 + 2 * 6 + 1), ::GetSysColor(COLOR_MENUTEXT));
    EXPECT_EQ(tick.At(8 + 2 * 6, 8 + 2 * 0), ::GetSysColor(COLOR_MENUTEXT));
    // Pictures are scaled by whole steps: 96 and 120 DPI keep scale 1, while 144 and 192 double
    // it.
    EXPECT_EQ(winui::PictureScaleForDpi(96), 1);
    EXPECT_EQ(winui::PictureScaleForDpi(120), 1);
    EXPECT_EQ(winui::PictureScaleForDpi(144), 2);
    EXPECT_EQ(winui::PictureScaleForDpi(192), 2);
}

TEST_F(IconMenuTest, ACheckedItemWithoutPictureShowsATick) {
    const HMENU level = ::GetSubMenu(popup, 7);
    DrawnItem item(kItemWidth, kItemHeight);
    ASSERT_TRUE(item.Draw(menu, level, 0, ODS_CHECKED));
    // The tick's lowest point and its two arms, drawn from (4, 4) in the menu text colour.
    EXPECT_EQ(item.At(4 + 2, 4 + 6), ::GetSysColor(COLOR_MENUTEXT));
    EXPECT_EQ(item.At(4 + 0, 4 + 2), ::GetSysColor(COLOR_MENUTEXT));
    EXPECT_EQ(item.At(4 + 6, 4 + 0), ::GetSysColor(COLOR_MENUTEXT));
    // The corner of the tick's box is filled with COLOR_3DLIGHT. Unchecked, the whole picture area
    // is plain menu colour.
    EXPECT_EQ(item.At(4 + 0, 4 + 0), ::GetSysColor(COLOR_3DLIGHT));
    DrawnItem unchecked(kItemWidth, kItemHeight);
    ASSERT_TRUE(unchecked.Draw(menu, level, 0, 0));
    EXPECT_EQ(unchecked.ColoursIn(kPictureArea), std::vector<COLORREF>{::GetSysColor(COLOR_MENU)});
}

TEST_F(IconMenuTest, TextAfterATabIsRightAlignedBeforeTheMargin) {
    // Both items go in before Exit, which was at position 5, so the tabbed item lands at 5 and the
    // plain one at 6.
    ASSERT_TRUE(menu.InsertItem(ID_APP_EXIT, MF_STRING, 40001, L"&Print\tCtrl+P", -1));
    ASSERT_TRUE(menu.InsertItem(ID_APP_EXIT, MF_STRING, 40002, L"&Print", -1));
    // The 12 pixels just left of the 16-pixel right margin: a shortcut after a tab is drawn there,
    // and the margin itself stays empty.
    const RECT shortcutColumn{kItemWidth - 16 - 12, 0, kItemWidth - 16, kItemHeight};
    const RECT margin{kItemWidth - 16, 0, kItemWidth, kItemHeight};
    DrawnItem withTab(kItemWidth, kItemHeight);
    ASSERT_TRUE(withTab.Draw(menu, popup, 5, 0));
    EXPECT_TRUE(Contains(withTab.ColoursIn(shortcutColumn), ::GetSysColor(COLOR_MENUTEXT)));
    EXPECT_EQ(withTab.ColoursIn(margin), std::vector<COLORREF>{::GetSysColor(COLOR_MENU)});
    DrawnItem without(kItemWidth, kItemHeight);
    ASSERT_TRUE(without.Draw(menu, popup, 6, 0));
    EXPECT_EQ(without.ColoursIn(shortcutColumn), std::vector<COLORREF>{::GetSysColor(COLOR_MENU)});
}

TEST_F(IconMenuTest, ItemsMeasureTheirTextPlusThePictureColumn) {
    const MEASUREITEMSTRUCT settings = Measured(0);
    // At least twice the 16-pixel picture width plus 1 and 20, that is more than 53, and as tall
    // as the larger of SM_CYMENU and 19.
    EXPECT_GT(settings.itemWidth, 2u * 16u + 1u + 20u);
    EXPECT_EQ(settings.itemHeight, static_cast<UINT>(std::max(::GetSystemMetrics(SM_CYMENU), 19)));

    // Position 6 is a separator: zero width and half a menu row high.
    const MEASUREITEMSTRUCT separator = Measured(6);
    EXPECT_EQ(separator.itemWidth, 0u);
    EXPECT_EQ(separator.itemHeight, static_cast<UINT>(::GetSystemMetrics(SM_CYMENU) / 2));

    // Data that points at no record of the menu, and a button's item even with a real item's data,
    // are both refused.
    MEASUREITEMSTRUCT stranger{ODT_MENU, 0, 1, 0, 0, 0x7FFFFFFF};
    EXPECT_FALSE(menu.MeasureItem(stranger));
    MEASUREITEMSTRUCT button{ODT_BUTTON, 1, 0, 0, 0, DataOf(5)};
    EXPECT_FALSE(menu.MeasureItem(button));
}

}  // namespace
}  // namespace zs
