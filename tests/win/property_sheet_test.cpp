/*
 * Drives PropertySheet and PropertyPage through real modal runs, then checks the winui control
 * helpers on a dialog template. RecordingPage appends each callback it receives to a shared log.
 * ScriptedSheet posts itself a private message from OnInitDialog, so a test's script runs inside
 * DoModal's loop once the sheet exists. Each test compares DoModal's result and the log order
 * against what the script did. ControlsTest creates one page template as the child of a hidden
 * popup and tries check boxes, radio buttons, code-page text, sliders, combo boxes and list boxes
 * on it.
 */
#include "winui/property_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "property_sheet_test_ids.h"
#include "winui/controls.h"

namespace zs::winui {
namespace {

// A message in the WM_APP range, so it can't collide with system or property sheet messages. Its
// value only has to match between the poster and the handler.
constexpr UINT kRunScript = WM_APP + 7;
// Differs from IDOK and IDCANCEL, so a result equal to it can only have come from EndWith.
constexpr INT_PTR kExitCode = 1126;

using Log = std::vector<std::string>;

// Records every callback as "name:event". The log is held by reference and must outlive the page,
// which the fixture ensures by declaring it first.
class RecordingPage final : public PropertyPage {
public:
    RecordingPage(int templateId, std::string name, Log& log) : PropertyPage(templateId), name_(std::move(name)), log_(log) {}
    // With refuseToLeave set, SaveControls fails, and the tests expect the sheet to stay on this
    // page. With refuseApply set, OnApply fails, and the sheet is expected to stay open.
    bool refuseToLeave = false;
    bool refuseApply = false;
    std::wstring value = L"start";

protected:
    BOOL OnInitDialog() override {
        // Notes whether the handle is bound when init runs. No expected log contains "without
        // handle".
        log_.push_back(name_ + ":init" + (Handle() != nullptr ? "" : " without handle"));
        return PropertyPage::OnInitDialog();
    }
    void LoadControls() override {
        log_.push_back(name_ + ":load");
        // Fills the edit from value on every load, so returning to the page shows value as it is
        // at that moment.
        SetText(Item(IDC_TEST_EDIT), value);
    }
    bool SaveControls() override {
        // Copies the edit into value before answering, so value is updated even when leaving is
        // refused.
        value = Text(Item(IDC_TEST_EDIT));
        return !refuseToLeave;
    }
    bool OnSetActive() override {
        log_.push_back(name_ + ":setactive");
        return PropertyPage::OnSetActive();
    }
    bool OnKillActive() override {
        log_.push_back(name_ + ":killactive");
        return PropertyPage::OnKillActive();
    }
    bool OnApply() override {
        log_.push_back(name_ + ":apply");
        return !refuseApply;
    }
    void OnReset() override { log_.push_back(name_ + ":reset"); }

private:
    std::string name_;
    Log& log_;
};

// Runs a test's steps from inside the sheet's modal loop, once the sheet is up.
class ScriptedSheet final : public PropertySheet {
public:
    ScriptedSheet(Log& log, std::function<void(ScriptedSheet&)> script)
        : PropertySheet(L"Test sheet", PSH_NOAPPLYNOW), log_(log), script_(std::move(script)) {}
    int initCount = 0;
    // Starts at -2, which no page index takes, so a test can tell whether OnInitDialog ran.
    int activeAtInit = -2;

protected:
    // Posting instead of calling defers the script until the modal loop runs, after the first page
    // is set active. The logs show "sheet:init" coming after first's setactive.
    void OnInitDialog() override {
        ++initCount;
        activeAtInit = ActiveIndex();
        log_.push_back("sheet:init");
        ::PostMessageW(Handle(), kRunScript, 0, 0);
    }
    // Only kRunScript is intercepted; every other message goes to the base handler.
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == kRunScript) {
            script_(*this);
            return 0;
        }
        return PropertySheet::HandleMessage(message, wParam, lParam);
    }

private:
    Log& log_;
    std::function<void(ScriptedSheet&)> script_;
};

