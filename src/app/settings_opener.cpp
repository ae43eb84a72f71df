#include "app/settings_opener.h"

#include "app/help.h"
#include "dialogs/add_city_win.h"
#include "dialogs/place_finder.h"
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
    SheetResult result = SheetResult::Cancelled;
    const CLocations before = locations_;
    {
        const winui::ScopedFlag open(open_);
        result = RunSheet();
    }
    switch (result) {
        case SheetResult::Accepted:
            ApplyAccepted(locations_.Locations != before.Locations || locations_.DataFileId != before.DataFileId);
            break;
        case SheetResult::Exit:
            ::PostMessageW(window, WM_CLOSE, 0, 0);
            break;
        case SheetResult::Cancelled:
            break;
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
        place = FindPlace(host_.Window(), paths_.dataDirectory, zones_.Zones);
    }
    if (!place) {
        return;
    }
    dialogs::AddOrTick(locations_.Locations, *place);
    ApplyAccepted(true);
}

SheetResult CSettingsOpener::RunSheet() {
    ProgramHelp help(paths_.helpFile);
    CConfigurePropertySheet sheet(settings_, locations_, zones_, paths_.dataDirectory, help);
    if (moment_ != nullptr) {
        sheet.ShowZonesAt(moment_->At(CurrentUtc()));
    }
    sheet_ = &sheet;
    const INT_PTR result = sheet.Run(host_.Window());
    sheet_ = nullptr;
    if (result == IDOK) {
        return SheetResult::Accepted;
    }
    return result == CConfigurePropertySheet::kExitResult ? SheetResult::Exit : SheetResult::Cancelled;
}

void CSettingsOpener::ApplyAccepted(bool locationsChanged) {
    // What the user confirmed is on disk at once: a crash or a power cut later loses nothing.
    host_.SaveUserData(locationsChanged);
    host_.UpdateDisplay(true);
    windowLevel_.Apply(settings_);
}

}  // namespace zs
