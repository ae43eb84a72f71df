/*
 * Runs the Locations property page by moving texts, selections and check marks between Win32
 * controls and a LocationEditor that holds the working list. OnInitDialog builds the editor from
 * values.locations and fills the country filter, the check list and the zone combo. Control
 * notifications pass through OnCommand to actions that ask the editor for an outcome and then
 * refill the controls from it. Check marks live only in the list box until TakeOverChecks copies
 * them into the editor, so saving, a filter change, Add and Modify take them over before anything
 * refills the list.
 */
#include "dialogs/location_page_win.h"

#include <commdlg.h>

#include <algorithm>
#include <string>

#include "dialogs/add_city_win.h"
#include "render/text_painter_gdi_win.h"
#include "resources/resource.h"
#include "timezones/data_files.h"
#include "winui/controls.h"
#include "winui/handles.h"
#include "winui/text.h"

namespace zs {
namespace {

// Widens each wchar_t to one char16_t, unit by unit; Windows wchar_t is already UTF-16, so the
// code units carry over unchanged.
std::u16string Utf16Of(const std::wstring& text) { return {text.begin(), text.end()}; }

}  // namespace

CLocationPage::CLocationPage(const CTimeZones& zones, std::filesystem::path dataDirectory, MomentSource shownMoment)
    : PropertyPage(IDD_LOCATION_PAGE),
      zones_(zones),
      dataDirectory_(std::move(dataDirectory)),
      shownMoment_(std::move(shownMoment)) {}

BOOL CLocationPage::OnInitDialog() {
    const BOOL result = PropertyPage::OnInitDialog();
    list_.Attach(Item(IDC_LOCATIONS_LIST));
    // values.locations is read when the dialog opens, so the editor starts from whatever values
    // holds then; with no moment set, the current UTC time stands in.
    editor_.emplace(values.locations, zones_.Zones, values.moment.value_or(CurrentUtc()));
    // Must follow the emplace, because every Fill step dereferences editor_.
    Rebuild();
    // Zone names are long; let the open list show them whole.
    ::SendMessageW(Item(IDC_LOCATIONS_ZONE), CB_SETDROPPEDWIDTH, 220, 0);
    return result;
}

void CLocationPage::LoadControls() {
    // Only the two display boxes come from values here; the list is filled from the editor
    // instead.
    winui::SetChecked(Item(IDC_LOCATIONS_MARKERS), values.DisplayMarkers != 0);
    winui::SetChecked(Item(IDC_LOCATIONS_NAMES), values.DisplayLocations != 0);
}

bool CLocationPage::SaveControls() {
    values.DisplayMarkers = winui::IsChecked(Item(IDC_LOCATIONS_MARKERS)) ? 1 : 0;
    values.DisplayLocations = winui::IsChecked(Item(IDC_LOCATIONS_NAMES)) ? 1 : 0;
    // editor_ is empty only before OnInitDialog has run, and then values.locations keeps what it
    // had.
    if (editor_) {
        TakeOverChecks();
        values.locations = editor_->Working();
    }
    return true;
}

// --- filling the controls -------------------------------------------------------------------------

void CLocationPage::Rebuild() {
    // The filter goes first because FillList reads the filter's current text to choose which
    // records to list.
    FillFilter();
    FillList();
    FillZones();
}

void CLocationPage::FillFilter() {
    const HWND filter = Item(IDC_LOCATIONS_FILTER);
    winui::ComboClear(filter);
    for (const std::string& country : editor_->CountryFilterEntries()) {
        winui::ComboAdd(filter, winui::WideFromCp1252(country));
    }
    // After a refill the selection is reset to the all-countries entry.
    const std::wstring all = winui::WideFromCp1252(dialogs::kAllCountries);
    const auto index = ::SendMessageW(filter, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                      reinterpret_cast<LPARAM>(all.c_str()));
    // CB_FINDSTRINGEXACT with -1 searches from the first item and returns CB_ERR (-1) when the
    // entry is missing; the max turns that into 0, so the first entry is selected instead.
    winui::ComboSelect(filter, static_cast<int>(std::max<LRESULT>(index, 0)));
}

// Redraw is switched off while the list is refilled, so the list repaints once at the end rather
// than for each item.
void CLocationPage::FillList() {
    ::SendMessageW(list_.Handle(), WM_SETREDRAW, FALSE, 0);
    std::vector<winui::CheckListItem> items;
    for (const dialogs::LocationListItem& item : editor_->ListItems(FilterText())) {
        // Each item's value is its record index, narrowed to 32 bits; SelectedRecords and
        // SelectRecord rely on this mapping.
        items.push_back({winui::WideFromCp1252(item.text), static_cast<std::int32_t>(item.record), item.ticked});
    }
    list_.Fill(std::move(items));
    ::SendMessageW(list_.Handle(), WM_SETREDRAW, TRUE, 0);
    ::InvalidateRect(list_.Handle(), nullptr, TRUE);
}

void CLocationPage::FillZones() {
    const HWND zones = Item(IDC_LOCATIONS_ZONE);
    winui::ComboClear(zones);
    for (const dialogs::ZoneEntry& zone : editor_->ZoneEntries()) {
        // A negative index means the add failed, and that entry gets no item data.
        const int index = winui::ComboAdd(zones, winui::WideFromCp1252(zone.name));
        if (index >= 0) {
            ::SendMessageW(zones, CB_SETITEMDATA, static_cast<WPARAM>(index), zone.index);
        }
    }
    // A fresh fill leaves no zone selected until the fields show one.
    winui::ComboSelect(zones, -1);
}

void CLocationPage::SelectZone(std::optional<std::int32_t> zone) {
    const HWND zones = Item(IDC_LOCATIONS_ZONE);
    // Clearing first means an empty zone, or one not in the combo, leaves nothing selected.
    winui::ComboSelect(zones, -1);
    if (zone) {
        const auto count = static_cast<int>(::SendMessageW(zones, CB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            // Linear scan of the item data; the first entry whose data matches the zone index is
            // selected.
            if (::SendMessageW(zones, CB_GETITEMDATA, static_cast<WPARAM>(i), 0) == *zone) {
                winui::ComboSelect(zones, i);
                break;
            }
        }
    }
}

void CLocationPage::ShowFields(const dialogs::ShownFields& fields) {
    {
        // While showing holds showingFields_, the EN_CHANGE notifications these SetText calls
        // raise reach OnFieldEdited, which returns at once, so coordinates shown from a record
        // never overwrite the zone shown with them.
        const winui::ScopedFlag showing(showingFields_);
        SelectZone(fields.zone);
        winui::SetText1252(Item(IDC_LOCATIONS_ZONE_LABEL), fields.zoneLabel);
        winui::SetText1252(Item(IDC_LOCATIONS_CITY), fields.city);
        winui::SetText1252(Item(IDC_LOCATIONS_COUNTRY), fields.country);
        winui::SetText1252(Item(IDC_LOCATIONS_LONGITUDE), fields.longitude);
        winui::SetText1252(Item(IDC_LOCATIONS_LATITUDE), fields.latitude);
    }
    // Runs after the flag is released and sees the fields as they now stand.
    UpdateButtons();
}

void CLocationPage::FindIntoFields() {
    // The place only fills the fields: Add or Modify then puts it in the list, as typed ones.
    if (const std::optional<LocationRecord> place = zs::FindPlace(Handle(), dataDirectory_, zones_.Zones, shownMoment_)) {
        // When FindPlace returns no place, the fields are left as they were.
        ShowFields(editor_->FieldsOf(*place));
    }
}

void CLocationPage::UpdateButtons() {
    // The buttons depend on the field contents and on how many list items are selected.
    const dialogs::EditButtons buttons = dialogs::LocationEditor::ButtonsFor(Fields(), list_.Selection().size());
    winui::Enable(Item(IDC_LOCATIONS_ADD), buttons.add);
    winui::Enable(Item(IDC_LOCATIONS_MODIFY), buttons.modify);
    winui::Enable(Item(IDC_LOCATIONS_CLEAR), buttons.clear);
}

void CLocationPage::SelectRecord(std::int64_t record) {
    // A record outside the current filter is not in the list; Find then gives a negative position
    // and nothing is selected.
    const int position = list_.Find(static_cast<std::int32_t>(record));
    if (position >= 0) {
        list_.Select(position, true);
        ::SendMessageW(list_.Handle(), LB_SETCARETINDEX, static_cast<WPARAM>(position), FALSE);
    }
}

// --- reading the controls -------------------------------------------------------------------------

std::string CLocationPage::FilterText() const { return winui::Text1252(Item(IDC_LOCATIONS_FILTER)); }

std::vector<std::int64_t> CLocationPage::SelectedRecords() const {
    std::vector<std::int64_t> records;
    // Positions become records through the values FillList stored.
    for (const int position : list_.Selection()) {
        records.push_back(list_.Value(position));
    }
    return records;
}

std::vector<dialogs::ItemCheck> CLocationPage::ItemChecks() const {
    std::vector<dialogs::ItemCheck> checks;
    for (const auto& item : list_.ValuesAndMarks()) {
        checks.push_back({item.value, item.checked});
    }
    return checks;
}

std::optional<std::int32_t> CLocationPage::SelectedZone() const {
    const HWND zones = Item(IDC_LOCATIONS_ZONE);
    const int index = winui::ComboSelection(zones);
    // ComboSelection gives a negative index when no zone is selected, which becomes nullopt.
    if (index < 0) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(::SendMessageW(zones, CB_GETITEMDATA, static_cast<WPARAM>(index), 0));
}

dialogs::LocationFields CLocationPage::Fields() const {
    return {Utf16Of(winui::Text(Item(IDC_LOCATIONS_CITY))), Utf16Of(winui::Text(Item(IDC_LOCATIONS_COUNTRY))),
            Utf16Of(winui::Text(Item(IDC_LOCATIONS_LONGITUDE))), Utf16Of(winui::Text(Item(IDC_LOCATIONS_LATITUDE))),
            SelectedZone()};
}

// --- actions -------------------------------------------------------------------------------------

void CLocationPage::TakeOverChecks() { editor_->TakeOverChecks(ItemChecks()); }

// Marks are taken over before FillList, so ticks on items that drop out of the filtered view are
// kept in the editor.
void CLocationPage::OnFilterChanged() {
    ClearFields();
    TakeOverChecks();
    FillList();
}

void CLocationPage::OnListSelectionChanged() { ShowFields(editor_->FieldsFor(SelectedRecords())); }

void CLocationPage::OnZoneChanged() {
    winui::SetText1252(Item(IDC_LOCATIONS_ZONE_LABEL), editor_->ZoneLabel(SelectedZone()));
    UpdateButtons();
}

// Typed coordinates propose the zone there; the user may still choose another afterwards.
void CLocationPage::OnFieldEdited(int id) {
    if (showingFields_) {
        return;
    }
    if (id == IDC_LOCATIONS_LONGITUDE || id == IDC_LOCATIONS_LATITUDE) {
        if (const std::optional<std::int32_t> zone = editor_->ProposedZone(Fields())) {
            SelectZone(zone);
            winui::SetText1252(Item(IDC_LOCATIONS_ZONE_LABEL), editor_->ZoneLabel(zone));
        }
    }
    UpdateButtons();
}

void CLocationPage::Add() {
    // Marks not yet taken over would be lost when the list is filled again.
    TakeOverChecks();
    // A non-empty error means nothing was added: the message is shown and the list is left as it
    // was.
    const dialogs::EditOutcome outcome = editor_->Add(Fields(), FilterText());
    if (!outcome.error.empty()) {
        ShowError(outcome.error);
        return;
    }
    AfterEdit(outcome);
    // Reloads the fields from the selection AfterEdit has just made, whereas Modify keeps the
    // typed text.
    OnListSelectionChanged();
}

void CLocationPage::Modify() {
    TakeOverChecks();
    const dialogs::EditOutcome outcome = editor_->Modify(Fields(), SelectedRecords(), FilterText());
    if (!outcome.error.empty()) {
        ShowError(outcome.error);
        return;
    }
    AfterEdit(outcome);  // the fields keep what was typed
}

void CLocationPage::AfterEdit(const dialogs::EditOutcome& outcome) {
    // FillFilter also resets the filter to the all-countries entry, so the FillList after it lists
    // every record and SelectRecord can find the edited one.
    if (outcome.rebuildFilter) {
        FillFilter();
    }
    FillList();
    SelectRecord(outcome.record);
}

void CLocationPage::SetShown(bool shown) {
    std::vector<dialogs::ItemCheck> items = ItemChecks();
    std::vector<std::size_t> positions;
    for (const int position : list_.Selection()) {
        positions.push_back(static_cast<std::size_t>(position));
    }
    // The editor updates the ticked flags of the selected positions in items in place; on error,
    // the list is left untouched.
    const std::string_view error = editor_->SetShown(items, positions, shown);
    if (!error.empty()) {
        ShowError(error);
        return;
    }
    for (const std::size_t position : positions) {
        // Only the selected positions are written back, since those are the only ones SetShown was
        // given to change.
        list_.SetChecked(static_cast<int>(position), items[position].ticked);
    }
}

void CLocationPage::Delete() {
    const std::vector<int> selection = list_.Selection();
    if (selection.empty()) {
        // With nothing selected, the editor is not called.
        ShowError(dialogs::kNoneSelectedText);
        return;
    }
    const std::vector<std::int64_t> newIndex = editor_->Delete(SelectedRecords());
    // Deleting from the last position backwards keeps the earlier positions valid while items are
    // removed.
    for (auto position = selection.rbegin(); position != selection.rend(); ++position) {
        list_.Delete(*position);
    }
    // The items that stay still stand for their own records, which have moved up.
    for (int position = 0; position < list_.Count(); ++position) {
        const std::int32_t record = list_.Value(position);
        // newIndex maps an old record index to its new one, so an item holding old record r then
        // holds newIndex[r]. Values that are negative or past the end of newIndex are left as they
        // are.
        if (record >= 0 && static_cast<std::size_t>(record) < newIndex.size()) {
            list_.SetValue(position, static_cast<std::int32_t>(newIndex[static_cast<std::size_t>(record)]));
        }
    }
    ClearFields();
}

void CLocationPage::Revert() {
    const std::wstring question = winui::WideFromCp1252(kRevertQuestion);
    const int answer =
        ::MessageBoxW(Handle(), question.c_str(), L"Warning", MB_YESNO | MB_DEFBUTTON2 | MB_ICONQUESTION);
    if (answer != IDYES) {
        return;
    }
    const RevertResult result = editor_->Revert(dataDirectory_);
    // A failed revert leaves the working list and the controls unchanged; an empty message means
    // nothing is shown.
    if (result != RevertResult::Reverted) {
        const std::string_view message = RevertMessage(result);
        if (!message.empty()) {
            ShowError(message);
        }
        return;
    }
    Rebuild();  // the fields keep their text
}

void CLocationPage::PickLabelFont() {
    LOGFONTW font = LogFontFromSpec(values.TextFont);
    // A height of 0 is taken to mean no font has been chosen yet.
    if (values.TextFont.lfHeight == 0) {
        // No font chosen yet: start from the one the labels use then.
        ::GetObjectW(::GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font);
    }
    CHOOSEFONTW choice{};
    choice.lStructSize = sizeof choice;
    choice.hwndOwner = Handle();
    choice.lpLogFont = &font;
    // CF_INITTOLOGFONTSTRUCT makes the dialog open on font; if the user cancels, values.TextFont
    // stays as it was.
    choice.Flags = CF_SCREENFONTS | CF_EFFECTS | CF_INITTOLOGFONTSTRUCT;
    if (::ChooseFontW(&choice) != FALSE) {
        values.TextFont = SpecFromLogFont(font);
        // Marks the page as changed, since the new font is held only in values.
        SetModified();
    }
}

void CLocationPage::ShowError(std::string_view text) const {
    const std::wstring wide = winui::WideFromCp1252(text);
    ::MessageBoxW(Handle(), wide.c_str(), L"Error", MB_OK | MB_ICONERROR);
}

bool CLocationPage::OnCommand(WORD id, WORD notification, HWND /*control*/) {
    switch (id) {
        // The controls in this first switch are consumed for every notification code, with only
        // the listed codes acting; every other control is handled only for BN_CLICKED.
        case IDC_LOCATIONS_FILTER:
            if (notification == CBN_SELCHANGE) {
                OnFilterChanged();
            }
            return true;
        case IDC_LOCATIONS_ZONE:
            if (notification == CBN_SELCHANGE) {
                OnZoneChanged();
            }
            return true;
        case IDC_LOCATIONS_CITY:
        case IDC_LOCATIONS_COUNTRY:
        case IDC_LOCATIONS_LONGITUDE:
        case IDC_LOCATIONS_LATITUDE:
            if (notification == EN_CHANGE) {
                OnFieldEdited(id);
            }
            return true;
        case IDC_LOCATIONS_LIST:
            if (notification == LBN_SELCHANGE) {
                OnListSelectionChanged();
            } else if (notification == LBN_KILLFOCUS) {
                // Losing focus is a point where the list's marks are copied into the editor.
                TakeOverChecks();
            } else if (notification == winui::kCheckChangedNotification) {
                // A tick toggled in the list marks the page as changed even before the marks are
                // taken over.
                SetModified();
            }
            return true;
        default:
            break;
    }
    if (notification != BN_CLICKED) {
        return false;
    }
    switch (id) {
        case IDC_LOCATIONS_ADD:
            Add();
            return true;
        case IDC_LOCATIONS_MODIFY:
            Modify();
            return true;
        case IDC_LOCATIONS_CLEAR:
            ClearFields();
            return true;
        case IDC_LOCATIONS_REVERT:
            Revert();
            return true;
        case IDC_LOCATIONS_DISPLAY:
            SetShown(true);
            return true;
        case IDC_LOCATIONS_HIDE:
            SetShown(false);
            return true;
        case IDC_LOCATIONS_DELETE:
            Delete();
            return true;
        case IDC_LOCATIONS_FONT:
            PickLabelFont();
            return true;
        case IDC_LOCATIONS_FIND:
            FindIntoFields();
            return true;
        case IDC_LOCATIONS_MARKERS:
            SetModified();
            return true;
        default:
            return false;
    }
}

INT_PTR CLocationPage::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_DRAWITEM:
            // All owner-draw requests go to the check list, which reports whether it drew the
            // item.
            return list_.Draw(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)) ? TRUE : FALSE;
        case WM_VKEYTOITEM:
            // The Delete key deletes while the list has the focus and goes no further (-2); every
            // other key keeps the list's own handling (-1).
            if (reinterpret_cast<HWND>(lParam) == list_.Handle() && LOWORD(wParam) == VK_DELETE) {
                Delete();
                return -2;
            }
            return -1;
        default:
            return PropertyPage::HandleMessage(message, wParam, lParam);
    }
}

}  // namespace zs
