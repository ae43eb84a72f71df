// The Locations page: a working copy of the location list, whether markers and names are shown,
// and the label font. Nothing here reaches the main window before the sheet ends with OK.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "settings/settings_record.h"
#include "timezones/collections.h"
#include "winui/property_sheet.h"

namespace zs {

class CLocationPage final : public winui::PropertyPage {
public:
    explicit CLocationPage(const CTimeZones& zones);

    std::vector<LocationRecord> locations;  // the working copy, in record order
    std::int32_t DisplayMarkers = 0;
    std::int32_t DisplayLocations = 0;
    FontSpec TextFont;

protected:
    void LoadControls() override;
    bool SaveControls() override;

private:
    const CTimeZones& zones_;
};

}  // namespace zs
