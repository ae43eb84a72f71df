/*
 * Runs the Add a City dialog: each change to the edit asks finder_ for rows at the moment
 * shownMoment_ gives, refills the list and enables OK only when the first row holds a place. A
 * subclass on the edit turns Up, Down, Page Up and Page Down into moves of the list's selection.
 * OK, Enter or a double click copies the selected row's place index into taken_, which FindPlace
 * turns into a location record.
 */
#include "dialogs/add_city_win.h"

#include <commctrl.h>

#include <algorithm>

#include "clock/civil_time.h"
#include "resources/resource.h"
#include "winui/controls.h"
#include "winui/handles.h"
#include "winui/text.h"

namespace zs {
namespace {

// The subclass id, handed back as id to TextProcedure so WM_NCDESTROY removes this same subclass.
constexpr UINT_PTR kTextSubclass = 1;
// More than any name in the gazetteer: the edit takes no more.
constexpr WPARAM kMostTypedChars = 64;

}  // namespace

CAddCityDialog::CAddCityDialog(const dialogs::PlaceFinder& finder, std::span<const TimeZoneRecord> zones,
                               MomentSource shownMoment)
    : Dialog(IDD_ADD_CITY), finder_(finder), zones_(zones), shownMoment_(std::move(shownMoment)) {}

BOOL CAddCityDialog::OnInitDialog() {
    const HWND text = Item(IDC_ADD_CITY_TEXT);
    ::SendMessageW(text, EM_LIMITTEXT, kMostTypedChars, 0);
    ::SetWindowSubclass(text, TextProcedure, kTextSubclass, reinterpret_cast<DWORD_PTR>(this));
    // ShowRows runs here on the empty text, so the list and the OK button's state are set before
    // any typing.
    ShowRows();
    ::SetFocus(text);
    // The focus is set here.
    return FALSE;
}

LRESULT CALLBACK CAddCityDialog::TextProcedure(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                               DWORD_PTR self) {
    // These keys are answered here and never reach the edit, so its caret stays put while the list
    // moves; Page Up and Page Down step ten rows.
    if (message == WM_KEYDOWN && (wParam == VK_UP || wParam == VK_DOWN || wParam == VK_PRIOR || wParam == VK_NEXT)) {
        constexpr int kPage = 10;
        const int step = wParam == VK_UP ? -1 : wParam == VK_DOWN ? 1 : wParam == VK_PRIOR ? -kPage : kPage;
        // self is the dialog pointer given to SetWindowSubclass in OnInitDialog.
        reinterpret_cast<CAddCityDialog*>(self)->MoveSelection(step);
        return 0;
    }
    if (message == WM_NCDESTROY) {
        ::RemoveWindowSubclass(edit, TextProcedure, id);
    }
    return ::DefSubclassProc(edit, message, wParam, lParam);
}

void CAddCityDialog::ShowRows() {
    const std::string typed = winui::Text1252(Item(IDC_ADD_CITY_TEXT));
    // rows_ is rebuilt before the list, and each item keeps its index into rows_ as item data,
    // which Take reads back.
    rows_ = finder_.Rows(typed, zones_, shownMoment_());
    const HWND list = Item(IDC_ADD_CITY_RESULTS);
    ::SendMessageW(list, WM_SETREDRAW, FALSE, 0);
    winui::ListClear(list);
    int widest = 0;
    {
        const winui::WindowDc dc(list);
        // Text is measured in the list's own font, so the widest row sets the horizontal extent.
        const winui::ScopedSelect font(dc.get(), reinterpret_cast<HGDIOBJ>(::SendMessageW(list, WM_GETFONT, 0, 0)));
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            const std::wstring row = winui::WideFromCp1252(rows_[i].text);
            winui::ListAdd(list, row, static_cast<LPARAM>(i));
            SIZE size{};
            if (::GetTextExtentPoint32W(dc.get(), row.c_str(), static_cast<int>(row.size()), &size) != FALSE) {
                widest = std::max(widest, static_cast<int>(size.cx));
            }
        }
    }
    // Long rows scroll sideways rather than lose their time.
    constexpr int kMargin = 8;
    ::SendMessageW(list, LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(widest + kMargin), 0);
    const bool found = !rows_.empty() && rows_.front().place.has_value();
    ::SendMessageW(list, LB_SETCURSEL, found ? 0 : static_cast<WPARAM>(-1), 0);
    ::SendMessageW(list, WM_SETREDRAW, TRUE, 0);
    ::InvalidateRect(list, nullptr, TRUE);
    winui::Enable(Item(IDOK), found);
}

void CAddCityDialog::MoveSelection(int step) {
    const HWND list = Item(IDC_ADD_CITY_RESULTS);
    const int count = winui::ListCount(list);
    // The list holds one item per row of rows_, so front() is reached only when rows exist; a
    // placeless first row leaves the selection alone.
    if (count <= 0 || !rows_.front().place) {
        return;
    }
    // No selection (-1) counts as the first row; the result is clamped to the list's ends.
    const int current = std::max(winui::ListSelection(list), 0);
    const int next = std::clamp(current + step, 0, count - 1);
    ::SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(next), 0);
}

void CAddCityDialog::Take() {
    const HWND list = Item(IDC_ADD_CITY_RESULTS);
    const std::optional<LPARAM> row = winui::ListItemData(list, winui::ListSelection(list));
    // An unselected list or an index outside rows_ leaves taken_ as it was.
    if (!row || *row < 0 || static_cast<std::size_t>(*row) >= rows_.size()) {
        return;
    }
    taken_ = rows_[static_cast<std::size_t>(*row)].place;
}

bool CAddCityDialog::OnCommand(WORD id, WORD notification, HWND control) {
    if (id == IDC_ADD_CITY_TEXT && notification == EN_CHANGE) {
        ShowRows();
        return true;
    }
    if (id == IDC_ADD_CITY_RESULTS && notification == LBN_DBLCLK) {
        id = IDOK;
    }
    if (id == IDOK) {
        Take();
        if (!taken_) {
            // Nothing to take ("No place found", or the file's fault): the dialog stays.
            ::MessageBeep(MB_OK);
            return true;
        }
        ::EndDialog(Handle(), IDOK);
        return true;
    }
    return Dialog::OnCommand(id, notification, control);
}

std::optional<LocationRecord> FindPlace(HWND owner, const std::filesystem::path& dataDirectory,
                                        std::span<const TimeZoneRecord> zones, MomentSource shownMoment) {
    // The finder is declared before the dialog, which keeps a reference to it, and taken_ indexes
    // finder.Places().places.
    const dialogs::PlaceFinder finder(dataDirectory / "Gazetteer.dat");
    CAddCityDialog dialog(finder, zones, std::move(shownMoment));
    if (dialog.DoModal(owner) != IDOK || !dialog.Taken()) {
        return std::nullopt;
    }
    return dialogs::RecordOfPlace(finder.Places(), finder.Places().places[*dialog.Taken()]);
}

}  // namespace zs
