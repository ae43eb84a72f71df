#include "dialogs/location_page_win.h"

#include "resources/resource.h"
#include "winui/controls.h"

namespace zs {

CLocationPage::CLocationPage(const CTimeZones& zones) : PropertyPage(IDD_LOCATION_PAGE), zones_(zones) {}

void CLocationPage::LoadControls() {
    winui::SetChecked(Item(IDC_LOCATIONS_MARKERS), DisplayMarkers != 0);
    winui::SetChecked(Item(IDC_LOCATIONS_NAMES), DisplayLocations != 0);
}

bool CLocationPage::SaveControls() {
    DisplayMarkers = winui::IsChecked(Item(IDC_LOCATIONS_MARKERS)) ? 1 : 0;
    DisplayLocations = winui::IsChecked(Item(IDC_LOCATIONS_NAMES)) ? 1 : 0;
    return true;
}

}  // namespace zs
