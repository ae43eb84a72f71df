// The Locations page: a working copy of the location list, whether markers and names are shown,
// and the label font. Nothing here reaches the main window before the sheet ends with OK. The
// rules live in dialogs::LocationEditor; the page moves texts, selections and marks between it
// and the controls.
#pragma once

#include <windows.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "clock/displayed_moment.h"
#include "dialogs/location_editor.h"
#include "dialogs/sheet_values.h"
#include "settings/settings_record.h"
#include "timezones/collections.h"
#include "winui/check_list_box.h"
#include "winui/property_sheet.h"

namespace zs {

class CLocationPage final : public winui::PropertyPage {
public:
    // dataDirectory: where Revert finds the installed Location.dat; shownMoment: the moment whose
    // local times Find... lists.
    CLocationPage(const CTimeZones& zones, std::filesystem::path dataDirectory, MomentSource shownMoment);

    dialogs::LocationValues values;

protected:
    BOOL OnInitDialog() override;
    void LoadControls() override;
    bool SaveControls() override;
    bool OnCommand(WORD id, WORD notification, HWND control) override;
    INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // Filling the controls from the editor.
    void Rebuild();
    void FillFilter();
    void FillList();
    void FillZones();
    void ShowFields(const dialogs::ShownFields& fields);
    void ClearFields() { ShowFields({}); }
    void SelectRecord(std::int64_t record);

    // Reading the controls.
    std::string FilterText() const;
    std::vector<std::int64_t> SelectedRecords() const;
    std::vector<dialogs::ItemCheck> ItemChecks() const;
    dialogs::LocationFields Fields() const;
    std::optional<std::int32_t> SelectedZone() const;

    // The page's actions.
    void TakeOverChecks();
    void OnFilterChanged();
    void OnListSelectionChanged();
    void OnZoneChanged();
    void OnFieldEdited(int id);
    void SelectZone(std::optional<std::int32_t> zone);
    void UpdateButtons();
    void Add();
    void Modify();
    void AfterEdit(const dialogs::EditOutcome& outcome);
    void SetShown(bool shown);
    void Delete();
    void Revert();
    void PickLabelFont();
    // Find...: a place found by name fills the fields.
    void FindIntoFields();
    void ShowError(std::string_view text) const;

    const CTimeZones& zones_;
    const std::filesystem::path dataDirectory_;
    MomentSource shownMoment_;
    std::optional<dialogs::LocationEditor> editor_;  // from the page's creation on
    winui::CheckListBox list_;
    bool showingFields_ = false;  // the page itself is filling the fields: no proposal
};

}  // namespace zs
