// The Locations page in a sheet of its own, driven from inside the sheet's modal loop the way the
// controls drive it: messages to the controls and the notifications they send.
#include "dialogs/location_page_win.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "resource.h"
#include "winui/check_list_box.h"
#include "winui/controls.h"
#include "location_records.h"

namespace zs {
namespace {

// Private message that OnInitDialog posts to the sheet. The script then runs from the sheet's
// modal loop after the dialog and its first page exist, not from inside WM_INITDIALOG.
constexpr UINT kRunScript = WM_APP + 7;

using test::Place;

// The order of the zones fixes their indices: 0 is W. Europe (bias -60), 1 is GMT and 2 is Cen.
// Australia (bias -570). The tests expect TimeZoneIndex 0 for W. Europe and show Adelaide with
// index 2's name.
CTimeZones Zones() {
    CTimeZones zones;
    for (const auto& [name, bias] : {std::pair{"W. Europe Standard Time", -60}, std::pair{"GMT Standard Time", 0},
                                     std::pair{"Cen. Australia Standard Time", -570}}) {
        TimeZoneRecord zone;
        SetText(zone.Name, name);
        zone.Bias = bias;
        zones.Zones.push_back(zone);
    }
    return zones;
}

// Runs a script once against the sheet's first page, then presses OK, so DoModal returns without a
// user at the keyboard.
class ScriptedSheet final : public winui::PropertySheet {
public:
    explicit ScriptedSheet(std::function<void(HWND page)> script)
        : PropertySheet(L"Test sheet", PSH_NOAPPLYNOW), script_(std::move(script)) {}

protected:
    void OnInitDialog() override { ::PostMessageW(Handle(), kRunScript, 0, 0); }
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == kRunScript) {
            // The OK press goes through the sheet's normal OK path, so the page commits its values
            // before Run reads them; Run checks that DoModal then returns IDOK.
            script_(Page(0).Handle());
            ::SendMessageW(Handle(), PSM_PRESSBUTTON, PSBTN_OK, 0);
            return 0;
        }
        return PropertySheet::HandleMessage(message, wParam, lParam);
    }

private:
    std::function<void(HWND)> script_;
};

// What a user does to the page, as messages.
struct PageDriver {
    HWND page;

