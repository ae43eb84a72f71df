/*
 * Copies the settings sheet's page values out of a SettingsRecord and back into it. The View
 * page's fields go through one list of member-pointer pairs that serves both directions. The
 * colours go through an array of record fields in button order. The Time Display flags are split
 * into 0-or-1 choices and packed again on the way back. SheetValues::StoreInto writes each page's
 * fields in turn.
 */
#include "dialogs/sheet_values.h"

#include "timezones/location_text.h"

namespace zs::dialogs {
namespace {

// Day and night shading together add up to this full value.
constexpr double kFullShade = 100.0;

// Gives 1 when any bit of mask is set in bits, else 0.
std::int32_t Bit(std::int32_t bits, std::int32_t mask) { return (bits & mask) != 0 ? 1 : 0; }

// Each value of the View page beside its settings field: one list serves both copies.
template <typename Visit>
void ForEachViewField(Visit visit) {
    // A pair added here is read by From and written by StoreInto alike, so each pair's two members
    // must be assignable in both directions.
    visit(&ViewValues::UseShading, &SettingsRecord::UseShading);
    visit(&ViewValues::DayShadePercentage, &SettingsRecord::DayShadePercentage);
    visit(&ViewValues::Magnification, &SettingsRecord::Magnification);
    visit(&ViewValues::Latitude, &SettingsRecord::Latitude);
    visit(&ViewValues::Longitude, &SettingsRecord::Longitude);
    visit(&ViewValues::DisplayDateLine, &SettingsRecord::DisplayDateLine);
    visit(&ViewValues::DisplayGreenwichMeridian, &SettingsRecord::DisplayGreenwichMeridian);
    visit(&ViewValues::DisplayEarthShadow, &SettingsRecord::DisplayEarthShadow);
    visit(&ViewValues::DisplayTimeZonesSea, &SettingsRecord::DisplayTimeZonesSea);
    visit(&ViewValues::DisplayTimeZonesLand, &SettingsRecord::DisplayTimeZonesLand);
    visit(&ViewValues::DisplayTime, &SettingsRecord::DisplayTime);
    visit(&ViewValues::DisplayEquator, &SettingsRecord::DisplayEquator);
    visit(&ViewValues::AlwaysDisplayTaskbarButton, &SettingsRecord::AlwaysDisplayTaskbarButton);
    visit(&ViewValues::Projection, &SettingsRecord::Projection);
    visit(&ViewValues::ViewFrom, &SettingsRecord::ViewFrom);
}

// The settings fields of the colours, in the order of the page's buttons.
constexpr std::array<ColourRef SettingsRecord::*, kColourCount> kColourFields{
    &SettingsRecord::LandColour, &SettingsRecord::WaterColour, &SettingsRecord::TextColour,
    &SettingsRecord::DateLineColour, &SettingsRecord::TimeZoneWaterColour, &SettingsRecord::TimeZoneLandColour,
    &SettingsRecord::EquatorColour};

}  // namespace

ViewValues ViewValues::From(const SettingsRecord& s) {
    ViewValues v;
    ForEachViewField([&](auto value, auto field) { v.*value = s.*field; });
    return v;
}

void ViewValues::StoreInto(SettingsRecord& s) const {
    ForEachViewField([&](auto value, auto field) { s.*field = this->*value; });
    // NightShadePercentage isn't in the field list, so it is derived here: a day value of 70
    // stores 30.
    s.NightShadePercentage = kFullShade - DayShadePercentage;
}

ColourValues ColourValues::From(const SettingsRecord& s) {
    ColourValues v;
    for (std::size_t i = 0; i < kColourCount; ++i) {
        // Position i of colours matches kColourFields[i], so that array fixes which colour each
        // button edits.
        v.colours[i] = s.*kColourFields[i];
    }
    v.UseDefaultColours = s.UseDefaultColours;
    return v;
}

void ColourValues::StoreInto(SettingsRecord& s) const {
    for (std::size_t i = 0; i < kColourCount; ++i) {
        s.*kColourFields[i] = colours[i];
    }
    s.UseDefaultColours = UseDefaultColours;
}

TimeDisplayChoices TimeDisplayChoices::From(const SettingsRecord& s) {
    TimeDisplayChoices c;
    // Each choice comes from its own bit; other bits of the two words are not read.
    c.location = Bit(s.InfoWindowDisplayOptions, kShowName);
    c.timeBias = Bit(s.InfoWindowDisplayOptions, kShowOffset);
    c.country = Bit(s.InfoWindowDisplayOptions, kShowCountry);
    c.time = Bit(s.InfoWindowDisplayOptions, kShowTime);
    c.hour24 = Bit(s.TimeFormat, kTimeFormat24Hour);
    c.day = Bit(s.TimeFormat, kTimeFormatWeekday);
    c.seconds = Bit(s.TimeFormat, kTimeFormatSeconds);
    // Any nonzero setting reads as 1, so a stored 5 shows as a ticked box.
    c.correctForDst = s.CorrectForDST != 0 ? 1 : 0;
    c.timeAnywhere = s.TimeAnywhere != 0 ? 1 : 0;
    c.differenceFromHere = s.DifferenceFromHere != 0 ? 1 : 0;
    c.sunriseSunset = s.SunriseSunset != 0 ? 1 : 0;
    return c;
}

void TimeDisplayChoices::StoreInto(SettingsRecord& s) const {
    s.InfoWindowDisplayOptions = (location != 0 ? kShowName : 0) | (timeBias != 0 ? kShowOffset : 0) |
                                 (country != 0 ? kShowCountry : 0) | (time != 0 ? kShowTime : 0);
    s.TimeFormat = (hour24 != 0 ? kTimeFormat24Hour : 0) | (day != 0 ? kTimeFormatWeekday : 0) |
                   (seconds != 0 ? kTimeFormatSeconds : 0);
    // The integer fields receive the choice as it stands, which is 0 or 1 when it came from From.
    s.CorrectForDST = correctForDst;
    s.TimeAnywhere = timeAnywhere;
    s.DifferenceFromHere = differenceFromHere;
    s.SunriseSunset = sunriseSunset;
}

LocationValues LocationValues::From(const SettingsRecord& s, const std::vector<LocationRecord>& list) {
    LocationValues v;
    // moment is not read from settings and stays empty, which means the present.
    v.locations = list;
    v.DisplayMarkers = s.DisplayMarkers;
    v.DisplayLocations = s.DisplayLocations;
    v.TextFont = s.TextFont;
    return v;
}

void LocationValues::StoreInto(SettingsRecord& s, std::vector<LocationRecord>& list) const {
    // The whole list is replaced by the page's working copy, so edits and removals are both
    // carried over.
    list = locations;
    s.DisplayMarkers = DisplayMarkers;
    s.DisplayLocations = DisplayLocations;
    s.TextFont = TextFont;
}

void SheetValues::StoreInto(SettingsRecord& settings, std::vector<LocationRecord>& list) const {
    // The pages write separate fields, so the order of these calls doesn't change the result.
    view.StoreInto(settings);
    colours.StoreInto(settings);
    timeDisplay.StoreInto(settings);
    locations.StoreInto(settings, list);
}

}  // namespace zs::dialogs