// Simulates a click on a sheet button, such as PSBTN_OK or PSBTN_CANCEL, through the property
// sheet message for it.
void Press(const PropertySheet& sheet, int button) { ::SendMessageW(sheet.Handle(), PSM_PRESSBUTTON, static_cast<WPARAM>(button), 0); }

class PropertySheetTest : public ::testing::Test {
protected:
    // The tab and bar control classes are registered once for the whole suite, before any sheet is
    // created.
    static void SetUpTestSuite() {
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_BAR_CLASSES | ICC_TAB_CLASSES};
        ::InitCommonControlsEx(&controls);
    }
    Log log;
    // The pages are fixture fields, so they outlive each sheet and can be added to a second sheet
    // in the same test.
    RecordingPage first{IDD_TEST_FIRST, "first", log};
    RecordingPage second{IDD_TEST_SECOND, "second", log};
};

TEST_F(PropertySheetTest, PagesAreBoundAtCreationAndHearTheSheetInOrder) {
    ScriptedSheet sheet(log, [&](ScriptedSheet& s) {
        EXPECT_EQ(s.ActiveIndex(), 0);
        EXPECT_NE(first.Handle(), nullptr);
        EXPECT_EQ(second.Handle(), nullptr);  // pages are made when first shown
        EXPECT_TRUE(s.SetActivePage(1));
        EXPECT_EQ(s.ActiveIndex(), 1);
        SetText(::GetDlgItem(second.Handle(), IDC_TEST_EDIT), L"typed");
        Press(s, PSBTN_OK);
    });
    sheet.AddPage(first);
    sheet.AddPage(second);
    EXPECT_EQ(sheet.DoModal(nullptr), IDOK);
    // A page is created only when first shown: first's init, load and setactive come before the
    // sheet's init, and second's init waits for SetActivePage(1). OK then leaves the active page
    // (killactive) and applies each created page in order.
    const Log expected{"first:init",        "first:load",  "first:setactive", "sheet:init",
                       "first:killactive", "second:init",  "second:load",     "second:setactive",
                       "second:killactive", "first:apply", "second:apply"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(sheet.initCount, 1);
    EXPECT_EQ(second.value, L"typed");  // read from the page when it was left by OK
    // Both handles are cleared after DoModal, which lets the same objects run again.
    EXPECT_EQ(first.Handle(), nullptr);
    EXPECT_EQ(sheet.Handle(), nullptr);
}

TEST_F(PropertySheetTest, APageThatRefusesToBeLeftKeepsTheSheetOnItUntilCancel) {
    first.refuseToLeave = true;
    ScriptedSheet sheet(log, [&](ScriptedSheet& s) {
        s.SetActivePage(1);
        // The switch is refused because first's SaveControls returns false. The index stays 0, and
        // second is never created.
        EXPECT_EQ(s.ActiveIndex(), 0);
        Press(s, PSBTN_OK);
        EXPECT_NE(s.Handle(), nullptr);
        // OK can't leave first either, so the sheet stays open and no apply runs. Cancel then
        // resets first once.
        EXPECT_EQ(std::count(log.begin(), log.end(), "first:apply"), 0);
        Press(s, PSBTN_CANCEL);
    });
    sheet.AddPage(first);
    sheet.AddPage(second);
    EXPECT_EQ(sheet.DoModal(nullptr), IDCANCEL);
    EXPECT_EQ(std::count(log.begin(), log.end(), "first:reset"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "second:init"), 0);
}

TEST_F(PropertySheetTest, AFailedApplyKeepsTheSheetOpen) {
    second.refuseApply = true;
    ScriptedSheet sheet(log, [&](ScriptedSheet& s) {
        s.SetActivePage(1);
        Press(s, PSBTN_OK);
        // The refused apply of second keeps the sheet open, leaving Cancel as the only way out.
        EXPECT_NE(s.Handle(), nullptr);
        Press(s, PSBTN_CANCEL);
    });
    sheet.AddPage(first);
    sheet.AddPage(second);
    EXPECT_EQ(sheet.DoModal(nullptr), IDCANCEL);
}

TEST_F(PropertySheetTest, EndWithGivesItsCodeWithoutApplying) {
    // EndWith ends the modal loop with the given code, and no page's apply runs.
    ScriptedSheet sheet(log, [](ScriptedSheet& s) { s.EndWith(kExitCode); });
    sheet.AddPage(first);
    sheet.AddPage(second);
    EXPECT_EQ(sheet.DoModal(nullptr), kExitCode);
    EXPECT_EQ(std::count(log.begin(), log.end(), "first:apply"), 0);
    // A later run starts afresh.
    ScriptedSheet again(log, [](ScriptedSheet& s) { Press(s, PSBTN_CANCEL); });
    again.AddPage(first);
    EXPECT_EQ(again.DoModal(nullptr), IDCANCEL);
}

TEST_F(PropertySheetTest, AReturnToAPageFillsItsControlsAgain) {
    ScriptedSheet sheet(log, [&](ScriptedSheet& s) {
        SetText(::GetDlgItem(first.Handle(), IDC_TEST_EDIT), L"edited");
        s.SetActivePage(1);
        // value changes while first is not shown. Its edit still says "edited" until the return
        // reloads it.
        first.value = L"changed elsewhere";
        s.SetActivePage(0);
        EXPECT_EQ(Text(::GetDlgItem(first.Handle(), IDC_TEST_EDIT)), L"changed elsewhere");
        Press(s, PSBTN_CANCEL);
    });
    sheet.AddPage(first);
    sheet.AddPage(second);
    sheet.DoModal(nullptr);
    // Two loads in all: a page reloads its controls on each activation, not just at creation.
    EXPECT_EQ(std::count(log.begin(), log.end(), "first:load"), 2);
}

TEST_F(PropertySheetTest, TheSheetStartsOnTheRequestedPage) {
    ScriptedSheet sheet(log, [](ScriptedSheet& s) { Press(s, PSBTN_CANCEL); });
    sheet.AddPage(first);
    sheet.AddPage(second);
    // The second argument picks the start page. Since only shown pages are created, first never
    // initialises.
    sheet.DoModal(nullptr, 1);
    EXPECT_EQ(sheet.activeAtInit, 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "first:init"), 0);
    ScriptedSheet outside(log, [](ScriptedSheet& s) { Press(s, PSBTN_CANCEL); });
    outside.AddPage(first);
    // Index 5 is beyond the single page, so the sheet starts on page 0.
    outside.DoModal(nullptr, 5);
    EXPECT_EQ(outside.activeAtInit, 0);
}

