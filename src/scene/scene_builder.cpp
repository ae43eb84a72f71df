/*
 * Turns a settings record, a list of locations, an optional zone collection and a UTC moment into
 * a FrameScene. BuildScene first copies the drawing options out of the settings. It then walks the
 * locations in order, recording a rank for each one and a place entry, with label text, only for
 * those whose kLocationShown flag is set. Label text is the location's name, followed by its
 * formatted local time when times are displayed and a zone clock can be found.
 */
#include "scene/scene_builder.h"

#include <optional>

#include "places/location_ranks.h"
#include "places/place_clocks.h"
#include "timezones/location_text.h"
#include "timezones/zone_clock.h"

namespace zs {

// Copies each drawing option, turning the settings' integer flags into bools by comparing them
// with zero, so any non-zero value means on.
RenderOptions RenderOptionsFrom(const SettingsRecord& settings) {
    RenderOptions options;
    options.globe = settings.IsGlobe();
    options.viewFromSun = settings.ViewsFromSun();
    options.latitude = settings.Latitude;
    options.longitude = settings.Longitude;
    options.magnification = settings.Magnification;
    options.shading = settings.UseShading != 0;
    options.dayShadePercentage = settings.DayShadePercentage;
    options.nightShadePercentage = settings.NightShadePercentage;
    options.earthShadow = settings.DisplayEarthShadow != 0;
    options.seaZoneLines = settings.DisplayTimeZonesSea != 0;
    options.landZoneLines = settings.DisplayTimeZonesLand != 0;
    options.dateLine = settings.DisplayDateLine != 0;
    options.greenwichMeridian = settings.DisplayGreenwichMeridian != 0;
    options.equator = settings.DisplayEquator != 0;
    options.markers = settings.DisplayMarkers != 0;
    options.labels = settings.DisplayLocations != 0;
    options.defaultColours = settings.UseDefaultColours != 0;
    options.textColour = settings.TextColour;
    options.waterColour = settings.WaterColour;
    options.landColour = settings.LandColour;
    options.dateLineColour = settings.DateLineColour;
    options.zoneWaterColour = settings.TimeZoneWaterColour;
    options.zoneLandColour = settings.TimeZoneLandColour;
    options.equatorColour = settings.EquatorColour;
    options.labelFont = settings.TextFont;
    return options;
}

std::string LabelText(const LocationRecord& location, const CTimeZones* zones, const SettingsRecord& settings,
                      UtcSeconds time) {
    std::string text(TextOf(location.Name));
    if (settings.DisplayTime != 0 && zones != nullptr) {
        // When no clock can be made for the location, the label keeps just its name.
        if (const std::optional<ZoneClock> clock =
                ClockOfLocation(location, *zones, SourcesOf(*zones), settings.CorrectForDST != 0)) {
            text += FormatTime(LabelTimeFormat(settings.TimeFormat), clock->LocalAt(time).local);
        }
    }
    return text;
}

PlaceRank RankOf(const LocationRecord& location) {
    const auto known = InstalledRankOf(location);
    return known ? PlaceRank{known->population, known->capital} : PlaceRank{};
}

FrameScene BuildScene(const SettingsRecord& settings, std::span<const LocationRecord> locations,
                      const CTimeZones* zones, UtcSeconds time) {
    FrameScene scene;
    scene.options = RenderOptionsFrom(settings);
    scene.time = time;
    if (!scene.options.markers) {
        return scene;  // nothing of the locations is drawn
    }
    const bool labels = scene.options.labels;
    scene.ranks.reserve(locations.size());
    for (std::size_t i = 0; i < locations.size(); ++i) {
        const LocationRecord& location = locations[i];
        // A rank is pushed for every location, shown or not, so scene.ranks[i] matches
        // locations[i]; each place carries i as its index into both.
        scene.ranks.push_back(RankOf(location));
        if ((location.Flags & kLocationShown) == 0) {
            continue;
        }
        // Label text is built only when labels are drawn, which skips the zone lookup otherwise.
        scene.places.push_back({static_cast<int>(i), location.Latitude, location.Longitude,
                                labels ? LabelText(location, zones, settings, time) : std::string()});
    }
    return scene;
}

}  // namespace zs
