/*
 * Drives the configuration property sheet from start to finish. Run opens the sheet with the
 * fixture's settings, locations, zones, program folder and recording help, and with a link that
 * supplies the shown moment and stores time-display choices. test::SheetSteps hands a step
 * function the sheet's window, and each step list ends by pressing a button that closes the sheet.
 * The sheet's outcome is then replayed through a fresh ProgramModel, so the assertions see what
 * the program would keep. A second group measures the toolbar and picker picture before and after
 * DPI changes.
 */
#include "dialogs/configure_sheet_win.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "dialogs/time_preview.h"
#include "model/program_model.h"
#include "resources/resource.h"
#include "settings/ini_file.h"
#include "timezones/computer_zone.h"
#include "sheet_steps.h"
#include "temp_folder.h"
#include "winui/controls.h"
#include "winui/pictures.h"
#include "winui/text.h"

namespace zs {
namespace {

class RecordingHelp final : public SheetHelp {
public:
    // Topic numbers, in the order the pages asked for them.
    std::vector<unsigned> topics;
    // How many times the contents were asked for.
    int contents = 0;
    void ShowContents(HWND) override { ++contents; }
    void ShowTopic(HWND, unsigned topic) override { topics.push_back(topic); }
};

HWND PageItem(HWND sheet, int id) {
    // Controls live on the current page's dialog, not on the sheet itself, so lookups go through
    // the page window.
    const auto page = reinterpret_cast<HWND>(::SendMessageW(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
    return ::GetDlgItem(page, id);
}

class ConfigureSheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Registers the common control classes the pages use, before any sheet is created.
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_BAR_CLASSES | ICC_TAB_CLASSES | ICC_UPDOWN_CLASS};
        ::InitCommonControlsEx(&controls);
        settings_ = SettingsRecord::Defaults();
    }
    INT_PTR Run(std::function<void(HWND)> steps) {
        const test::SheetSteps running(std::move(steps));
        // The first function reads shownMoment_ each time it is called, so setting the member
        // before Run changes what the sheet sees; the second writes the chosen time-display
        // options straight into settings_.
        const TimeDisplayLink link{[this] { return shownMoment_; },
                                   [this](const dialogs::TimeDisplayChoices& choices) { choices.StoreInto(settings_); }};
        CConfigurePropertySheet sheet(settings_, locations_, zones_, folder_, help_, link);
        const INT_PTR result = sheet.Run(nullptr);
        // The outcome is derived from the dialog result, so OK, Cancel and Exit each lead to their
        // own takeover.
        TakeOver(sheet.Outcome(result));
        return result;
    }
    // What the program's state takes over when the sheet closes.
    void TakeOver(const dialogs::SheetOutcome& outcome) {
        // Settings and data are loaded first, so closing the sheet applies its outcome to a
        // complete model.
        ProgramModel model;
        model.Apply(edits::LoadSettings{settings_});
        model.Apply(edits::LoadData{zones_, locations_, true});
        model.Apply(edits::CloseSheet{outcome});
        settings_ = model.Settings();
        locations_ = model.Locations();
    }
    test::TempFolder programFolder_{"zs_configure_sheet_"};
    // Declared after programFolder_, so the reference is bound to a folder that already exists;
    // member order matters here.
    const std::filesystem::path& folder_ = programFolder_.Path();
    SettingsRecord settings_;
    CLocations locations_;
    CTimeZones zones_;
    RecordingHelp help_;
    UtcSeconds shownMoment_ = *ParseIsoUtc("2026-06-16T08:53:20Z");
};

TEST_F(ConfigureSheetTest, F1AsksForTheActivePagesTopicAndTheSheetRemembersThePage) {
    const INT_PTR result = Run([](HWND sheet) {
        // Each of the four pages in turn is made current and asked for help, so one topic is
        // recorded per page, in page order.
        for (int page = 0; page < 4; ++page) {
            ::SendMessageW(sheet, PSM_SETCURSEL, static_cast<WPARAM>(page), 0);
            HELPINFO info{sizeof info, HELPINFO_WINDOW, 0, nullptr, 0, {}};
            ::SendMessageW(sheet, WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
        }
        ::SendMessageW(sheet, WM_SYSCOMMAND, 32, 0);
        ::SendMessageW(sheet, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(help_.topics, (std::vector<unsigned>{0x20085, 0x20086, 0x2008B, 0x20094}));
    EXPECT_EQ(help_.contents, 1);
    EXPECT_EQ(settings_.ActivePage, 3) << "the page to reopen on is kept with the settings";
    EXPECT_TRUE(std::filesystem::is_empty(folder_)) << "the sheet wrote a file itself";
}

TEST_F(ConfigureSheetTest, OkCopiesThePagesBackAndCancelDoesNot) {
    const SettingsRecord before = settings_;
    // Sets day shading to 30 percent and picks the Mercator projection on the current page.
    auto edit = [](HWND sheet) {
        ::SetWindowTextW(PageItem(sheet, IDC_VIEW_SHADE_EDIT), L"30");
        ::SendMessageW(PageItem(sheet, IDC_VIEW_MERCATOR), BM_CLICK, 0, 0);
    };
    EXPECT_EQ(Run([&](HWND sheet) {
                  edit(sheet);
                  ::SendMessageW(sheet, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
              }),
              IDCANCEL);
    // Cancel leaves both values as they were.
    EXPECT_EQ(settings_.DayShadePercentage, before.DayShadePercentage);
    EXPECT_EQ(settings_.Projection, before.Projection);

    // The Exit click is posted, so the sheet handles it from its own message loop; it ends with
    // the exit result, and the shade edit is not kept.
    EXPECT_EQ(Run([&](HWND sheet) {
                  edit(sheet);
                  ::PostMessageW(::GetDlgItem(sheet, ID_SHEET_EXIT), BM_CLICK, 0, 0);
              }),
              CConfigurePropertySheet::kExitResult);
    EXPECT_EQ(settings_.DayShadePercentage, before.DayShadePercentage);

    EXPECT_EQ(Run([&](HWND sheet) {
                  edit(sheet);
                  ::SendMessageW(sheet, PSM_PRESSBUTTON, PSBTN_OK, 0);
              }),
              IDOK);
    EXPECT_EQ(settings_.DayShadePercentage, 30.0);
    EXPECT_EQ(settings_.NightShadePercentage, 70.0);
    EXPECT_EQ(settings_.Projection, Projection::Mercator);
    EXPECT_EQ(settings_.InfoWindowDisplayOptions, 15);  // 255 loses the bits without a box
}

// The preview tells the sample's time at the moment the program shows, not at the present.
TEST_F(ConfigureSheetTest, TheTimeDisplayPreviewTellsTheShownMoment) {
    settings_.InfoWindowDisplayOptions = 15;
    const std::optional<TimeZoneRecord> here = ComputerTimeZone();
    // The clock for the computer's own zone, if one is found, with the daylight correction taken
    // from the settings; `here` outlives the loop, so the pointer inside stays valid.
    const std::optional<ZoneClock> hereClock =
        here ? std::optional<ZoneClock>(ZoneClock{&*here, 0, settings_.CorrectForDST != 0}) : std::nullopt;
    // The two moments are 9 hours 17 minutes apart, so a preview that showed any other moment
    // would fail on at least one of them.
    for (const UtcSeconds moment : {shownMoment_, shownMoment_ + 9 * kHourStep + 17 * 60}) {
        shownMoment_ = moment;
        // Only the first line built by ComposePreviewLines for the same settings and moment is
        // compared.
        const std::string expected = dialogs::ComposePreviewLines(settings_, moment, hereClock).front();
        std::wstring preview;
        Run([&](HWND sheet) {
            ::SendMessageW(sheet, PSM_SETCURSEL, 2, 0);
            preview = winui::Text(PageItem(sheet, IDC_TIME_PREVIEW));
            ::SendMessageW(sheet, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
        });
        // The page shows wide text with CRLF line breaks, and the expected line is in code page
        // 1252, so it is widened before comparing.
        EXPECT_EQ(preview.substr(0, preview.find(L"\r\n")), winui::WideFromCp1252(expected)) << moment;
    }
}

TEST_F(ConfigureSheetTest, TheSheetReopensOnTheStoredPageWhenThereIsSuchAPage) {
    struct Case {
        const char* stored;
        int shown;
    };
    // Stored pages 2 and 3 reopen as they are; 4, -1 and text that is no number fall back to the
    // first of the four pages, indexed 0 to 3.
    for (const Case& c : {Case{"2", 2}, Case{"3", 3}, Case{"4", 0}, Case{"-1", 0}, Case{"x", 0}}) {
        IniFile ini;
        ini.WriteString("General", "ActivePage", c.stored);
        // Loading from the in-memory ini turns the stored string into ActivePage.
        settings_.LoadSettings(ini);
        int shown = -1;
        Run([&](HWND sheet) {
            const auto page = reinterpret_cast<HWND>(::SendMessageW(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
            // PSM_HWNDTOINDEX turns the current page's window into its index.
            shown = static_cast<int>(::SendMessageW(sheet, PSM_HWNDTOINDEX, reinterpret_cast<WPARAM>(page), 0));
            ::SendMessageW(sheet, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
        });
        EXPECT_EQ(shown, c.shown) << c.stored;
    }
}

}  // namespace
}  // namespace zs

namespace zs {
namespace {

// What a denser screen must grow: the toolbar's buttons, the picker's picture, and the room the
// pages make for the bar.
struct SheetPictures {
    SIZE button{};
    SIZE picker{};
    // Distance in screen pixels from the toolbar's bottom to the tab control's top.
    int gapBelowBar = 0;
};

SheetPictures MeasurePictures(HWND sheet) {
    SheetPictures measured;
    const HWND bar = ::GetDlgItem(sheet, IDC_SHEET_TOOLBAR);
    // TB_GETBUTTONSIZE packs the width into the low word and the height into the high word.
    const auto button = static_cast<DWORD>(::SendMessageW(bar, TB_GETBUTTONSIZE, 0, 0));
    measured.button = SIZE{LOWORD(button), HIWORD(button)};
    const auto picture = reinterpret_cast<HBITMAP>(
        ::SendMessageW(PageItem(sheet, IDC_VIEW_PICKER), BM_GETIMAGE, IMAGE_BITMAP, 0));
    measured.picker = winui::BitmapSize(picture);
    RECT barRect{};
    RECT tabRect{};
    ::GetWindowRect(bar, &barRect);
    ::GetWindowRect(reinterpret_cast<HWND>(::SendMessageW(sheet, PSM_GETTABCONTROL, 0, 0)), &tabRect);
    // Both rectangles are in screen coordinates, so the difference is the vertical gap, which is
    // negative if they overlap.
    measured.gapBelowBar = tabRect.top - barRect.bottom;
    return measured;
}

void SendDpiChanged(HWND sheet, int dpi) {
    // The suggested rectangle is the sheet's current one, so only the DPI changes, on both axes
    // alike.
    RECT where{};
    ::GetWindowRect(sheet, &where);
    ::SendMessageW(sheet, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&where));
}

TEST_F(ConfigureSheetTest, TheToolbarAndThePickerPictureFollowTheDpiOfTheSheet) {
    SheetPictures at96;
    SheetPictures at192;
    SheetPictures back;
    Run([&](HWND sheet) {
        at96 = MeasurePictures(sheet);
        SendDpiChanged(sheet, 192);
        at192 = MeasurePictures(sheet);
        SendDpiChanged(sheet, 96);
        back = MeasurePictures(sheet);
        ::SendMessageW(sheet, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
    });
    // The button is wider than its 16-pixel picture, so it includes room around it.
    ASSERT_GT(at96.button.cx, 16);
    EXPECT_EQ(at96.picker.cx, 16);  // the picture as drawn, at 96 DPI
    EXPECT_EQ(at192.button.cx, 2 * at96.button.cx);
    EXPECT_EQ(at192.button.cy, 2 * at96.button.cy);
    EXPECT_EQ(at192.picker.cx, 2 * at96.picker.cx);
    EXPECT_EQ(at192.picker.cy, 2 * at96.picker.cy);
    EXPECT_EQ(at192.gapBelowBar, at96.gapBelowBar);  // the pages moved down as far as the bar grew
    // Going back to 96 DPI restores the first measurements exactly.
    EXPECT_EQ(back.button.cx, at96.button.cx);
    EXPECT_EQ(back.picker.cx, at96.picker.cx);
    EXPECT_EQ(back.gapBelowBar, at96.gapBelowBar);
}

}  // namespace
}  // namespace zs
