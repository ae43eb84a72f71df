#include "timezones/data_files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>

#include "timezones/data_file.h"
#include "temp_folder.h"

namespace zs {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// A data folder of its own for each test.
class DataFolderTest : public ::testing::Test {
protected:
    void WriteBytes(std::string_view name, const Bytes& bytes) const {
        std::ofstream file(dir / name, std::ios::binary);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    Bytes ReadBytes(std::string_view name) const {
        std::ifstream file(dir / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
    void WriteList(std::string_view name, std::string_view id, std::initializer_list<std::string_view> cities) const {
        WriteBytes(name, ListBytes(id, cities));
    }
    static CLocations List(std::string_view id, std::initializer_list<std::string_view> cities) {
        CLocations list;
        list.DataFileId = id;
        for (const std::string_view city : cities) {
            LocationRecord r;
            SetText(r.Name, city);
            SetText(r.Country, "Somewhere");
            list.Locations.push_back(r);
        }
        return list;
    }
    static Bytes ListBytes(std::string_view id, std::initializer_list<std::string_view> cities) {
        Bytes bytes;
        EXPECT_TRUE(WriteLocations(List(id, cities), bytes));
        return bytes;
    }

    test::TempFolder folder{"zs_timezones_"};
    const fs::path& dir = folder.Path();
};

TEST_F(DataFolderTest, LocationsComeFromTheUserFileWhenItExists) {
    WriteList(kInstalledLocationFileName, "installed", {"Adelaide", "Darwin"});
    CLocations locations;
    ASSERT_TRUE(LoadLocations(dir, locations));
    EXPECT_EQ(locations.DataFileId, "installed");
    EXPECT_EQ(locations.Locations.size(), 2U);

    locations.Locations.pop_back();
    ASSERT_TRUE(SaveLocations(dir, locations));
    CLocations next;
    ASSERT_TRUE(LoadLocations(dir, next));
    EXPECT_EQ(next.DataFileId, "installed");  // the user's file carries the id it was loaded with
    EXPECT_EQ(next.Locations, locations.Locations);
    EXPECT_FALSE(fs::exists(dir / "Location.usr.new"));
    EXPECT_FALSE(fs::exists(dir / kRejectedUserLocationFileName));
}

TEST_F(DataFolderTest, UserFileOnlyWhileTheListDiffersFromTheInstalledOne) {
    WriteList(kInstalledLocationFileName, "installed", {"Adelaide", "Darwin"});
    CLocations locations;
    ASSERT_TRUE(LoadLocations(dir, locations));
    ASSERT_TRUE(SaveLocations(dir, locations));
    EXPECT_FALSE(fs::exists(dir / kUserLocationFileName));  // untouched: follows the next release

    const auto installed = locations.Locations;
    struct Case {
        const char* what;
        void (*edit)(std::vector<LocationRecord>&);
    };
    const Case cases[] = {
        {"a city hidden", [](std::vector<LocationRecord>& l) { l[0].Flags ^= kLocationShown; }},
        {"a city's zone", [](std::vector<LocationRecord>& l) { l[1].TimeZoneIndex = 7; }},
        {"a city deleted", [](std::vector<LocationRecord>& l) { l.pop_back(); }},
        {"a city added", [](std::vector<LocationRecord>& l) { l.push_back(l[0]); }},
        {"the list reordered", [](std::vector<LocationRecord>& l) { std::swap(l[0], l[1]); }},
        {"a coordinate's sign", [](std::vector<LocationRecord>& l) { l[0].Latitude = -0.0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        locations.Locations = installed;
        c.edit(locations.Locations);
        ASSERT_TRUE(SaveLocations(dir, locations));
        CLocations next;
        ASSERT_TRUE(LoadLocations(dir, next));
        EXPECT_TRUE(fs::exists(dir / kUserLocationFileName));
        EXPECT_EQ(next.Locations.size(), locations.Locations.size());

        // Changed back (Revert, or by hand): the user's file goes.
        locations.Locations = installed;
        ASSERT_TRUE(SaveLocations(dir, locations));
        EXPECT_FALSE(fs::exists(dir / kUserLocationFileName));
    }
}

TEST_F(DataFolderTest, MissingFilesFailAndLeaveTheListsEmpty) {
    CTimeZones zones;
    CLocations locations;
    EXPECT_FALSE(LoadTimeZones(dir, zones));
    EXPECT_FALSE(LoadLocations(dir, locations));
    EXPECT_EQ(zones.DataFileId, "Time zone array empty");
    EXPECT_EQ(locations.DataFileId, "Location array empty");
    EXPECT_TRUE(zones.Zones.empty());
    EXPECT_TRUE(locations.Locations.empty());
}

TEST_F(DataFolderTest, TimeZonesLoadFromTheirFile) {
    CTimeZones written;
    written.DataFileId = "zones 2026";
    written.Zones.resize(2);
    SetText(written.Zones[1].Name, "Cen. Australia Standard Time");
    written.Zones[1].Bias = -570;
    Bytes bytes;
    ASSERT_TRUE(WriteTimeZones(written, bytes));
    WriteBytes(kTimeZoneFileName, bytes);
    CTimeZones zones;
    ASSERT_TRUE(LoadTimeZones(dir, zones));
    EXPECT_EQ(zones.DataFileId, "zones 2026");
    EXPECT_EQ(zones.Zones, written.Zones);
}

TEST_F(DataFolderTest, EmptyUserFileFailsWithoutFallingBackAndIsKeptOnSave) {
    WriteList(kInstalledLocationFileName, "installed", {"Adelaide"});
    WriteBytes(kUserLocationFileName, {});
    CLocations locations;
    EXPECT_FALSE(LoadLocations(dir, locations));
    EXPECT_TRUE(locations.Locations.empty());
    EXPECT_EQ(locations.DataFileId, "Location array empty");

    ASSERT_TRUE(SaveLocations(dir, locations));
    EXPECT_EQ(ReadBytes(kUserLocationFileName), ListBytes("Location array empty", {}));
    ASSERT_TRUE(fs::exists(dir / kRejectedUserLocationFileName));
    EXPECT_EQ(fs::file_size(dir / kRejectedUserLocationFileName), 0U);
}

TEST_F(DataFolderTest, UserFileThatFailedAtStartIsKeptOnceEvenIfItReadsLater) {
    WriteBytes(kUserLocationFileName, {0x05, 'a', 'b'});
    CLocations locations;
    EXPECT_FALSE(LoadLocations(dir, locations));
    EXPECT_TRUE(locations.UserFileRejected);

    // Readable by the end of the run (it was locked, say): still the user's list, not ours.
    const Bytes users = ListBytes("mine", {"Adelaide"});
    WriteBytes(kUserLocationFileName, users);
    locations.Locations = List("", {"Perth"}).Locations;
    ASSERT_TRUE(SaveLocations(dir, locations));
    EXPECT_EQ(ReadBytes(kRejectedUserLocationFileName), users);
    const Bytes ours = ReadBytes(kUserLocationFileName);

    // The program saves again at session end: the kept copy stays.
    ASSERT_TRUE(SaveLocations(dir, locations));
    EXPECT_EQ(ReadBytes(kRejectedUserLocationFileName), users);
    EXPECT_EQ(ReadBytes(kUserLocationFileName), ours);

    CLocations next;
    ASSERT_TRUE(LoadLocations(dir, next));
    EXPECT_FALSE(next.UserFileRejected);
    EXPECT_EQ(next.Locations, locations.Locations);
}

TEST_F(DataFolderTest, UnreadableUserFileIsAFailureNotAnEmptyList) {
    WriteList(kInstalledLocationFileName, "installed", {"Adelaide"});
    fs::create_directory(dir / kUserLocationFileName);  // opens (or not) but never reads
    CLocations locations;
    EXPECT_FALSE(LoadLocations(dir, locations));
    EXPECT_TRUE(locations.UserFileRejected);
    EXPECT_TRUE(locations.Locations.empty());
}

TEST_F(DataFolderTest, DamagedUserFileIsKeptBesideTheNewOne) {
    const Bytes damaged{0x05, 'a', 'b'};
    WriteBytes(kUserLocationFileName, damaged);
    ASSERT_TRUE(SaveLocations(dir, List("new", {"Perth"})));
    EXPECT_EQ(ReadBytes(kRejectedUserLocationFileName), damaged);
    EXPECT_EQ(ReadBytes(kUserLocationFileName), ListBytes("new", {"Perth"}));
}

TEST_F(DataFolderTest, FailedSaveLeavesThePreviousListIntact) {
    WriteList(kUserLocationFileName, "mine", {"Adelaide", "Hobart"});
    const Bytes before = ReadBytes(kUserLocationFileName);
    fs::create_directory(dir / "Location.usr.new");  // the new file cannot be written
    EXPECT_FALSE(SaveLocations(dir, List("other", {})));
    EXPECT_EQ(ReadBytes(kUserLocationFileName), before);

    fs::remove(dir / "Location.usr.new");
    CLocations tooMany;
    tooMany.Locations.resize(kMaxRecordCount + 1);
    EXPECT_FALSE(SaveLocations(dir, tooMany));
    EXPECT_EQ(ReadBytes(kUserLocationFileName), before);

    EXPECT_FALSE(SaveLocations(dir / "no such folder", List("x", {})));
}

TEST_F(DataFolderTest, RevertResults) {
    std::vector<LocationRecord> working = List("", {"Mine"}).Locations;
    const auto unchanged = working;

    EXPECT_EQ(RevertLocations(dir, working), RevertResult::FileMissing);
    EXPECT_EQ(RevertMessage(RevertResult::FileMissing), "Failed to find Location file");

    WriteList(kInstalledLocationFileName, "installed", {});
    EXPECT_EQ(RevertLocations(dir, working), RevertResult::NoRecords);
    EXPECT_EQ(RevertMessage(RevertResult::NoRecords), "Failed to load location data!");

    WriteBytes(kInstalledLocationFileName, {0x09, 'i'});
    EXPECT_EQ(RevertLocations(dir, working), RevertResult::ReadFailed);
    EXPECT_EQ(RevertMessage(RevertResult::ReadFailed), "");
    EXPECT_EQ(working, unchanged);

    WriteList(kInstalledLocationFileName, "installed", {"Adelaide", "Darwin"});
    WriteList(kUserLocationFileName, "mine", {"Mine"});
    ASSERT_EQ(RevertLocations(dir, working), RevertResult::Reverted);
    ASSERT_EQ(working.size(), 2U);
    EXPECT_EQ(TextOf(working[0].Name), "Adelaide");
    EXPECT_EQ(TextOf(working[1].Name), "Darwin");
    EXPECT_TRUE(fs::exists(dir / kUserLocationFileName));  // nothing is deleted
}

}  // namespace
}  // namespace zs