    HWND Item(int id) const { return ::GetDlgItem(page, id); }
    // Sends the WM_COMMAND a control would send its parent, with its id, notification code and
    // handle. It changes nothing in the control itself.
    void Notify(int id, WORD code) const {
        ::SendMessageW(page, WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(Item(id)));
    }
    void Click(int id) const { Notify(id, BN_CLICKED); }
    // CB_SELECTSTRING with -1 searches from the top and selects the first item whose text begins
    // with the given text, ignoring case. It sends no notification, so CBN_SELCHANGE follows by
    // hand for the page to react.
    void ChooseFilter(const wchar_t* text) const {
        ::SendMessageW(Item(IDC_LOCATIONS_FILTER), CB_SELECTSTRING, static_cast<WPARAM>(-1),
                       reinterpret_cast<LPARAM>(text));
        Notify(IDC_LOCATIONS_FILTER, CBN_SELCHANGE);
    }
    void ChooseZone(const wchar_t* text) const {
        ::SendMessageW(Item(IDC_LOCATIONS_ZONE), CB_SELECTSTRING, static_cast<WPARAM>(-1),
                       reinterpret_cast<LPARAM>(text));
        Notify(IDC_LOCATIONS_ZONE, CBN_SELCHANGE);
    }
    std::vector<std::wstring> Items() const {
        std::vector<std::wstring> texts;
        const HWND list = Item(IDC_LOCATIONS_LIST);
        for (int i = 0; i < winui::ListCount(list); ++i) {
            texts.push_back(winui::ListItemText(list, i));
        }
        return texts;
    }
    // LB_FINDSTRINGEXACT ignores case and returns LB_ERR (-1) when no item matches, which is why
    // the Add test checks for a position of at least 0.
    int Position(const wchar_t* text) const {
        return static_cast<int>(::SendMessageW(Item(IDC_LOCATIONS_LIST), LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                               reinterpret_cast<LPARAM>(text)));
    }
    // The tick is read from the item's data through CheckItemChecked, not from the list's
    // selection, so ticks and selection are independent.
    bool Ticked(const wchar_t* text) const {
        const auto data = ::SendMessageW(Item(IDC_LOCATIONS_LIST), LB_GETITEMDATA, static_cast<WPARAM>(Position(text)), 0);
        return winui::CheckItemChecked(data);
    }
    // Selects exactly these items, as clicks with Ctrl would.
    void Select(std::initializer_list<const wchar_t*> texts) const {
        // LB_SETSEL with FALSE and index -1 first clears every selection; then each text is
        // selected and one LBN_SELCHANGE reports the whole change.
        const HWND list = Item(IDC_LOCATIONS_LIST);
        ::SendMessageW(list, LB_SETSEL, FALSE, -1);
        for (const wchar_t* text : texts) {
            ::SendMessageW(list, LB_SETSEL, TRUE, Position(text));
        }
        Notify(IDC_LOCATIONS_LIST, LBN_SELCHANGE);
    }
    // Sends real button-down and button-up messages to the list itself at a point near the item's
    // left edge; the filter test shows that a click there toggles the tick.
    void ClickBox(const wchar_t* text) const {
        const HWND list = Item(IDC_LOCATIONS_LIST);
        RECT item{};
        ::SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(Position(text)), reinterpret_cast<LPARAM>(&item));
        // For an item rect with left 0, top 20 and bottom 36, the click lands at (6, 28).
        const LPARAM at = MAKELPARAM(item.left + 6, (item.top + item.bottom) / 2);
        ::SendMessageW(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
        ::SendMessageW(list, WM_LBUTTONUP, 0, at);
    }
    std::wstring Text(int id) const { return winui::Text(Item(id)); }
    void Type(int id, const wchar_t* text) const { ::SetWindowTextW(Item(id), text); }
    bool Enabled(int id) const { return ::IsWindowEnabled(Item(id)) != FALSE; }
};