// A minimal procedure: it returns TRUE for WM_INITDIALOG and FALSE for everything else, leaving
// that to default dialog handling.
INT_PTR CALLBACK PlainProcedure(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG ? TRUE : FALSE; }

class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_BAR_CLASSES};
        ::InitCommonControlsEx(&controls);
        // Page templates are child dialogs: they need a parent.
        parent_ = ::CreateWindowExW(0, L"Static", L"", WS_POPUP, 0, 0, 400, 300, nullptr, nullptr,
                                    ::GetModuleHandleW(nullptr), nullptr);
        // The test page template is created modeless, so the control helpers can be tried without
        // a sheet. Destroying parent_ in TearDown takes this child with it.
        dialog_ = ::CreateDialogParamW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_TEST_FIRST), parent_,
                                       &PlainProcedure, 0);
        ASSERT_NE(dialog_, nullptr);
    }
    void TearDown() override { ::DestroyWindow(parent_); }
    HWND Control(int id) const { return Item(dialog_, id); }
    HWND parent_ = nullptr;
    HWND dialog_ = nullptr;
};

TEST_F(ControlsTest, CheckBoxesAndRadioButtons) {
    EXPECT_FALSE(IsChecked(Control(IDC_TEST_CHECK)));
    SetChecked(Control(IDC_TEST_CHECK), true);
    EXPECT_EQ(CheckState(Control(IDC_TEST_CHECK)), BST_CHECKED);
    // SelectRadio takes the first and last ids of the group and the id to check, and unchecks the
    // others.
    SelectRadio(dialog_, IDC_TEST_RADIO_A, IDC_TEST_RADIO_B, IDC_TEST_RADIO_B);
    EXPECT_FALSE(IsChecked(Control(IDC_TEST_RADIO_A)));
    EXPECT_TRUE(IsChecked(Control(IDC_TEST_RADIO_B)));
    SelectRadio(dialog_, IDC_TEST_RADIO_A, IDC_TEST_RADIO_B, IDC_TEST_RADIO_A);
    EXPECT_TRUE(IsChecked(Control(IDC_TEST_RADIO_A)));
    EXPECT_FALSE(IsChecked(Control(IDC_TEST_RADIO_B)));
}

