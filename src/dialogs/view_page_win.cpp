/*
 * The View page of the settings sheet shows a ViewValues copy in its controls and reads it back.
 * LoadControls fills the controls from values. SaveControls checks every edit into a copy and
 * commits that copy to values only when all edits pass. The shade and magnification sliders each
 * follow their edit and update it in turn. The up-down arrows step the edit's text, and the picker
 * button fills the coordinates from a chosen location.
 */
#include "dialogs/view_page_win.h"

#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "dialogs/check_bindings_win.h"
#include "dialogs/number_text.h"
#include "dialogs/select_location_win.h"
#include "resources/resource.h"
#include "winui/controls.h"
#include "winui/dpi.h"
#include "winui/system_library.h"
#include "winui/pictures.h"
#include "winui/text.h"

namespace zs {
namespace {

constexpr int kSliderLow = 0;
constexpr int kSliderHigh = 100;
constexpr double kPercentLow = 0.0;
constexpr double kPercentHigh = 100.0;
// The latitude edit accepts -180 to 180; the longitude edit has no range check.
constexpr double kLatitudeLow = -180.0;
constexpr double kLatitudeHigh = 180.0;
// Coordinates and magnification are shown with three decimals, and a picked location's coordinates
// with two.
constexpr int kCoordinateDecimals = 3;
constexpr int kPickedDecimals = 2;
// Edits are read up to the lengths that ParseEditNumber and StepUpDown look at: 31 and 39
// characters.
constexpr std::size_t kMaxEditChars = 31;
constexpr std::size_t kMaxArrowsBuddyChars = 39;
// Bad input is an error the user can mend, reported under the program's usual caption for it.
constexpr wchar_t kBadValueCaption[] = L"Error";

// In the order the page reads them.
constexpr CheckBinding<dialogs::ViewValues> kDisplayChecks[] = {
    {IDC_VIEW_DATE_LINE, &dialogs::ViewValues::DisplayDateLine},
    {IDC_VIEW_MERIDIAN, &dialogs::ViewValues::DisplayGreenwichMeridian},
    {IDC_VIEW_EARTH_SHADOW, &dialogs::ViewValues::DisplayEarthShadow},
    {IDC_VIEW_ZONES_SEA, &dialogs::ViewValues::DisplayTimeZonesSea},
    {IDC_VIEW_ZONES_LAND, &dialogs::ViewValues::DisplayTimeZonesLand},
    {IDC_VIEW_LOCATION_TIMES, &dialogs::ViewValues::DisplayTime},
    {IDC_VIEW_EQUATOR, &dialogs::ViewValues::DisplayEquator},
    {IDC_VIEW_TASKBAR_BUTTON, &dialogs::ViewValues::AlwaysDisplayTaskbarButton},
};

// Values map to slider positions by truncation: 42.9 gives 42, -3.5 gives 0 and 150 gives 100. A
// NaN also gives 0, because the negated comparison is true for it.
int SliderPositionOf(double value) {
    // Truncated toward zero; the slider keeps it within its range.
    const double truncated = std::trunc(value);
    if (!(truncated > kSliderLow)) {
        return kSliderLow;
    }
    return truncated < kSliderHigh ? static_cast<int>(truncated) : kSliderHigh;
}

}  // namespace

CViewPage::CViewPage(const std::vector<LocationRecord>& locations, HBITMAP picker)
    : PropertyPage(IDD_VIEW_PAGE), locations_(locations), picker_(picker) {}

BOOL CViewPage::OnInitDialog() {
    for (const int id : {IDC_VIEW_SHADE_SLIDER, IDC_VIEW_MAGNIFICATION_SLIDER}) {
        winui::SetSliderRange(Item(id), kSliderLow, kSliderHigh, false);
    }
    // Positions with redraw: a thumb placed without it is drawn at the old place until it moves.
    winui::SetSliderPosition(Item(IDC_VIEW_SHADE_SLIDER), SliderPositionOf(values.DayShadePercentage), true);
    winui::SetSliderPosition(Item(IDC_VIEW_MAGNIFICATION_SLIDER), SliderPositionOf(values.Magnification), true);
    // The picker's picture is scaled for the DPI of the page's own window.
    ShowPickerPicture(winui::WindowDpi(Handle()));
    return PropertyPage::OnInitDialog();
}

void CViewPage::ShowPickerPicture(int dpi) {
    // Nothing changes before the window exists or when there is no source bitmap, and a failed
    // scaling keeps the current picture.
    if (Handle() == nullptr || picker_ == nullptr) {
        return;
    }
    winui::UniqueBitmap picture = winui::ScaledBitmap(picker_, winui::PictureScaleForDpi(dpi));
    if (!picture) {
        return;
    }
    // The button does not own its picture: the old one goes only once the new one is shown.
    ::SendMessageW(Item(IDC_VIEW_PICKER), BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(picture.get()));
    // Holding the bitmap here keeps it alive for as long as the button shows it.
    shownPicker_ = std::move(picture);
}

void CViewPage::LoadControls() {
    winui::SetChecked(Item(IDC_VIEW_SHADING), values.UseShading != 0);
    // The shade is written with %g, so 85 shows as "85", while magnification gets three fixed
    // decimals, so 33 shows as "33.000".
    winui::SetText1252(Item(IDC_VIEW_SHADE_EDIT), dialogs::FormatSignificant(values.DayShadePercentage));
    winui::SetText1252(Item(IDC_VIEW_MAGNIFICATION_EDIT), dialogs::FormatFixed(values.Magnification, kCoordinateDecimals));
    winui::SetText1252(Item(IDC_VIEW_LATITUDE), dialogs::FormatFixed(values.Latitude, kCoordinateDecimals));
    winui::SetText1252(Item(IDC_VIEW_LONGITUDE), dialogs::FormatFixed(values.Longitude, kCoordinateDecimals));
    ShowChecks<dialogs::ViewValues>(Handle(), kDisplayChecks, values);
    winui::SelectRadio(Handle(), IDC_VIEW_ORTHOGRAPHIC, IDC_VIEW_MERCATOR,
                       values.Projection == Projection::Mercator ? IDC_VIEW_MERCATOR : IDC_VIEW_ORTHOGRAPHIC);
    winui::SelectRadio(Handle(), IDC_VIEW_FROM_SUN, IDC_VIEW_FROM_FIXED,
                       values.ViewFrom == ViewFrom::FixedPosition ? IDC_VIEW_FROM_FIXED : IDC_VIEW_FROM_SUN);
}

bool CViewPage::ReadNumber(int editId, double& value) const {
    const std::optional<double> number = dialogs::ParseEditNumber(winui::Text1252(Item(editId), kMaxEditChars));
    if (!number) {
        // Text that can't be read as a number is reported with no icon flag; an out-of-range
        // number gets the exclamation icon.
        ReportBadValue(editId, winui::WideFromCp1252(dialogs::kEnterNumberMessage), kBadValueCaption, 0);
        return false;
    }
    value = *number;
    return true;
}

bool CViewPage::ReadNumber(int editId, double low, double high, double& value) const {
    if (!ReadNumber(editId, value)) {
        return false;
    }
    if (const std::optional<std::string> message = dialogs::CheckRange(value, low, high)) {
        ReportBadValue(editId, winui::WideFromCp1252(*message), kBadValueCaption, MB_ICONEXCLAMATION);
        return false;
    }
    return true;
}

bool CViewPage::SaveControls() {
    // Reading into a copy means a failed check leaves values as it was. The reads stop at the
    // first bad edit, and only that edit is reported.
    dialogs::ViewValues read = values;
    read.UseShading = winui::CheckState(Item(IDC_VIEW_SHADING));
    if (!ReadNumber(IDC_VIEW_SHADE_EDIT, kPercentLow, kPercentHigh, read.DayShadePercentage) ||
        !ReadNumber(IDC_VIEW_MAGNIFICATION_EDIT, kPercentLow, kPercentHigh, read.Magnification) ||
        !ReadNumber(IDC_VIEW_LATITUDE, kLatitudeLow, kLatitudeHigh, read.Latitude) ||
        !ReadNumber(IDC_VIEW_LONGITUDE, read.Longitude)) {
        return false;
    }
    ReadChecks<dialogs::ViewValues>(Handle(), kDisplayChecks, read);
    // Only the Orthographic and From-Sun buttons are tested; anything else reads as Mercator and a
    // fixed position.
    read.Projection = winui::IsChecked(Item(IDC_VIEW_ORTHOGRAPHIC)) ? Projection::Globe : Projection::Mercator;
    read.ViewFrom = winui::IsChecked(Item(IDC_VIEW_FROM_SUN)) ? ViewFrom::Sun : ViewFrom::FixedPosition;
    values = read;
    return true;
}

bool CViewPage::OnSetActive() {
    // The box can be changed only where layered windows exist.
    const bool layered = winui::LayeredWindowAttributes() != nullptr;
    winui::Enable(Item(IDC_VIEW_EARTH_SHADOW), layered);
    return PropertyPage::OnSetActive();
}

void CViewPage::OnSliderMoved(HWND slider) {
    // The slider's integer position is written to its edit: position 37 gives "37".
    const int position = winui::SliderPosition(slider);
    if (slider == Item(IDC_VIEW_SHADE_SLIDER)) {
        winui::SetText(Item(IDC_VIEW_SHADE_EDIT), std::to_wstring(position));
    } else if (slider == Item(IDC_VIEW_MAGNIFICATION_SLIDER)) {
        winui::SetText(Item(IDC_VIEW_MAGNIFICATION_EDIT), std::to_wstring(position));
    }
}

void CViewPage::OnArrows(HWND arrows) {
    const bool magnification = arrows == Item(IDC_VIEW_MAGNIFICATION_ARROWS);
    // Scroll messages from any other control are ignored.
    if (!magnification && arrows != Item(IDC_VIEW_SHADE_ARROWS)) {
        return;
    }
    // Every click steps once, up or down by where the cursor is, whatever the arrows' own position.
    POINT cursor{};
    ::GetCursorPos(&cursor);
    ::ScreenToClient(arrows, &cursor);
    RECT client{};
    ::GetClientRect(arrows, &client);
    const HWND buddy = Item(magnification ? IDC_VIEW_MAGNIFICATION_EDIT : IDC_VIEW_SHADE_EDIT);
    const std::string text = winui::Text1252(buddy, kMaxArrowsBuddyChars);
    const dialogs::UpDownRule& rule = magnification ? dialogs::kMagnificationArrows : dialogs::kShadeArrows;
    // The cursor height is measured within the arrows' client area: with a height of 20, y 5 steps
    // up and y 15 steps down.
    winui::SetText1252(buddy, dialogs::StepUpDown(text, cursor.y, client.bottom - client.top, rule));
    // A step changes the edit, so the page is marked as changed.
    SetModified();
}

void CViewPage::FollowEdit(int editId, int sliderId) {
    // The slider follows the integer at the start of the text, kept within range: "33.000" gives
    // 33 and "150" gives 100.
    const int position = dialogs::SliderPositionFromText(winui::Text1252(Item(editId)), kSliderLow, kSliderHigh);
    winui::SetSliderPosition(Item(sliderId), position, true);
}

void CViewPage::ChooseLocation() {
    int chosen = -1;
    CSelectLocationDialog dialog(chosen, locations_);
    // Cancel leaves chosen at -1, and an index outside the list is ignored as well.
    if (dialog.DoModal(Handle()) != IDOK || chosen < 0 || static_cast<std::size_t>(chosen) >= locations_.size()) {
        return;
    }
    const LocationRecord& location = locations_[static_cast<std::size_t>(chosen)];
    winui::SetText1252(Item(IDC_VIEW_LATITUDE), dialogs::FormatFixed(location.Latitude, kPickedDecimals));
    winui::SetText1252(Item(IDC_VIEW_LONGITUDE), dialogs::FormatFixed(location.Longitude, kPickedDecimals));
    // Picking a location also selects the fixed-position view.
    winui::SelectRadio(Handle(), IDC_VIEW_FROM_SUN, IDC_VIEW_FROM_FIXED, IDC_VIEW_FROM_FIXED);
}

bool CViewPage::OnCommand(WORD id, WORD notification, HWND /*control*/) {
    switch (id) {
        case IDC_VIEW_SHADING:
            SetModified();
            return true;
        case IDC_VIEW_SHADE_EDIT:
            // Only EN_UPDATE moves the slider; other edit notifications are still reported as
            // handled.
            if (notification == EN_UPDATE) {
                FollowEdit(IDC_VIEW_SHADE_EDIT, IDC_VIEW_SHADE_SLIDER);
            }
            return true;
        case IDC_VIEW_MAGNIFICATION_EDIT:
            if (notification == EN_UPDATE) {
                FollowEdit(IDC_VIEW_MAGNIFICATION_EDIT, IDC_VIEW_MAGNIFICATION_SLIDER);
            }
            return true;
        case IDC_VIEW_PICKER:
            if (notification == BN_CLICKED) {
                ChooseLocation();
            }
            return true;
        default:
            return false;
    }
}

INT_PTR CViewPage::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_HSCROLL:
            // Both sliders send WM_HSCROLL with their own handle in lParam.
            OnSliderMoved(reinterpret_cast<HWND>(lParam));
            return TRUE;
        case WM_VSCROLL:
            // Only the up-down's SB_THUMBPOSITION code steps the edit; other codes are reported as
            // handled and do nothing.
            if (LOWORD(wParam) == SB_THUMBPOSITION) {
                OnArrows(reinterpret_cast<HWND>(lParam));
            }
            return TRUE;
        default:
            return PropertyPage::HandleMessage(message, wParam, lParam);
    }
}

}  // namespace zs
