#include "dialogs/sheet_values.h"

#include "timezones/location_text.h"

namespace zs::dialogs {
namespace {

constexpr double kFullShade = 100.0;

std::int32_t Bit(std::int32_t bits, std::int32_t mask) { return (bits & mask) != 0 ? 1 : 0; }

}  // namespace

ViewValues ViewValues::From(const SettingsRecord& s) {
    ViewValues v;
    v.UseShading = s.UseShading;
    v.DayShadePercentage = s.DayShadePercentage;
    v.Magnification = s.Magnification;
    v.Latitude = s.Latitude;
    v.Longitude = s.Longitude;
    v.DisplayDateLine = s.DisplayDateLine;
    v.DisplayGreenwichMeridian = s.DisplayGreenwichMeridian;
    v.DisplayEarthShadow = s.DisplayEarthShadow;
    v.DisplayTimeZonesSea = s.DisplayTimeZonesSea;
    v.DisplayTimeZonesLand = s.DisplayTimeZonesLand;
    v.DisplayTime = s.DisplayTime;
    v.DisplayEquator = s.DisplayEquator;
    v.AlwaysDisplayTaskbarButton = s.AlwaysDisplayTaskbarButton;
    v.Projection = s.Projection;
    v.ViewFrom = s.ViewFrom;
    return v;
}

void ViewValues::StoreInto(SettingsRecord& s) const {
    s.UseShading = UseShading;
    s.DayShadePercentage = DayShadePercentage;
    s.NightShadePercentage = kFullShade - DayShadePercentage;
    s.Magnification = Magnification;
    s.Latitude = Latitude;
    s.Longitude = Longitude;
    s.DisplayDateLine = DisplayDateLine;
    s.DisplayGreenwichMeridian = DisplayGreenwichMeridian;
    s.DisplayEarthShadow = DisplayEarthShadow;
    s.DisplayTimeZonesSea = DisplayTimeZonesSea;
    s.DisplayTimeZonesLand = DisplayTimeZonesLand;
    s.DisplayTime = DisplayTime;
    s.DisplayEquator = DisplayEquator;
    s.AlwaysDisplayTaskbarButton = AlwaysDisplayTaskbarButton;
    s.Projection = Projection;
    s.ViewFrom = ViewFrom;
}

ColourValues ColourValues::From(const SettingsRecord& s) {
    return ColourValues{{s.LandColour, s.WaterColour, s.TextColour, s.DateLineColour, s.TimeZoneWaterColour,
                         s.TimeZoneLandColour, s.EquatorColour},
                        s.UseDefaultColours};
}

void ColourValues::StoreInto(SettingsRecord& s) const {
    s.LandColour = colours[0];
    s.WaterColour = colours[1];
    s.TextColour = colours[2];
    s.DateLineColour = colours[3];
    s.TimeZoneWaterColour = colours[4];
    s.TimeZoneLandColour = colours[5];
    s.EquatorColour = colours[6];
    s.UseDefaultColours = UseDefaultColours;
}

TimeDisplayChoices TimeDisplayChoices::From(const SettingsRecord& s) {
    TimeDisplayChoices c;
    c.location = Bit(s.InfoWindowDisplayOptions, kShowName);
    c.timeBias = Bit(s.InfoWindowDisplayOptions, kShowOffset);
    c.country = Bit(s.InfoWindowDisplayOptions, kShowCountry);
    c.time = Bit(s.InfoWindowDisplayOptions, kShowTime);
    c.hour24 = Bit(s.TimeFormat, kTimeFormat24Hour);
    c.day = Bit(s.TimeFormat, kTimeFormatWeekday);
    c.seconds = Bit(s.TimeFormat, kTimeFormatSeconds);
    c.correctForDst = s.CorrectForDST != 0 ? 1 : 0;
    return c;
}

void TimeDisplayChoices::StoreInto(SettingsRecord& s) const {
    s.InfoWindowDisplayOptions = (location != 0 ? kShowName : 0) | (timeBias != 0 ? kShowOffset : 0) |
                                 (country != 0 ? kShowCountry : 0) | (time != 0 ? kShowTime : 0);
    s.TimeFormat = (hour24 != 0 ? kTimeFormat24Hour : 0) | (day != 0 ? kTimeFormatWeekday : 0) |
                   (seconds != 0 ? kTimeFormatSeconds : 0);
    s.CorrectForDST = correctForDst;
}

}  // namespace zs::dialogs
