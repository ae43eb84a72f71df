// The Time Display page's preview: the information text of a built-in sample location (Adelaide,
// whose daylight time runs from the last Sunday of October to the last Sunday of March).
#pragma once

#include <string>

#include "clock/civil_time.h"
#include "settings/settings_record.h"
#include "timezones/records.h"

namespace zs::dialogs {

LocationRecord SampleLocation();
TimeZoneRecord SampleZone();

// The sample's text at now as the settings choose. The offset follows the settings' current
// CorrectForDST, so the preview is right as soon as that box is clicked.
std::string ComposePreviewText(const SettingsRecord& settings, UtcSeconds now);

}  // namespace zs::dialogs
