/*
 * Fills a sorted country combo from the locations, then lists the locations that the selected
 * country lets through. OK stays disabled until a list item is selected, and on OK the item's
 * stored record index is written to result_.
 */
#include "dialogs/select_location_win.h"

#include "dialogs/location_choice.h"
#include "resources/resource.h"
#include "winui/controls.h"
#include "winui/text.h"

namespace zs {

// Only references are kept, so result and locations must outlive the dialog.
CSelectLocationDialog::CSelectLocationDialog(int& result, const std::vector<LocationRecord>& locations)
    : Dialog(IDD_SELECT_LOCATION), result_(result), locations_(locations) {}

BOOL CSelectLocationDialog::OnInitDialog() {
    const HWND combo = Item(IDC_SELECT_COUNTRY);
    winui::ComboClear(combo);
    for (const std::string& country : dialogs::CountryChoices(locations_)) {
        winui::ComboAdd(combo, winui::WideFromCp1252(country));
    }
    // The combo sorts, and "<All>" sorts before any name.
    winui::ComboSelect(combo, 0);
    RebuildList();
    return TRUE;
}

void CSelectLocationDialog::RebuildList() {
    const HWND list = Item(IDC_SELECT_LIST);
    winui::ListClear(list);
    const HWND combo = Item(IDC_SELECT_COUNTRY);
    const std::string filter = winui::Cp1252FromWide(winui::ComboItemText(combo, winui::ComboSelection(combo)));
    for (const dialogs::LocationChoice& choice : dialogs::LocationChoices(locations_, filter)) {
        // The item data carries the record's index, so the list's own order doesn't affect the
        // result.
        winui::ListAdd(list, winui::WideFromCp1252(choice.text), choice.index);
    }
    // Rebuilding clears the selection, so OK is disabled again until a new pick is made.
    winui::Enable(Item(IDOK), false);
}

bool CSelectLocationDialog::OnCommand(WORD id, WORD notification, HWND control) {
    if (id == IDC_SELECT_LIST && notification == LBN_SELCHANGE) {
        winui::Enable(Item(IDOK), true);
        return true;
    }
    if (id == IDC_SELECT_COUNTRY && notification == CBN_SELCHANGE) {
        RebuildList();
        return true;
    }
    if (id == IDOK) {
        // Without a selection the result is -1.
        const HWND list = Item(IDC_SELECT_LIST);
        const std::optional<LPARAM> data = winui::ListItemData(list, winui::ListSelection(list));
        result_ = data ? static_cast<int>(*data) : -1;
    }
    // Every command, OK included, still reaches the base class once result_ is set.
    return Dialog::OnCommand(id, notification, control);
}

}  // namespace zs
