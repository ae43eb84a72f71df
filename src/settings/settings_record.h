// Every user setting in one plain record, each field named after its key in the settings file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/colour_and_font.h"
#include "settings/ini_file.h"

namespace zs {

// The bits of InfoWindowDisplayOptions and TimeFormat belong to the location texts
// (timezones/location_text.h), which are what they shape.
// The enum settings keep the numbers the settings file has always held; a number outside the named
// ones is put back to the default when the file is read. The accessors below say what each means.
enum class WindowLevel : std::int32_t { AlwaysOnTop = 0, AlwaysOnBottom = 1, Normal = 2 };
enum class Projection : std::int32_t { Mercator = 0, Globe = 1 };
enum class ViewFrom : std::int32_t { FixedPosition = 0, Sun = 1 };

// What loading found: the keys whose values the program could not use (unreadable, or outside
// what the key may hold), each now at its default, in the file's order. Saving writes the
// defaults back, so a file is reported once.
struct SettingsLoadReport {
    std::vector<std::string> resetKeys;
    bool AllUsable() const { return resetKeys.empty(); }
};

// The message telling the user which keys of the settings file were put back ('\n' are line
// breaks); empty when every value was usable.
std::string SettingsResetNotice(const SettingsLoadReport& report, std::string_view fileName);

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

    // Reads every field; a missing, unreadable or out-of-range value gives the field its default,
    // and the report names the keys whose values were there but could not be used.
    SettingsLoadReport LoadSettings(const IniFile& ini);
    // Writes every field in the file's order; the font keys only when a font is chosen.
    void SaveSettings(IniFile& ini) const;

    // The same against the settings file itself. Saving keeps every other key of the file and
    // replaces the file whole; when it cannot, the file is untouched and the result says why.
    SettingsLoadReport LoadSettings(const std::filesystem::path& iniPath);
    WriteResult SaveSettings(const std::filesystem::path& iniPath) const;
    // The bytes SaveSettings would write, for a save of several files as one step.
    WriteResult SettingsFileBytes(const std::filesystem::path& iniPath, std::string& bytes) const;

    // All fields at their defaults, as with an empty settings file.
    static SettingsRecord Defaults();
};

constexpr double kDefaultMagnification = 33.0;
// The globe at most as large as the screen's smaller side: every frame then fits a bitmap.
constexpr double kHighestMagnification = 100.0;
constexpr double kLowestMagnification = std::numeric_limits<double>::min();  // any positive value

}  // namespace zs
