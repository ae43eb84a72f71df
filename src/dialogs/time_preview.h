// The Time Display page's preview: the information window's lines for a built-in sample location
// (Adelaide, whose daylight time runs from the last Sunday of October to the last Sunday of March).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "clock/civil_time.h"
#include "settings/settings_record.h"
#include "timezones/place_text.h"
#include "timezones/records.h"

namespace zs::dialogs {

LocationRecord SampleLocation();
TimeZoneRecord SampleZone();

// The sample's lines at now as the settings choose: its information text, then the difference from
// here (when here is known) and its sunrise and sunset. The offset follows the settings' current
// CorrectForDST, so the preview is right as soon as that box is clicked.
std::vector<std::string> ComposePreviewLines(const SettingsRecord& settings, UtcSeconds now,
                                             std::optional<ZoneClock> here);

}  // namespace zs::dialogs
