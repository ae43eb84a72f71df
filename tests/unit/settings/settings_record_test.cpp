/*
 * Checks how SettingsRecord moves its values through an IniFile. It covers the defaults and their
 * exact written text, the checks on load that send unusable values back to defaults and name their
 * keys in a report, round trips, what the enum settings mean, the optional active page, leaving
 * the view from the sun, and when the text font is read and written. LoadSettings reads from a
 * parsed IniFile into a record and returns a SettingsLoadReport. SaveSettings writes the record
 * back into an IniFile, and Serialize shows the result. Several tests save over the original file
 * text and reload it, to prove that a saved file always loads clean.
 */
#include "settings/settings_record.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace zs {
namespace {

// The exact Serialize output of the defaults. Sections follow a fixed order with a blank line
// between them and CR LF line ends. Doubles are written with six decimals and colours with six hex
// digits. There is no TextFont section and no ActivePage key, because the defaults choose neither.
// Longitude prints as 138.580002 because its default is the float 138.58f widened to double.
constexpr const char* kDefaultFile =
    "[View]\r\n"
    "DayShadePercentage=85.000000\r\n"
    "NightShadePercentage=15.000000\r\n"
    "Latitude=-34.930000\r\n"
    "Longitude=138.580002\r\n"
    "UseShading=1\r\n"
    "DisplayDateLine=1\r\n"
    "DisplayGreenwichMeridian=1\r\n"
    "DisplayEarthShadow=0\r\n"
    "DisplayTimeZonesSea=1\r\n"
    "DisplayEquator=1\r\n"
    "DisplayTimeZonesLand=1\r\n"
    "DisplayTime=1\r\n"
    "AlwaysDisplayTaskbarButton=0\r\n"
    "DisplayTwilight=1\r\n"
    "\r\n"
    "[Colour]\r\n"
    "WaterColour=FF0000\r\n"
    "LandColour=00C800\r\n"
    "TextColour=FFFFFF\r\n"
    "DateLineColour=33FFFF\r\n"
    "TimeZoneWaterColour=C89600\r\n"
    "TimeZoneLandColour=0073E6\r\n"
    "EquatorColour=0000FF\r\n"
    "UseDefaultColours=1\r\n"
    "\r\n"
    "[Orientation]\r\n"
    "XOffset=0\r\n"
    "YOffset=0\r\n"
    "Magnification=33.000000\r\n"
    "Projection=1\r\n"
    "ViewFrom=1\r\n"
    "\r\n"
    "[Markers]\r\n"
    "DisplayMarkers=1\r\n"
    "DisplayLocations=1\r\n"
    "\r\n"
    "[General]\r\n"
    "InfoWindowDisplayOptions=255\r\n"
    "TimeFormat=1\r\n"
    "CorrectForDST=1\r\n"
    "WindowLevel=2\r\n"
    "TimeAnywhere=1\r\n"
    "DifferenceFromHere=1\r\n"
    "SunriseSunset=1\r\n";

// Loads into a default-constructed record, so every case starts from the same state.
SettingsRecord LoadFrom(const std::string& text) {
    SettingsRecord record;
    record.LoadSettings(IniFile::Parse(text));
    return record;
}

TEST(SettingsRecord, NoFileGivesTheDefaultsWrittenInOrder) {
    const SettingsRecord record = SettingsRecord::Defaults();
    // The default latitude is the float -34.93f widened to double, so it is not equal to the
    // double literal -34.93.
    EXPECT_EQ(record.Latitude, static_cast<double>(-34.93f));
    EXPECT_EQ(record.Magnification, 33.0);
    EXPECT_EQ(record.WindowLevel, WindowLevel::Normal);
    // A height of 0 means no font has been chosen; the font test below relies on this.
    EXPECT_EQ(record.TextFont.lfHeight, 0);
    // Saving into an empty IniFile writes every key, in the record's order.
    IniFile ini;
    record.SaveSettings(ini);
    EXPECT_EQ(ini.Serialize(), kDefaultFile);
}

TEST(SettingsRecord, LoadChecks) {
    struct Case {
        const char* file;
        const char* what;
        bool (*holds)(const SettingsRecord&);
    };
    // Rules shown by the cases. An offset below -100 becomes 0 instead of being clamped to -100. A
    // magnification that is zero, negative, not a number, infinite or overflowing falls back to
    // 33, but a leading number is taken: " 50.5xyz" gives 50.5. Any non-zero switch reads as 1 (7
    // gives 1). "ff" is a short hex colour, 0x0000FF. An empty or unreadable colour keeps the
    // default. The three hover switches are on when missing or unreadable ("no" gives 1).
    // TimeFormat 11 is kept, and WindowLevel text gives Normal.
    const Case cases[] = {
        {"[Orientation]\nXOffset=-100\nYOffset=-100", "-100 stays",
         [](const SettingsRecord& r) { return r.XOffset == -100 && r.YOffset == -100; }},
        {"[Orientation]\nXOffset=-101\nYOffset=-5000", "below -100 becomes 0",
         [](const SettingsRecord& r) { return r.XOffset == 0 && r.YOffset == 0; }},
        {"[Orientation]\nMagnification=0", "zero magnification",
         [](const SettingsRecord& r) { return r.Magnification == 33.0; }},
        {"[Orientation]\nMagnification=-5", "negative magnification",
         [](const SettingsRecord& r) { return r.Magnification == 33.0; }},
        {"[Orientation]\nMagnification=big", "text magnification",
         [](const SettingsRecord& r) { return r.Magnification == 33.0; }},
        {"[Orientation]\nMagnification=nan", "nan magnification",
         [](const SettingsRecord& r) { return r.Magnification == 33.0; }},
        {"[Orientation]\nMagnification=inf", "infinite magnification",
         [](const SettingsRecord& r) { return r.Magnification == 33.0; }},
        {"[Orientation]\nMagnification=1e999", "overflowing magnification",
         [](const SettingsRecord& r) { return r.Magnification == 33.0; }},
        {"[Orientation]\nMagnification= 50.5xyz", "leading number is taken",
         [](const SettingsRecord& r) { return r.Magnification == 50.5; }},
        {"[View]\nUseShading=7\nDisplayEquator=0", "bools are 0 or 1",
         [](const SettingsRecord& r) { return r.UseShading == 1 && r.DisplayEquator == 0; }},
        {"[View]\nLatitude=nan\nLongitude=-inf", "non-finite view keeps the default",
         [](const SettingsRecord& r) {
             // The expected values are the float defaults widened to double, the same values the
             // record starts with.
             return r.Latitude == static_cast<double>(-34.93f) && r.Longitude == static_cast<double>(138.58f);
         }},
        {"[Colour]\nWaterColour=ff", "short hex colour",
         [](const SettingsRecord& r) { return r.WaterColour == 0x0000FFu; }},
        {"[Colour]\nWaterColour=", "empty colour keeps the default",
         [](const SettingsRecord& r) { return r.WaterColour == 0xFF0000u; }},
        {"[Colour]\nWaterColour=zz", "unparseable colour keeps the default",
         [](const SettingsRecord& r) { return r.WaterColour == 0xFF0000u; }},
        {"[General]\nTimeAnywhere=0\nDifferenceFromHere=2\nSunriseSunset=no", "the hover's switches are 0 or 1",
         [](const SettingsRecord& r) { return r.TimeAnywhere == 0 && r.DifferenceFromHere == 1 && r.SunriseSunset == 1; }},
        {"[General]\nTimeFormat=11", "the hover's switches are on when missing",
         [](const SettingsRecord& r) { return r.TimeAnywhere == 1 && r.DifferenceFromHere == 1 && r.SunriseSunset == 1; }},
        {"[General]\nTimeFormat=11\nWindowLevel=hello", "ints in range are stored as read, text is not an int",
         [](const SettingsRecord& r) { return r.TimeFormat == 11 && r.WindowLevel == WindowLevel::Normal; }},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(c.holds(LoadFrom(c.file))) << c.what;
    }
}

TEST(SettingsRecord, ValuesRoundTripThroughTheFile) {
    SettingsRecord record = SettingsRecord::Defaults();
    record.UseShading = 0;
    record.Latitude = 51.5;
    record.Longitude = -0.125;
    record.Magnification = 87.25;
    record.XOffset = -42;
    // The first argument lands in the lowest byte: MakeColour(1, 2, 3) is 0x030201, written as
    // "030201".
    record.LandColour = MakeColour(1, 2, 3);
    record.Projection = Projection::Mercator;
    IniFile ini;
    record.SaveSettings(ini);
    const SettingsRecord loaded = LoadFrom(ini.Serialize());
    EXPECT_EQ(loaded.UseShading, 0);
    EXPECT_EQ(loaded.Latitude, 51.5);
    EXPECT_EQ(loaded.Longitude, -0.125);
    EXPECT_EQ(loaded.Magnification, 87.25);
    EXPECT_EQ(loaded.XOffset, -42);
    EXPECT_EQ(loaded.LandColour, 0x030201u);
    EXPECT_EQ(*ini.Value("Colour", "LandColour"), "030201");
    EXPECT_EQ(loaded.Projection, Projection::Mercator);
}

// Projection 1 is the globe and ViewFrom 1 is the sun, which is why the default file, holding both
// as 1, shows a globe seen from the sun.
TEST(SettingsRecord, TheRecordSaysWhatTheEnumSettingsMean) {
    struct Case {
        const char* orientation;
        bool globe;
        bool sun;
    };
    const Case cases[] = {
        {"Projection=1\nViewFrom=1", true, true},
        {"Projection=0\nViewFrom=0", false, false},
        {"Projection=0\nViewFrom=1", false, true},
    };
    for (const Case& c : cases) {
        const std::string file = std::string("[Orientation]\n") + c.orientation + "\n";
        const SettingsRecord record = LoadFrom(file);
        EXPECT_EQ(record.IsGlobe(), c.globe) << c.orientation;
        EXPECT_EQ(record.ViewsFromSun(), c.sun) << c.orientation;
    }
}

// Every value a user can write that the program cannot use goes back to its default, the report
// names its key, and the file saved then loads without a word.
TEST(SettingsRecord, BadValuesGoBackToTheirDefaultsAndAreNamedOnce) {
    struct Case {
        const char* file;
        std::vector<std::string> reset;
        bool (*holds)(const SettingsRecord&);
    };
    // Static storage lets the captureless lambdas, which must convert to function pointers, refer
    // to the defaults.
    static const SettingsRecord kDefaults = SettingsRecord::Defaults();
    // The accepted ranges shown here: both shade percentages run from 0 to 100 inclusive.
    // Magnification must be above 0 and at most 100. Latitude -90 and longitude 180 are kept,
    // while 1000 and -180.5 are not. A colour may have leading zeros or a 0x prefix but may not
    // pass 0xFFFFFF or be negative. A bad font height or a negative weight resets the whole font
    // and is reported once as "TextFont". The report lists keys in the record's order, not the
    // file's: Day comes before Night even though the file has Night first.
    const Case cases[] = {
        {"[View]\nNightShadePercentage=-5\nDayShadePercentage=100.5", {"DayShadePercentage", "NightShadePercentage"},
         [](const SettingsRecord& r) { return r.NightShadePercentage == 15.0 && r.DayShadePercentage == 85.0; }},
        {"[View]\nDayShadePercentage=1e308\nNightShadePercentage=-1e308", {"DayShadePercentage", "NightShadePercentage"},
         [](const SettingsRecord& r) { return r.NightShadePercentage == 15.0 && r.DayShadePercentage == 85.0; }},
        {"[View]\nDayShadePercentage=0\nNightShadePercentage=100", {},
         [](const SettingsRecord& r) { return r.NightShadePercentage == 100.0 && r.DayShadePercentage == 0.0; }},
        {"[Orientation]\nMagnification=1e308", {"Magnification"},
         [](const SettingsRecord& r) { return r.Magnification == kDefaultMagnification; }},
        {"[Orientation]\nMagnification=100.0001", {"Magnification"},
         [](const SettingsRecord& r) { return r.Magnification == kDefaultMagnification; }},
        {"[Orientation]\nMagnification=100", {}, [](const SettingsRecord& r) { return r.Magnification == 100.0; }},
        {"[Orientation]\nMagnification=0", {"Magnification"},
         [](const SettingsRecord& r) { return r.Magnification == kDefaultMagnification; }},
        {"[View]\nLatitude=1000\nLongitude=-180.5", {"Latitude", "Longitude"},
         [](const SettingsRecord& r) { return r.Latitude == kDefaults.Latitude && r.Longitude == kDefaults.Longitude; }},
        {"[View]\nLatitude=-90\nLongitude=180", {},
         [](const SettingsRecord& r) { return r.Latitude == -90.0 && r.Longitude == 180.0; }},
        {"[Colour]\nWaterColour=FFFFFFFFFF\nLandColour=zz\nTextColour=1000000FF\nEquatorColour=-1", 
         {"WaterColour", "LandColour", "TextColour", "EquatorColour"},
         [](const SettingsRecord& r) {
             return r.WaterColour == kDefaults.WaterColour && r.LandColour == kDefaults.LandColour &&
                    r.TextColour == kDefaults.TextColour && r.EquatorColour == kDefaults.EquatorColour;
         }},
        {"[Colour]\nWaterColour=00FFFFFF\nLandColour=0x000001", {},
         [](const SettingsRecord& r) { return r.WaterColour == 0xFFFFFFu && r.LandColour == 1u; }},
        {"[Orientation]\nProjection=7\nViewFrom=-3\n[General]\nWindowLevel=99", {"Projection", "ViewFrom", "WindowLevel"},
         [](const SettingsRecord& r) {
             // Each out-of-range enum goes back to its default: the globe, the sun and the Normal
             // window level.
             return r.Projection == Projection::Globe && r.ViewFrom == ViewFrom::Sun && r.WindowLevel == WindowLevel::Normal;
         }},
        {"[General]\nInfoWindowDisplayOptions=-1\nTimeFormat=256\nActivePage=9", {"InfoWindowDisplayOptions", "TimeFormat", "ActivePage"},
         [](const SettingsRecord& r) { return r.InfoWindowDisplayOptions == 255 && r.TimeFormat == 1 && r.ActivePage == 0; }},
        {"[TextFont]\nHeight=-2147483648\nFaceName=Arial", {"TextFont"},
         [](const SettingsRecord& r) { return r.TextFont.lfHeight == 0 && r.TextFont.lfFaceName[0] == '\0'; }},
        {"[TextFont]\nHeight=2147483647", {"TextFont"}, [](const SettingsRecord& r) { return r.TextFont.lfHeight == 0; }},
        {"[TextFont]\nHeight=-12\nWeight=-400", {"TextFont"}, [](const SettingsRecord& r) { return r.TextFont.lfHeight == 0; }},
        {"[TextFont]\nHeight=-1000\nWeight=1000", {}, [](const SettingsRecord& r) { return r.TextFont.lfHeight == -1000; }},
    };
    // For each case the report must name exactly the listed keys in order, and the loaded values
    // must match the predicate.
    for (const Case& c : cases) {
        SettingsRecord record;
        const SettingsLoadReport report = record.LoadSettings(IniFile::Parse(c.file));
        EXPECT_EQ(report.resetKeys, c.reset) << c.file;
        EXPECT_TRUE(c.holds(record)) << c.file;
        // Saving over the original text, not into an empty file, checks that each bad line is
        // overwritten in place. A reload reporting nothing through AllUsable proves no unusable
        // value was left behind.
        IniFile saved = IniFile::Parse(c.file);
        record.SaveSettings(saved);
        SettingsRecord again;
        EXPECT_TRUE(again.LoadSettings(saved).AllUsable()) << c.file << "\nsaved as\n" << saved.Serialize();
    }
}

// The sheet's page is a setting like the others but is written only once the sheet has been open:
// a file without it stays without it.
TEST(SettingsRecord, TheActivePageIsKeptAsReadAndWrittenOnlyWhenKnown) {
    // A missing or empty ActivePage stays unset, so the key is not written later.
    EXPECT_FALSE(LoadFrom("[General]\nWindowLevel=2\n").ActivePage.has_value());
    EXPECT_FALSE(LoadFrom("[General]\nActivePage=\n").ActivePage.has_value());
    EXPECT_EQ(LoadFrom("[General]\nActivePage=3\n").ActivePage, 3);
    // An ActivePage that cannot be read becomes 0, while the out-of-range 9 above also becomes 0
    // and is reported.
    EXPECT_EQ(LoadFrom("[General]\nActivePage=x\n").ActivePage, 0);  // unreadable: the default page

    IniFile unknown;
    SettingsRecord::Defaults().SaveSettings(unknown);
    EXPECT_FALSE(unknown.Value("General", "ActivePage").has_value());

    SettingsRecord record = SettingsRecord::Defaults();
    record.ActivePage = 2;
    IniFile known;
    record.SaveSettings(known);
    const std::string text = known.Serialize();
    EXPECT_EQ(known.Value("General", "ActivePage"), "2");
    // ActivePage is written after WindowLevel, among the other General keys.
    EXPECT_LT(text.find("WindowLevel="), text.find("ActivePage=")) << "the key follows the others of its section";
}

TEST(SettingsRecord, LeavingTheViewFromTheSunFixesTheViewWhereItWasDrawn) {
    SettingsRecord record = SettingsRecord::Defaults();
    ASSERT_TRUE(record.ViewsFromSun());
    // Leaving the sun view switches to a fixed position at the latitude and longitude passed in.
    record.LeaveViewFromSun(-23.0, 100.0);
    EXPECT_EQ(record.ViewFrom, ViewFrom::FixedPosition);
    EXPECT_EQ(record.Latitude, -23.0);
    EXPECT_EQ(record.Longitude, 100.0);

    record.LeaveViewFromSun(10.0, 20.0);  // a fixed view stays where it is
    EXPECT_EQ(record.Latitude, -23.0);
    EXPECT_EQ(record.Longitude, 100.0);
}

TEST(SettingsRecord, FontIsReadOnlyWithAHeightAndWrittenOnlyWhenChosen) {
    // A 40-character face name is cut to 31 characters, leaving room for the terminator in the
    // face name array.
    const std::string longName(40, 'F');
    const SettingsRecord font = LoadFrom("[TextFont]\nHeight=-13\nWeight=700\nItalic=1\nUnderline=0\n"
                                         "PitchAndFamily=34\nCharSet=0\nFaceName=" + longName + "\n");
    EXPECT_EQ(font.TextFont.lfHeight, -13);
    EXPECT_EQ(font.TextFont.lfWeight, 700);
    EXPECT_EQ(font.TextFont.lfItalic, 1);
    EXPECT_EQ(font.TextFont.lfPitchAndFamily, 34);
    EXPECT_EQ(std::string(font.TextFont.lfFaceName), std::string(31, 'F'));

    // With a height of 0 no other font key is read, so the weight and the face name stay empty
    // even though the file holds them.
    const SettingsRecord zeroHeight = LoadFrom("[TextFont]\nHeight=0\nWeight=700\nFaceName=Arial\n");
    EXPECT_EQ(zeroHeight.TextFont.lfWeight, 0);
    EXPECT_STREQ(zeroHeight.TextFont.lfFaceName, "");

    // No font chosen: the keys already in the file stay as they are.
    IniFile ini = IniFile::Parse("[TextFont]\nHeight=0\nFaceName=Arial\n");
    // A record with no chosen font writes no TextFont keys and leaves the existing ones untouched.
    zeroHeight.SaveSettings(ini);
    EXPECT_EQ(ini.Value("TextFont", "FaceName"), "Arial");
    EXPECT_EQ(ini.Value("TextFont", "Height"), "0");

    IniFile written;
    font.SaveSettings(written);
    EXPECT_EQ(written.Value("TextFont", "FaceName"), std::string(31, 'F'));
    EXPECT_EQ(written.Value("TextFont", "Weight"), "700");
    const std::string text = written.Serialize();
    // A chosen font is written in a fixed key order: Height before Weight and CharSet before
    // FaceName.
    EXPECT_LT(text.find("Height="), text.find("Weight="));
    EXPECT_LT(text.find("CharSet="), text.find("FaceName="));
}

TEST(SettingsRecord, LoadingTwiceKeepsAChosenFont) {
    SettingsRecord record;
    record.LoadSettings(IniFile::Parse("[TextFont]\nHeight=-11\nFaceName=Tahoma\n"));
    // The second file has a height but no FaceName, and the face name loaded earlier survives
    // because a missing key leaves the field as it was.
    record.LoadSettings(IniFile::Parse("[TextFont]\nHeight=-11\n"));
    EXPECT_STREQ(record.TextFont.lfFaceName, "Tahoma");
}

}  // namespace
}  // namespace zs
