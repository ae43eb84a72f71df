/*
 * Runs the Colours page: values holds the seven colours and the default flag, and the owner-drawn
 * swatches are painted from it on WM_DRAWITEM. A click on a colour button opens the system colour
 * dialog and writes its result back into values, while the defaults box only enables or disables
 * the buttons. kColourControls ties each table position to a colour index.
 */
#include "dialogs/colour_page_win.h"

#include <commdlg.h>

#include <optional>

#include "resources/resource.h"
#include "winui/controls.h"
#include "winui/handles.h"

namespace zs {
namespace {

struct ColourControls {
    int button;
    int swatch;
};

// In the order of dialogs::ColourValues::colours.
constexpr ColourControls kColourControls[dialogs::kColourCount] = {
    {IDC_COLOUR_LAND, IDC_COLOUR_LAND_SWATCH},
    {IDC_COLOUR_WATER, IDC_COLOUR_WATER_SWATCH},
    {IDC_COLOUR_TEXT, IDC_COLOUR_TEXT_SWATCH},
    {IDC_COLOUR_DATE_LINE, IDC_COLOUR_DATE_LINE_SWATCH},
    {IDC_COLOUR_ZONES_SEA, IDC_COLOUR_ZONES_SEA_SWATCH},
    {IDC_COLOUR_ZONES_LAND, IDC_COLOUR_ZONES_LAND_SWATCH},
    {IDC_COLOUR_EQUATOR, IDC_COLOUR_EQUATOR_SWATCH},
};

// Linear search of the table; any other id gives nullopt.
std::optional<std::size_t> IndexOfButton(int id) {
    for (std::size_t i = 0; i < dialogs::kColourCount; ++i) {
        if (kColourControls[i].button == id) {
            return i;
        }
    }
    return std::nullopt;
}

// Takes UINT because DRAWITEMSTRUCT's CtlID is one; other owner-drawn controls give nullopt.
std::optional<std::size_t> IndexOfSwatch(UINT id) {
    for (std::size_t i = 0; i < dialogs::kColourCount; ++i) {
        if (static_cast<UINT>(kColourControls[i].swatch) == id) {
            return i;
        }
    }
    return std::nullopt;
}

}  // namespace

// Starts from the default settings' colours with the defaults box ticked, until the sheet assigns
// its own values.
CColourPage::CColourPage()
    : PropertyPage(IDD_COLOUR_PAGE), values(dialogs::ColourValues::From(SettingsRecord::Defaults())) {
    values.UseDefaultColours = 1;
}

void CColourPage::LoadControls() {
    winui::SetChecked(Item(IDC_COLOUR_DEFAULTS), values.UseDefaultColours != 0);
    // The swatches are owner-drawn, so repainting them is all it takes to show values.colours.
    for (const ColourControls& controls : kColourControls) {
        ::InvalidateRect(Item(controls.swatch), nullptr, TRUE);
    }
}

bool CColourPage::SaveControls() {
    // Only the flag is read back: the colours already sit in values, written by PickColour.
    values.UseDefaultColours = winui::CheckState(Item(IDC_COLOUR_DEFAULTS));
    return true;
}

bool CColourPage::OnSetActive() {
    // UpdateButtons runs on both sides of the base call so the buttons follow the box as it stands
    // before and after it.
    UpdateButtons();
    const bool accepted = PropertyPage::OnSetActive();
    UpdateButtons();
    return accepted;
}

void CColourPage::UpdateButtons() const {
    // Indeterminate counts as ticked: the buttons work only with the box clear.
    const bool custom = winui::CheckState(Item(IDC_COLOUR_DEFAULTS)) == BST_UNCHECKED;
    for (const ColourControls& controls : kColourControls) {
        winui::Enable(Item(controls.button), custom);
    }
}

void CColourPage::PickColour(std::size_t index) {
    CHOOSECOLORW choose{};
    choose.lStructSize = sizeof choose;
    // Owned by the sheet window when there is one, else by the page itself.
    choose.hwndOwner = Sheet() != nullptr && Sheet()->Handle() != nullptr ? Sheet()->Handle() : Handle();
    choose.rgbResult = values.colours[index];
    // customColours_ lives with the page, so the dialog's sixteen custom colours carry over
    // between picks.
    choose.lpCustColors = customColours_.data();
    choose.Flags = CC_RGBINIT;
    if (!::ChooseColorW(&choose)) {
        return;
    }
    // A cancelled dialog returned earlier with nothing changed; only the low 24 RGB bits are kept.
    values.colours[index] = choose.rgbResult & 0xFFFFFFu;
    ::InvalidateRect(Item(kColourControls[index].swatch), nullptr, TRUE);
    SetModified();
}

bool CColourPage::OnCommand(WORD id, WORD notification, HWND /*control*/) {
    if (notification != BN_CLICKED) {
        return false;
    }
    if (id == IDC_COLOUR_DEFAULTS) {
        SetModified();
        UpdateButtons();
        return true;
    }
    if (const std::optional<std::size_t> index = IndexOfButton(id)) {
        PickColour(*index);
        return true;
    }
    return false;
}

bool CColourPage::DrawSwatch(const DRAWITEMSTRUCT& item) const {
    const std::optional<std::size_t> index = IndexOfSwatch(item.CtlID);
    if (!index) {
        return false;
    }
    const winui::UniqueBrush brush(::CreateSolidBrush(values.colours[*index]));
    const winui::UniquePen pen(::CreatePen(PS_SOLID, 1, RGB(0, 0, 0)));
    // Destructors run in reverse order, so the pen and brush are selected out before they are
    // deleted.
    const winui::ScopedSelect selectBrush(item.hDC, brush.get());
    const winui::ScopedSelect selectPen(item.hDC, pen.get());
    ::Rectangle(item.hDC, item.rcItem.left, item.rcItem.top, item.rcItem.right, item.rcItem.bottom);
    return true;
}

INT_PTR CColourPage::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DRAWITEM && DrawSwatch(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam))) {
        return TRUE;
    }
    return PropertyPage::HandleMessage(message, wParam, lParam);
}

}  // namespace zs
