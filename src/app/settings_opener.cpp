/*
 * Runs the settings sheet and the Add a City finder modally over the main window, one at a time,
 * and turns what each returns into an edit applied through the host. Both runs hold open_ for
 * their length, so a request that arrives during the modal loop only brings the sheet forward.
 * Open also keeps the running sheet's address in sheet_ for that purpose. The sheet's help is sent
 * to the program's help file, and the Time Display page's choices go through the host as they are
 * made.
 */
#include "app/settings_opener.h"

#include "app/help.h"
#include "dialogs/add_city_win.h"
#include "winui/handles.h"

namespace zs {
namespace {

// The sheet's help goes to the program's help file.
class ProgramHelp final : public SheetHelp {
public:
    explicit ProgramHelp(const std::filesystem::path& helpFile) : helpFile_(helpFile) {}
    void ShowContents(HWND owner) override { ShowHelpContents(owner, helpFile_); }
    void ShowTopic(HWND owner, unsigned topic) override { ShowHelpTopic(owner, helpFile_, topic); }

private:
    // Held by reference: a ProgramHelp lives only inside Open's block.
    const std::filesystem::path& helpFile_;
};

}  // namespace

void CSettingsOpener::Open() {
    const HWND window = host_.Window();
    if (::IsIconic(window)) {
        ::ShowWindow(window, SW_RESTORE);
    }
    if (open_) {
        if (sheet_ != nullptr && sheet_->Handle() != nullptr) {
            ::SetForegroundWindow(sheet_->Handle());
            ::BringWindowToTop(sheet_->Handle());
        }
        return;
    }
    INT_PTR result = IDCANCEL;
    dialogs::SheetOutcome outcome;
    {
        // Set for the block's length, so a reentrant Open or AddCity during the modal run takes
        // the bring-forward path above.
        const winui::ScopedFlag open(open_);
        ProgramHelp help(paths_.helpFile);
        const TimeDisplayLink link{model_.ShownMomentSource(), [this](const dialogs::TimeDisplayChoices& choices) {
                                       host_.Apply(edits::TimeDisplay{choices});
                                   }};
        CConfigurePropertySheet sheet(model_.Settings(), model_.Locations(), model_.Zones(), paths_.dataDirectory,
                                      help, link);
        sheet.ShowZonesAt(model_.ShownMoment());
        // Recorded only while Run blocks and cleared before the sheet leaves scope, so sheet_
        // never names a destroyed sheet.
        sheet_ = &sheet;
        result = sheet.Run(window);
        sheet_ = nullptr;
        // Read inside the block because the sheet is destroyed at its end.
        outcome = sheet.Outcome(result);
    }
    // Applied after the block, with open_ cleared again.
    host_.Apply(edits::CloseSheet{std::move(outcome)});
    // The close is posted, so it runs through the ordinary close path after Open has returned.
    if (result == CConfigurePropertySheet::kExitResult) {
        ::PostMessageW(window, WM_CLOSE, 0, 0);
    }
}

void CSettingsOpener::AddCity() {
    if (open_) {
        Open();
        return;
    }
    std::optional<LocationRecord> place;
    {
        // The finder is modal like the sheet: a second Add a City or the sheet only come forward.
        const winui::ScopedFlag open(open_);
        place = FindPlace(host_.Window(), paths_.dataDirectory, model_.Zones().Zones, model_.ShownMomentSource());
    }
    if (place) {
        host_.Apply(edits::AddOrTickPlace{*place});
    }
}

}  // namespace zs
