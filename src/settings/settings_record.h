// Every user setting in one plain record, each field named after its key in the settings file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "settings/colour_and_font.h"
#include "settings/ini_file.h"

namespace zs {

// The bits of InfoWindowDisplayOptions and TimeFormat belong to the location texts
// (timezones/location_text.h), which are what they shape.
// The enum settings keep the numbers the settings file has always held. A value outside the named
// ones is kept as it was read and written back unchanged; the accessors below say what it means.
enum class WindowLevel : std::int32_t { AlwaysOnTop = 0, AlwaysOnBottom = 1, Normal = 2 };
enum class Projection : std::int32_t { Mercator = 0, Globe = 1 };
enum class ViewFrom : std::int32_t { FixedPosition = 0, Sun = 1 };

struct SettingsRecord {
    std::int32_t UseShading = 0;
    std::int32_t DisplayDateLine = 0;
    std::int32_t DisplayEarthShadow = 0;
    std::int32_t DisplayTimeZonesSea = 0;
    std::int32_t DisplayEquator = 0;
    std::int32_t DisplayTimeZonesLand = 0;
    std::int32_t DisplayTime = 0;
    std::int32_t AlwaysDisplayTaskbarButton = 0;
    std::int32_t DisplayGreenwichMeridian = 0;
    double DayShadePercentage = 0.0;
    double NightShadePercentage = 0.0;
    ColourRef TextColour = 0;
    ColourRef WaterColour = 0;
    ColourRef LandColour = 0;
    ColourRef DateLineColour = 0;
    ColourRef TimeZoneWaterColour = 0;
    ColourRef TimeZoneLandColour = 0;
    ColourRef EquatorColour = 0;
    std::int32_t UseDefaultColours = 0;
    std::int32_t XOffset = 0;
    std::int32_t YOffset = 0;
    double Magnification = 0.0;
    zs::Projection Projection = zs::Projection::Mercator;
    zs::ViewFrom ViewFrom = zs::ViewFrom::FixedPosition;  // the sun, or the fixed Latitude/Longitude
    double Longitude = 0.0;
    double Latitude = 0.0;
    std::int32_t DisplayMarkers = 0;
    std::int32_t DisplayLocations = 0;
    FontSpec TextFont;
    std::int32_t InfoWindowDisplayOptions = 0;
    std::int32_t TimeFormat = 0;
    std::int32_t CorrectForDST = 0;
    zs::WindowLevel WindowLevel = zs::WindowLevel::AlwaysOnTop;
    // The settings page shown when the sheet last closed; nothing (and no key in the file) until
    // the sheet has been opened once.
    std::optional<std::int32_t> ActivePage;
    // The information window over any point of the Earth, and its two lines for travellers.
    std::int32_t TimeAnywhere = 0;
    std::int32_t DifferenceFromHere = 0;
    std::int32_t SunriseSunset = 0;

    // Any projection but the map is the globe.
    bool IsGlobe() const { return Projection != zs::Projection::Mercator; }
    bool ViewsFromSun() const { return ViewFrom == zs::ViewFrom::Sun; }
    // A view that follows the sun becomes a fixed view at the centre actually drawn (the sub-solar
    // point), so that turning or nudging starts from where the user looks.
    void LeaveViewFromSun(double drawnLatitude, double drawnLongitude);

    // Reads every field; a missing or unusable value gives the field its default.
    void LoadSettings(const IniFile& ini);
    // Writes every field in the file's order; the font keys only when a font is chosen.
    void SaveSettings(IniFile& ini) const;

    // The same against the settings file itself. Saving keeps every other key of the file and
    // replaces the file whole; when it cannot, the file is untouched and the result says why.
    void LoadSettings(const std::filesystem::path& iniPath);
    WriteResult SaveSettings(const std::filesystem::path& iniPath) const;

    // All fields at their defaults, as with an empty settings file.
    static SettingsRecord Defaults();
};

constexpr double kDefaultMagnification = 33.0;

}  // namespace zs
