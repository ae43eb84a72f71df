/*
 * Builds a fixed Adelaide location and its zone and renders them through LocationLines, so the
 * preview uses the same lines as the information window.
 */
#include "dialogs/time_preview.h"

#include "infowindow/hover_text.h"

namespace zs::dialogs {

LocationRecord SampleLocation() {
    LocationRecord location;
    SetText(location.Country, "Australia");
    SetText(location.Name, "Adelaide");
    location.Latitude = -34.93;
    location.Longitude = 138.58;
    location.Flags = kLocationShown;
    location.TimeZoneIndex = 0;
    return location;
}

TimeZoneRecord SampleZone() {
    TimeZoneRecord zone;
    SetText(zone.Name, "Cen. Australia Standard Time");
    // Biases are in minutes added to local time to give UTC, so -570 is UTC+9:30, and daylight
    // time is 60 minutes further ahead.
    zone.Bias = -570;
    zone.StandardBias = 0;
    zone.DaylightBias = -60;
    zone.StandardDate = TransitionRule{0, 3, 0, 5, 2, 0, 0, 0};
    zone.DaylightDate = TransitionRule{0, 10, 0, 5, 2, 0, 0, 0};
    return zone;
}

std::vector<std::string> ComposePreviewLines(const SettingsRecord& settings, UtcSeconds now,
                                             std::optional<ZoneClock> here) {
    const TimeZoneRecord zone = SampleZone();
    // The clock follows the record's CorrectForDST as it is passed in.
    return LocationLines(SampleLocation(), ClockOfZone(zone, settings.CorrectForDST != 0), here,
                         PlaceTextSettingsOf(settings), now);
}

}  // namespace zs::dialogs
