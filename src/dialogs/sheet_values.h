// The values the settings sheet's pages edit, copied out of the settings record when the sheet
// opens and handed back only when it ends with OK. The Time Display choices are the exception: the
// page hands them to the program at every click.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "clock/civil_time.h"
#include "settings/settings_record.h"
#include "timezones/records.h"

namespace zs::dialogs {

struct ViewValues {
    std::int32_t UseShading = 0;
    double DayShadePercentage = 0.0;
    double Magnification = 0.0;
    double Latitude = 0.0;
    double Longitude = 0.0;
    std::int32_t DisplayDateLine = 0;
    std::int32_t DisplayGreenwichMeridian = 0;
    std::int32_t DisplayEarthShadow = 0;
    std::int32_t DisplayTimeZonesSea = 0;
    std::int32_t DisplayTimeZonesLand = 0;
    std::int32_t DisplayTime = 0;
    std::int32_t DisplayEquator = 0;
    std::int32_t AlwaysDisplayTaskbarButton = 0;
    zs::Projection Projection = zs::Projection::Mercator;
    zs::ViewFrom ViewFrom = zs::ViewFrom::FixedPosition;

    static ViewValues From(const SettingsRecord& settings);
    // Also sets NightShadePercentage to 100 minus the day value: the page edits only the day.
    void StoreInto(SettingsRecord& settings) const;
};

// The seven colours in the order of the page's buttons: land, water, text, date line, sea zones,
// land zones, equator.
inline constexpr std::size_t kColourCount = 7;

struct ColourValues {
    std::array<ColourRef, kColourCount> colours{};
    std::int32_t UseDefaultColours = 0;

    static ColourValues From(const SettingsRecord& settings);
    void StoreInto(SettingsRecord& settings) const;
};

// The eleven check boxes of the Time Display page, each 0 or 1.
struct TimeDisplayChoices {
    std::int32_t location = 0;
    std::int32_t country = 0;
    std::int32_t timeBias = 0;
    std::int32_t time = 0;
    std::int32_t seconds = 0;
    std::int32_t hour24 = 0;
    std::int32_t day = 0;
    std::int32_t correctForDst = 0;
    std::int32_t timeAnywhere = 0;
    std::int32_t differenceFromHere = 0;
    std::int32_t sunriseSunset = 0;

    // Only the bits that have a check box are read.
    static TimeDisplayChoices From(const SettingsRecord& settings);
    // InfoWindowDisplayOptions and TimeFormat are rebuilt from the check boxes alone, so bits
    // without a check box become 0 (255 becomes 15 with all four information boxes ticked).
    void StoreInto(SettingsRecord& settings) const;
};

// The Locations page: a working copy of the location list, whether markers and names are shown,
// and the label font.
struct LocationValues {
    std::vector<LocationRecord> locations;  // in record order
    std::int32_t DisplayMarkers = 0;
    std::int32_t DisplayLocations = 0;
    FontSpec TextFont;
    // The moment the picture shows (the zone label's offset is the one in force then); the
    // present when not set.
    std::optional<UtcSeconds> moment;

    static LocationValues From(const SettingsRecord& settings, const std::vector<LocationRecord>& locations);
    void StoreInto(SettingsRecord& settings, std::vector<LocationRecord>& locations) const;
};

// The four pages' values together, as OK hands them back.
struct SheetValues {
    ViewValues view;
    ColourValues colours;
    TimeDisplayChoices timeDisplay;
    LocationValues locations;

    // Each page's fields only: every other setting stays as it is in settings.
    void StoreInto(SettingsRecord& settings, std::vector<LocationRecord>& list) const;
};

// How the sheet ended: the pages' values after OK (none after Cancel or E&xit), and the page active
// when it closed (none when it never showed one).
struct SheetOutcome {
    std::optional<SheetValues> accepted;
    std::optional<std::int32_t> activePage;
};

}  // namespace zs::dialogs