TEST_F(ControlsTest, TextsCrossTheCodePageBoundaryAndCanBeCut) {
    // Code page 1252 text: the bytes 0xFC and 0xB9 arrive as ü and ¹ in the wide string and
    // convert back unchanged.
    SetText1252(Control(IDC_TEST_EDIT), "Z\xFCrich \xB9");
    EXPECT_EQ(Text(Control(IDC_TEST_EDIT)), L"Z\u00FCrich \u00B9");
    EXPECT_EQ(Text1252(Control(IDC_TEST_EDIT)), "Z\xFCrich \xB9");
    // The limit of 3 keeps only the first three characters, "Z", "ü" and "r".
    EXPECT_EQ(Text1252(Control(IDC_TEST_EDIT), 3), "Z\xFCr");
    SetText(Control(IDC_TEST_EDIT), L"");
    EXPECT_EQ(Text(Control(IDC_TEST_EDIT)), L"");
}

TEST_F(ControlsTest, SlidersKeepTheirPositionInTheirRange) {
    const HWND slider = Control(IDC_TEST_SLIDER);
    SetSliderRange(slider, 0, 100, false);
    SetSliderPosition(slider, 40, true);
    EXPECT_EQ(SliderPosition(slider), 40);
    // A position of 150 is past the range, so it is clamped to the maximum of 100.
    SetSliderPosition(slider, 150, true);
    EXPECT_EQ(SliderPosition(slider), 100);
}

TEST_F(ControlsTest, ComboAndListItemsAreSortedAndKeepTheirData) {
    const HWND combo = Control(IDC_TEST_COMBO);
    // The combo is sorted: "<All>" lands first and "Niger" comes before "Nigeria", its longer
    // form.
    ComboAdd(combo, L"Nigeria");
    ComboAdd(combo, L"<All>");
    ComboAdd(combo, L"Niger");
    ComboSelect(combo, 0);
    EXPECT_EQ(ComboSelection(combo), 0);
    EXPECT_EQ(ComboItemText(combo, 0), L"<All>");
    EXPECT_EQ(ComboItemText(combo, 1), L"Niger");
    ComboClear(combo);
    EXPECT_EQ(ComboSelection(combo), CB_ERR);

    const HWND list = Control(IDC_TEST_LIST);
    ListAdd(list, L"Zinder", 7);
    // The list is sorted too. ListAdd returns where the item landed, so Niamey is at 0 and Zinder
    // moves to 1 along with its data, 7.
    const int niamey = ListAdd(list, L"Niamey", 3);
    EXPECT_EQ(niamey, 0);
    EXPECT_EQ(ListCount(list), 2);
    EXPECT_EQ(ListItemText(list, 1), L"Zinder");
    EXPECT_EQ(ListItemData(list, 1), 7);
    // An index past the end gives no value, not an error code.
    EXPECT_EQ(ListItemData(list, 2), std::nullopt);
    EXPECT_EQ(ListSelection(list), LB_ERR);
    ListClear(list);
    EXPECT_EQ(ListCount(list), 0);
}

}  // namespace
}  // namespace zs::winui
