/*
 * Tests the CLI "times" subcommand end to end. Each test writes binary zone and location files,
 * and sometimes an ini file, into a temporary folder. Run then invokes RunTimesCommand with
 * "--data" pointing there and captures stdout and stderr. The checks cover the tab-separated line
 * per location, settings read from an ini file, the difference from a named zone, load errors
 * reported before any output, and argument errors with their exit codes.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>
#include <vector>

#include "cli/subcommand.h"
#include "timezones/data_file.h"
#include "timezones/data_files.h"
#include "temp_folder.h"

namespace zs {
namespace {

namespace fs = std::filesystem;

class TimesCommandTest : public ::testing::Test {
protected:
    void WriteFile(std::string_view name, const std::vector<std::uint8_t>& bytes) const {
        std::ofstream file(dir / name, std::ios::binary);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    void WriteText(std::string_view name, std::string_view text) const { std::ofstream(dir / name) << text; }

    // One Adelaide zone and two locations are written. The second location's zone index names no
    // zone, so it tests the dash columns.
    void WriteAdelaideData() const {
        CTimeZones zones;
        zones.DataFileId = "Zones \xA9 2026";
        zones.Zones.resize(1);
        TimeZoneRecord& zone = zones.Zones[0];
        SetText(zone.Name, "Cen. Australia Standard Time");
        zone.Bias = -570;
        zone.DaylightBias = -60;
        zone.StandardDate = {0, 3, 0, 5, 2, 0, 0, 0};
        zone.DaylightDate = {0, 10, 0, 5, 2, 0, 0, 0};
        std::vector<std::uint8_t> bytes;
        ASSERT_TRUE(WriteTimeZones(zones, bytes));
        WriteFile(kTimeZoneFileName, bytes);

        CLocations locations;
        locations.DataFileId = "Cities";
        locations.Locations.resize(2);
        SetText(locations.Locations[0].Name, "Adelaide");
        SetText(locations.Locations[0].Country, "Australia");
        // Flags is printed as the second column.
        locations.Locations[0].Flags = 1;
        locations.Locations[0].Latitude = -34.93;
        locations.Locations[0].Longitude = 138.58;
        SetText(locations.Locations[1].Name, "Z\xFCrich");
        SetText(locations.Locations[1].Country, "Switzerland");
        locations.Locations[1].TimeZoneIndex = 7;  // beyond the zone list
        bytes.clear();
        ASSERT_TRUE(WriteLocations(locations, bytes));
        WriteFile(kInstalledLocationFileName, bytes);
    }

    int Run(std::vector<std::string> args) {
        // Every run reads the temporary folder, and both streams are emptied first so each check
        // sees only that run's output.
        args.insert(args.end(), {"--data", dir.string()});
        const std::vector<std::string_view> views(args.begin(), args.end());
        out.str("");
        err.str("");
        return cli::RunTimesCommand(views, out, err);
    }

    test::TempFolder folder{"zs_times_"};
    const fs::path& dir = folder.Path();
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(TimesCommandTest, OneLinePerLocationInUtf8) {
    WriteAdelaideData();
    ASSERT_EQ(Run({"--at", "2001-01-15T12:00:00Z"}), cli::kExitOk) << err.str();
    // Columns are: index, flags, name, country, zone name, bias with daylight (-630), daylight
    // flag, local time, info text, sunrise and sunset. Bytes from the data files come out in
    // UTF-8. A location without a zone gets "-" in every zone-based column.
    EXPECT_EQ(out.str(),
              "# Time zone data file ID [Zones \u00A9 2026]\n"
              "# Location data file ID [Cities]\n"
              "0\t1\tAdelaide\tAustralia\tCen. Australia Standard Time\t-630\t1\t2001-01-15 22:30:00\t"
              "Adelaide Australia (UTC +10:30)\u00B9 22:30\t06:18\t20:32\n"
              "1\t0\tZ\u00FCrich\tSwitzerland\t-\t-\t-\t-\tZ\u00FCrich Switzerland\t-\t-\n");
    EXPECT_EQ(err.str(), "");
}

TEST_F(TimesCommandTest, SettingsComeFromTheIniFile) {
    WriteAdelaideData();
    // CorrectForDST=0 drops the daylight hour. The bias becomes -570, the time 21:30, and sunrise
    // and sunset move an hour earlier.
    WriteText("z.ini", "[General]\nInfoWindowDisplayOptions=10\nTimeFormat=10\nCorrectForDST=0\n");
    ASSERT_EQ(Run({"--at", "2001-01-15T12:00:00Z", "--ini", (dir / "z.ini").string()}), cli::kExitOk);
    std::istringstream lines(out.str());
    std::string line;
    // The first two lines are the data file headers, so the third is Adelaide's.
    for (int i = 0; i < 3; ++i) {
        std::getline(lines, line);
    }
    EXPECT_EQ(line, "0\t1\tAdelaide\tAustralia\tCen. Australia Standard Time\t-570\t0\t2001-01-15 21:30:00\t"
                    "(UTC +9:30) Mon 9:30:00 PM\t05:18\t19:32");
}

TEST_F(TimesCommandTest, HereAddsTheDifferenceFromThatZone) {
    WriteAdelaideData();
    ASSERT_EQ(Run({"--at", "2001-01-15T12:00:00Z", "--here", "Cen. Australia Standard Time"}), cli::kExitOk);
    // With --here the difference becomes the last column. Adelaide against its own zone is "same
    // time", and the zoneless location gets "-".
    EXPECT_NE(out.str().find("\tsame time\n1\t"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("Switzerland\t-\t-\t-\n"), std::string::npos) << out.str();
    // An unknown --here zone is a usage error, not a load failure.
    EXPECT_EQ(Run({"--at", "2001-01-15T12:00:00Z", "--here", "Nowhere Standard Time"}), cli::kExitUsage);
    EXPECT_NE(err.str().find("no zone named 'Nowhere Standard Time'"), std::string::npos);
}

// Every file is checked before the first line: a failure names the file and prints nothing.
TEST_F(TimesCommandTest, LoadFailuresNameTheFilesAndPrintNothing) {
    // The user location file is empty and the zone file was never written, so two files fail.
    WriteFile(kUserLocationFileName, {});
    EXPECT_EQ(Run({"--at", "2001-01-15T12:00:00Z"}), cli::kExitFailure);
    const std::string where = (dir / "").string();
    // Both failures are reported, each naming its path, before anything is printed.
    EXPECT_EQ(err.str(), "zonescape-cli times: the time zone data '" + where + "TimeZone.dat' is missing\n"
                         "zonescape-cli times: the location list '" + where +
                             "Location.usr' cannot be read: it is damaged or not a Zonescape data file\n");
    EXPECT_EQ(out.str(), "");
}

TEST_F(TimesCommandTest, BadArguments) {
    EXPECT_EQ(Run({"--at", "yesterday"}), cli::kExitUsage);
    EXPECT_NE(err.str().find("invalid time 'yesterday'"), std::string::npos);
    // An unknown option is a usage error.
    EXPECT_EQ(Run({"--zone", "x"}), cli::kExitUsage);
    EXPECT_EQ(Run({"--ini", (dir / "missing.ini").string()}), cli::kExitFailure);
    EXPECT_NE(err.str().find("settings file '" + (dir / "missing.ini").string() + "' not found"), std::string::npos);
    EXPECT_EQ(out.str(), "");
}

}  // namespace
}  // namespace zs