class LocationPageTest : public ::testing::Test {
protected:
    // Runs the script on a page over records, presses OK and returns the page's list.
    std::vector<LocationRecord> Run(std::vector<LocationRecord> records, const std::function<void(PageDriver)>& script) {
        // The clock lambda always returns the same moment, so anything the page derives from the
        // current time is the same on every run.
        CLocationPage page(zones_, {}, [] { return UtcSeconds{1'781'600'000}; });
        page.values.locations = std::move(records);
        // The lambda captures script by reference, which holds because the sheet and page are
        // locals that end with Run.
        ScriptedSheet sheet([&](HWND handle) { script(PageDriver{handle}); });
        sheet.AddPage(page);
        EXPECT_EQ(sheet.DoModal(nullptr), IDOK);
        // The page's list as OK left it, in the order the page keeps.
        return page.values.locations;
    }

    CTimeZones zones_ = Zones();
};

// Under <All> each item reads " City, Country" with a leading space, sorted. Under a country
// filter items show only the city.
TEST_F(LocationPageTest, FilterListsCountriesOnceAndTheirRecordsExactly) {
    Run({Place("Niamey", "Niger", true), Place("Lagos", "Nigeria", false), Place("Paris", "France", true),
         Place("Lyon", "france", false)},
        [](PageDriver page) {
            const HWND filter = page.Item(IDC_LOCATIONS_FILTER);
            EXPECT_EQ(winui::ComboItemText(filter, 0), L"<All>");
            // "France" and "france" share one filter entry, so four entries in all rather than
            // five.
            EXPECT_EQ(::SendMessageW(filter, CB_GETCOUNT, 0, 0), 4);  // <All>, France, Niger, Nigeria
            EXPECT_EQ(page.Text(IDC_LOCATIONS_FILTER), L"<All>");
            EXPECT_EQ(page.Items(), (std::vector<std::wstring>{L" Lagos, Nigeria", L" Lyon, france",
                                                               L" Niamey, Niger", L" Paris, France"}));
            EXPECT_TRUE(page.Ticked(L" Paris, France"));
            EXPECT_FALSE(page.Ticked(L" Lagos, Nigeria"));
            page.ChooseFilter(L"France");
            // Lyon's country is "france", so it stays out of the France filter even though that
            // entry covers it.
            EXPECT_EQ(page.Items(), std::vector<std::wstring>{L"Paris"});
        });
}

// A tick made in a filtered view must be kept per record across filter changes and written to that
// record's Flags on OK.
TEST_F(LocationPageTest, ATickSurvivesTheFilterAndReachesTheListOnOk) {
    const std::vector<LocationRecord> result =
        Run({Place("Paris", "France", false), Place("Berlin", "Germany", false)}, [](PageDriver page) {
            page.ChooseFilter(L"France");
            page.ClickBox(L"Paris");
            EXPECT_TRUE(page.Ticked(L"Paris"));
            page.ChooseFilter(L"Germany");
            page.ChooseFilter(L"France");
            EXPECT_TRUE(page.Ticked(L"Paris"));
        });
    // Results keep the input order: Paris ticked, Berlin untouched.
    EXPECT_EQ(result[0].Flags, kLocationShown);
    EXPECT_EQ(result[1].Flags, 0U);
}

TEST_F(LocationPageTest, SelectionShowsOneRecordAndClearsForSeveral) {
    // The last argument of Place matches the zone index here: the zone shown for Adelaide is the
    // third of Zones().
    LocationRecord adelaide = Place("Adelaide", "Australia", true, 2);
    adelaide.Latitude = -34.93;
    adelaide.Longitude = 138.58;
    Run({adelaide, Place("Oslo", "Norway", false, 0)}, [](PageDriver page) {
        page.Select({L" Adelaide, Australia"});
        EXPECT_EQ(page.Text(IDC_LOCATIONS_CITY), L"Adelaide");
        EXPECT_EQ(page.Text(IDC_LOCATIONS_COUNTRY), L"Australia");
        // Coordinates are shown with three decimals, so -34.93 reads "-34.930".
        EXPECT_EQ(page.Text(IDC_LOCATIONS_LATITUDE), L"-34.930");
        EXPECT_EQ(page.Text(IDC_LOCATIONS_LONGITUDE), L"138.580");
        EXPECT_EQ(page.Text(IDC_LOCATIONS_ZONE), L"Cen. Australia Standard Time");
        // The label shows the negated bias: 570 minutes is 9.5 hours, written "+9:30".
        EXPECT_EQ(page.Text(IDC_LOCATIONS_ZONE_LABEL), L"Time Zone (UTC +9:30)");
        EXPECT_TRUE(page.Enabled(IDC_LOCATIONS_ADD));

        // With two records selected the fields clear and Add, Modify and Clear are all disabled.
        page.Select({L" Adelaide, Australia", L" Oslo, Norway"});
        EXPECT_EQ(page.Text(IDC_LOCATIONS_CITY), L"");
        EXPECT_EQ(page.Text(IDC_LOCATIONS_ZONE_LABEL), L"Time Zone");
        for (const int id : {IDC_LOCATIONS_ADD, IDC_LOCATIONS_MODIFY, IDC_LOCATIONS_CLEAR}) {
            EXPECT_FALSE(page.Enabled(id));
        }
        page.Select({L" Oslo, Norway"});
        EXPECT_TRUE(page.Enabled(IDC_LOCATIONS_MODIFY));
        // Clear empties the fields, after which Add and Clear have nothing to act on and are
        // disabled.
        page.Click(IDC_LOCATIONS_CLEAR);
        EXPECT_EQ(page.Text(IDC_LOCATIONS_CITY), L"");
        EXPECT_FALSE(page.Enabled(IDC_LOCATIONS_ADD));
        EXPECT_FALSE(page.Enabled(IDC_LOCATIONS_CLEAR));
    });
}

// The typed city is cut to 30 characters and its non-ASCII letter becomes plain "l". The list, the
// fields and the stored record all hold that same text.
TEST_F(LocationPageTest, AddStoresTheTypedPlaceByTheOneRuleAndSelectsIt) {
    const std::vector<LocationRecord> result = Run({Place("Oslo", "Norway", false, 0)}, [](PageDriver page) {
        page.Select({L" Oslo, Norway"});
        page.Type(IDC_LOCATIONS_CITY, L"Wroc\u0142aw and a name much longer than that");
        page.Type(IDC_LOCATIONS_COUNTRY, L"Poland");
        page.Type(IDC_LOCATIONS_LATITUDE, L"51.11");
        // Trailing letters after the number are dropped: "17.03abc" is stored as 17.03 and shown
        // as "17.030".
        page.Type(IDC_LOCATIONS_LONGITUDE, L"17.03abc");
        page.ChooseZone(L"W. Europe Standard Time");
        // A bias of -60 minutes gives "+1:00".
        EXPECT_EQ(page.Text(IDC_LOCATIONS_ZONE_LABEL), L"Time Zone (UTC +1:00)");
        page.Click(IDC_LOCATIONS_ADD);
        // What is stored is what the list shows.
        const wchar_t* const shown = L" Wroclaw and a name much longer, Poland";
        EXPECT_GE(page.Position(shown), 0);
        EXPECT_TRUE(page.Ticked(shown));
        EXPECT_EQ(winui::ListSelection(page.Item(IDC_LOCATIONS_LIST)), page.Position(shown));
        EXPECT_EQ(page.Text(IDC_LOCATIONS_CITY), L"Wroclaw and a name much longer");
        EXPECT_EQ(page.Text(IDC_LOCATIONS_LONGITUDE), L"17.030");
    });
    // Add appends the new record after the existing one, so it is result[1].
    ASSERT_EQ(result.size(), 2U);
    EXPECT_EQ(TextOf(result[1].Name), "Wroclaw and a name much longer");
    EXPECT_EQ(TextOf(result[1].Country), "Poland");
    EXPECT_EQ(result[1].TimeZoneIndex, 0);
    EXPECT_DOUBLE_EQ(result[1].Longitude, 17.03);
}

TEST_F(LocationPageTest, TheDeleteKeyRemovesTheSelectedItemsAndTheRestKeepTheirRecords) {
    const std::vector<LocationRecord> result =
        Run({Place("A", "X", false), Place("B", "X", true), Place("C", "X", false), Place("D", "X", false)},
            [](PageDriver page) {
                // D is ticked only in the list here; its record's Flags change only on OK.
                page.ClickBox(L" D, X");  // ticked in the list only
                page.Select({L" A, X", L" C, X"});
                ::SendMessageW(page.Item(IDC_LOCATIONS_LIST), WM_KEYDOWN, VK_DELETE, 0);
                EXPECT_EQ(page.Items(), (std::vector<std::wstring>{L" B, X", L" D, X"}));
                page.Select({L" D, X"});
                // After A and C are removed, D moves from list index 3 to 1. Its fields must come
                // from its own record, not from whichever record sat at index 1 before (B).
                EXPECT_EQ(page.Text(IDC_LOCATIONS_CITY), L"D");  // D's record, not another
                page.Select({L" B, X"});
                // Hide clears the tick of the selected item, so B ends with Flags 0 while D keeps
                // the tick it got from the click.
                page.Click(IDC_LOCATIONS_HIDE);
                EXPECT_FALSE(page.Ticked(L" B, X"));
            });
    ASSERT_EQ(result.size(), 2U);
    EXPECT_EQ(TextOf(result[0].Name), "B");
    EXPECT_EQ(result[0].Flags, 0U);
    EXPECT_EQ(TextOf(result[1].Name), "D");
    EXPECT_EQ(result[1].Flags, kLocationShown);
}

}  // namespace
}  // namespace zs
