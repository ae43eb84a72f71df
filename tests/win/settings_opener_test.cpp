/*
 * Opens the settings sheet through CSettingsOpener, with a SheetSteps object that posts one button
 * press to the sheet. OK must lead to exactly one save and one update through the host, and Cancel
 * to no host call at all. In both cases the temporary program folder must stay empty, so the sheet
 * and the opener write no file of their own.
 */
#include "app/settings_opener.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "main_window_parts.h"
#include "sheet_steps.h"
#include "temp_folder.h"

namespace zs {
namespace {

// The settings file is written by the main window alone, once for every OK; the sheet and the
// opener write nothing themselves.
class SettingsOpenerTest : public test::MainWindowPartsTest {
protected:
    SettingsOpenerTest() {
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_BAR_CLASSES | ICC_TAB_CLASSES | ICC_UPDOWN_CLASS};
        ::InitCommonControlsEx(&controls);
        // The paths point into an empty temporary folder, so a file written there by the sheet or
        // the opener would fail the is_empty checks.
        paths = ProgramPaths::FromProgramFile(folder / "Zonescape.exe");
    }

    void OpenAndPress(int button) {
        const test::SheetSteps steps(
            [button](HWND sheet) { ::PostMessageW(sheet, PSM_PRESSBUTTON, static_cast<WPARAM>(button), 0); });
        opener.Open();
    }

    test::TempFolder programFolder{"zs_settings_opener_"};
    // A reference to programFolder's path. It is declared after programFolder, so that object is
    // already constructed when the reference binds.
    const std::filesystem::path& folder = programFolder.Path();
    ProgramPaths paths;
    CSettingsOpener opener{host, model, paths};
};

TEST_F(SettingsOpenerTest, OkSavesOnceThroughTheMainWindowAndCancelSavesNothing) {
    OpenAndPress(PSBTN_OK);
    // The host records its calls in order: one save, then one update.
    EXPECT_EQ(host.calls, "save update ");
    EXPECT_EQ(settings.ActivePage, 0) << "the page to reopen on goes into the one write";
    EXPECT_TRUE(std::filesystem::is_empty(folder)) << "a file was written besides the main window's save";

    host.calls.clear();
    OpenAndPress(PSBTN_CANCEL);
    EXPECT_EQ(host.calls, "");
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    EXPECT_FALSE(opener.IsOpen());
}

}  // namespace
}  // namespace zs
