/*
 * Tests loading and saving the data files in a folder. Time zones come from one file. Locations
 * come from the user's file when it exists and otherwise from the installed one, and the user's
 * file exists only while its list differs from the installed list. A save goes through a new file
 * so a failed save leaves the old list, and a damaged or rejected user file is kept once as a
 * dated .bak copy whose name FirstKept rebuilds. Installed files are checked against the build's
 * data and for plausibility, and Revert reloads the installed list into the working one.
 */
#include "timezones/data_files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>

#include "clock/civil_time.h"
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
        // Writes raw bytes with no checks, so tests can plant empty, damaged or cut files.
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
    // Records carry only a name and the country "Somewhere"; every other field keeps its default.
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
        // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions
        // returning void.
        EXPECT_TRUE(WriteLocations(List(id, cities), bytes));
        return bytes;
    }

    test::TempFolder folder{"zs_timezones_"};
    // Binds to the folder's path, so folder must be declared first: members are initialised in
    // declaration order.
    const fs::path& dir = folder.Path();
    // Where the first damaged copy of a Location.usr written today is kept: named by that date.
    fs::path FirstKept() const {
        // The date is taken from the user file's last write time, so this must be called while
        // Location.usr exists and after the save that made the copy; the name uses a zero-padded
        // year-month-day.
        const auto written = fs::last_write_time(dir / kUserLocationFileName);
        const auto since = std::chrono::file_clock::to_sys(written).time_since_epoch();
        const CivilTime day = CivilFromSeconds(std::chrono::duration_cast<std::chrono::seconds>(since).count());
        char date[16];
        std::snprintf(date, sizeof date, "%04d-%02d-%02d", day.year, day.month, day.day);
        return dir / ("Location.usr." + std::string(date) + ".bak");
    }
};

TEST_F(DataFolderTest, LocationsComeFromTheUserFileWhenItExists) {
    WriteList(kInstalledLocationFileName, "installed", {"Adelaide", "Darwin"});
    CLocations locations;
    ASSERT_TRUE(LoadLocations(dir, locations));
    EXPECT_EQ(locations.DataFileId, "installed");
    EXPECT_EQ(locations.Locations.size(), 2U);

    // Dropping a record makes the list differ from the installed one, so this save writes the user
    // file.
    locations.Locations.pop_back();
    ASSERT_TRUE(SaveLocations(dir, locations));
    CLocations next;
    ASSERT_TRUE(LoadLocations(dir, next));
    EXPECT_EQ(next.DataFileId, "installed");  // the user's file carries the id it was loaded with
    EXPECT_EQ(next.Locations, locations.Locations);
    // The save writes through Location.usr.new, which must not be left behind after success.
    EXPECT_FALSE(fs::exists(dir / "Location.usr.new"));
    // A user file that loaded cleanly is never copied to a .bak.
    EXPECT_FALSE(fs::exists(FirstKept()));
}

TEST_F(DataFolderTest, UserFileOnlyWhileTheListDiffersFromTheInstalledOne) {
    WriteList(kInstalledLocationFileName, "installed", {"Adelaide", "Darwin"});
    CLocations locations;
    ASSERT_TRUE(LoadLocations(dir, locations));
    // Saving a list equal to the installed one writes no user file.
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
    // Failed loads set placeholder identification texts rather than leaving them empty.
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
    // An empty user file is a failure, and the installed list is not used in its place.
    EXPECT_FALSE(LoadLocations(dir, locations));
    EXPECT_TRUE(locations.Locations.empty());
    EXPECT_EQ(locations.DataFileId, "Location array empty");

    ASSERT_TRUE(SaveLocations(dir, locations));
    // The save writes the list under the placeholder id, after keeping the empty file as a dated
    // copy of size zero.
    EXPECT_EQ(ReadBytes(kUserLocationFileName), ListBytes("Location array empty", {}));
    ASSERT_TRUE(fs::exists(FirstKept()));
    EXPECT_EQ(fs::file_size(FirstKept()), 0U);
}

TEST_F(DataFolderTest, UserFileThatFailedAtStartIsKeptOnceEvenIfItReadsLater) {
    WriteBytes(kUserLocationFileName, {0x05, 'a', 'b'});
    CLocations locations;
    EXPECT_FALSE(LoadLocations(dir, locations));
    // UserFileRejected carries the failed load over to the next save, which then keeps whatever
    // the file holds before replacing it.
    EXPECT_TRUE(locations.UserFileRejected);

    // Readable by the end of the run (it was locked, say): still the user's list, not ours.
    const Bytes users = ListBytes("mine", {"Adelaide"});
    WriteBytes(kUserLocationFileName, users);
    locations.Locations = List("", {"Perth"}).Locations;
    ASSERT_TRUE(SaveLocations(dir, locations));
    // The copy holds the file's contents at save time, readable by then, not the bytes seen at the
    // failed load.
    EXPECT_EQ(ReadBytes(FirstKept().filename().string()), users);
    const Bytes ours = ReadBytes(kUserLocationFileName);

    // The program saves again at session end: the kept copy stays.
    ASSERT_TRUE(SaveLocations(dir, locations));
    EXPECT_EQ(ReadBytes(FirstKept().filename().string()), users);
    EXPECT_EQ(ReadBytes(kUserLocationFileName), ours);

    CLocations next;
    ASSERT_TRUE(LoadLocations(dir, next));
    // A successful load clears the flag, so later saves make no more copies.
    EXPECT_FALSE(next.UserFileRejected);
    EXPECT_EQ(next.Locations, locations.Locations);
}

TEST_F(DataFolderTest, UnreadableUserFileIsAFailureNotAnEmptyList) {
    WriteList(kInstalledLocationFileName, "installed", {"Adelaide"});
    // A folder at the user file's path stands for a file that cannot be read.
    fs::create_directory(dir / kUserLocationFileName);  // opens (or not) but never reads
    CLocations locations;
    EXPECT_FALSE(LoadLocations(dir, locations));
    EXPECT_TRUE(locations.UserFileRejected);
    // A user file that cannot be read does not fall back to the installed list either.
    EXPECT_TRUE(locations.Locations.empty());
}

TEST_F(DataFolderTest, DamagedUserFileIsKeptBesideTheNewOne) {
    const Bytes damaged{0x05, 'a', 'b'};
    WriteBytes(kUserLocationFileName, damaged);
    // A save replaces a damaged user file even without a load first, copying the old bytes aside.
    ASSERT_TRUE(SaveLocations(dir, List("new", {"Perth"})));
    EXPECT_EQ(ReadBytes(FirstKept().filename().string()), damaged);
    EXPECT_EQ(ReadBytes(kUserLocationFileName), ListBytes("new", {"Perth"}));
}

TEST_F(DataFolderTest, FailedSaveLeavesThePreviousListIntact) {
    WriteList(kUserLocationFileName, "mine", {"Adelaide", "Hobart"});
    const Bytes before = ReadBytes(kUserLocationFileName);
    fs::create_directory(dir / "Location.usr.new");  // the new file cannot be written
    // With the new file blocked, the save fails before Location.usr is touched.
    EXPECT_FALSE(SaveLocations(dir, List("other", {})));
    EXPECT_EQ(ReadBytes(kUserLocationFileName), before);

    fs::remove(dir / "Location.usr.new");
    CLocations tooMany;
    tooMany.Locations.resize(kMaxRecordCount + 1, List("", {"Perth"}).Locations.front());
    // More than kMaxRecordCount records cannot be written, so the save fails and the file keeps
    // its old list.
    EXPECT_FALSE(SaveLocations(dir, tooMany));
    EXPECT_EQ(ReadBytes(kUserLocationFileName), before);

    // A target folder that does not exist is a failure as well.
    EXPECT_FALSE(SaveLocations(dir / "no such folder", List("x", {})));
}

TEST_F(DataFolderTest, RevertResults) {
    std::vector<LocationRecord> working = List("", {"Mine"}).Locations;
    const auto unchanged = working;

    EXPECT_EQ(RevertLocations(dir, working), RevertResult::FileMissing);
    EXPECT_EQ(RevertMessage(RevertResult::FileMissing), "Failed to find Location file");

    WriteList(kInstalledLocationFileName, "installed", {});
    // An installed file that reads but holds no records gives NoRecords.
    EXPECT_EQ(RevertLocations(dir, working), RevertResult::NoRecords);
    EXPECT_EQ(RevertMessage(RevertResult::NoRecords), "Failed to load location data!");

    WriteBytes(kInstalledLocationFileName, {0x09, 'i'});
    // A length of 9 followed by a single character cannot be read: ReadFailed has no message of
    // its own and the working list is left as it was.
    EXPECT_EQ(RevertLocations(dir, working), RevertResult::ReadFailed);
    EXPECT_EQ(RevertMessage(RevertResult::ReadFailed), "");
    EXPECT_EQ(working, unchanged);

    WriteList(kInstalledLocationFileName, "installed", {"Adelaide", "Darwin"});
    WriteList(kUserLocationFileName, "mine", {"Mine"});
    // Revert reads the installed file even though a user file exists and replaces the working list
    // with its records.
    ASSERT_EQ(RevertLocations(dir, working), RevertResult::Reverted);
    ASSERT_EQ(working.size(), 2U);
    EXPECT_EQ(TextOf(working[0].Name), "Adelaide");
    EXPECT_EQ(TextOf(working[1].Name), "Darwin");
    EXPECT_TRUE(fs::exists(dir / kUserLocationFileName));  // nothing is deleted
}

// The installed files: as built, another release that passes the checks, or damaged.
TEST_F(DataFolderTest, InstalledFilesAreCheckedAgainstTheBuildAndForPlausibility) {
    // ZS_TEST_DATA_DIR names the folder holding the build's data files.
    const fs::path shipped = ZS_TEST_DATA_DIR;
    fs::copy_file(shipped / kTimeZoneFileName, dir / kTimeZoneFileName);
    const Bytes zoneBytes = ReadBytes(kTimeZoneFileName);
    CTimeZones zones;
    InstalledCheck check{};
    ASSERT_TRUE(LoadTimeZones(dir, zones, &check));
    // A file identical byte for byte to the build's file gives AsBuilt.
    EXPECT_EQ(check, InstalledCheck::AsBuilt);
    EXPECT_FALSE(zones.FromOtherRelease);
    const std::size_t zoneCount = zones.Zones.size();

    // Another release: whole and plausible, but not the build's bytes.
    CTimeZones other = zones;
    other.DataFileId = "another release";
    Bytes otherBytes;
    // Rewriting with another id changes the bytes while every record stays plausible, so the load
    // succeeds as OtherRelease.
    ASSERT_TRUE(WriteTimeZones(other, otherBytes));
    WriteBytes(kTimeZoneFileName, otherBytes);
    ASSERT_TRUE(LoadTimeZones(dir, zones, &check));
    EXPECT_EQ(check, InstalledCheck::OtherRelease);
    EXPECT_TRUE(zones.FromOtherRelease);
    EXPECT_EQ(zones.DataFileId, "another release");
    EXPECT_EQ(zones.Zones.size(), zoneCount);

    std::mt19937 random(7);
    Bytes noise(zoneBytes.size());
    for (std::uint8_t& b : noise) {
        b = static_cast<std::uint8_t>(random());
    }
    Bytes oneBadOffset = otherBytes;
    // The last zone record starts 76 bytes from the end, its Bias is at offset 32 and byte 3 is
    // its top byte, so 0x40 makes the bias far larger than any real offset.
    oneBadOffset[otherBytes.size() - 76 + 32 + 3] = 0x40;  // the last zone's offset: years, not hours
    struct Case {
        const char* what;
        Bytes bytes;
    };
    const Case damaged[] = {
        {"cut in half", Bytes(zoneBytes.begin(), zoneBytes.begin() + static_cast<std::ptrdiff_t>(zoneBytes.size() / 2))},
        {"random bytes", noise},
        {"a byte more", [&] { Bytes b = zoneBytes; b.push_back(0); return b; }()},
        {"a field out of range", oneBadOffset},
    };
    for (const Case& c : damaged) {
        WriteBytes(kTimeZoneFileName, c.bytes);
        CTimeZones read;
        EXPECT_FALSE(LoadTimeZones(dir, read, &check)) << c.what;
        EXPECT_EQ(check, InstalledCheck::Damaged) << c.what;
        // A refused file leaves the zone list empty rather than partly filled.
        EXPECT_TRUE(read.Zones.empty()) << c.what;
    }

    // Location.dat the same way, when there is no Location.usr.
    Bytes cities(1000);
    for (std::uint8_t& b : cities) {
        b = static_cast<std::uint8_t>(random());
    }
    WriteBytes(kInstalledLocationFileName, cities);
    CLocations locations;
    // Both folders are the test folder, and with no Location.usr present the installed file is the
    // one read and checked.
    EXPECT_FALSE(LoadLocations(dir, dir, locations, &check));
    EXPECT_EQ(check, InstalledCheck::Damaged);
    EXPECT_TRUE(locations.Locations.empty());
    fs::copy_file(shipped / kInstalledLocationFileName, dir / kInstalledLocationFileName,
                  fs::copy_options::overwrite_existing);
    ASSERT_TRUE(LoadLocations(dir, dir, locations, &check));
    EXPECT_EQ(check, InstalledCheck::AsBuilt);
    // The zone file has a non-empty message to show when it is damaged.
    EXPECT_FALSE(DamagedDataText(kTimeZoneFileName).empty());
}

// A user's list cut short is used for its whole records, kept as it was under a name of its own,
// and never written back with blank records; a second damaged file does not overwrite the first copy.
TEST_F(DataFolderTest, AUserListNotWholeIsUsedForItsWholeRecordsAndKept) {
    WriteList(kInstalledLocationFileName, "installed", {"Adelaide"});
    const Bytes whole = ListBytes("mine", {"Perth", "Hobart", "Darwin", "Cairns"});
    // The header is 7 bytes (a length byte, "mine" and a two-byte count), then four 88-byte
    // records; cutting 130 bytes removes the last record and 42 bytes of the third, leaving two
    // whole records and 46 bytes.
    const Bytes half(whole.begin(), whole.end() - 130);  // two and a half records of four
    WriteBytes(kUserLocationFileName, half);
    CLocations locations;
    ASSERT_TRUE(LoadLocations(dir, locations));
    EXPECT_EQ(locations.Locations, List("", {"Perth", "Hobart"}).Locations);
    // The load still succeeds with the two whole records, marks the file as not whole and keeps
    // the cut file under the dated name.
    EXPECT_TRUE(locations.UserFileNotWhole);
    EXPECT_EQ(locations.KeptCopyName, FirstKept().filename().string());
    EXPECT_EQ(ReadBytes(locations.KeptCopyName), half);
    // The message shown to the user names the kept copy.
    EXPECT_NE(UserListNotWholeText(locations).find(locations.KeptCopyName), std::string::npos);

    ASSERT_TRUE(SaveLocations(dir, locations));
    // Saving writes only the whole records, under the file's own id "mine".
    EXPECT_EQ(ReadBytes(kUserLocationFileName), ListBytes("mine", {"Perth", "Hobart"}));
    CLocations again;
    ASSERT_TRUE(LoadLocations(dir, again));
    EXPECT_FALSE(again.UserFileNotWhole) << "told once: the saved list is whole";

    // Damaged again the same day: a new copy, the first one untouched.
    Bytes longCount = ListBytes("mine", {"Perth"});
    // Bytes 5 and 6 are the record count, so setting the low byte to 0xA0 claims 160 records while
    // only one follows.
    longCount[5] = 0xA0;  // a count of 160 over one record
    WriteBytes(kUserLocationFileName, longCount);
    CLocations second;
    ASSERT_TRUE(LoadLocations(dir, second));
    EXPECT_EQ(second.Locations.size(), 1U);
    // The dated name is already taken by the first copy, so the second copy gets a different name.
    EXPECT_NE(second.KeptCopyName, FirstKept().filename().string());
    EXPECT_EQ(ReadBytes(FirstKept().filename().string()), half);
    EXPECT_EQ(ReadBytes(second.KeptCopyName), longCount);

    // Blank records in the list are never written.
    second.Locations.resize(5);
    ASSERT_TRUE(SaveLocations(dir, second));
    CLocations saved;
    ASSERT_TRUE(LoadLocations(dir, saved));
    EXPECT_EQ(saved.Locations.size(), 1U);
}

}  // namespace
}  // namespace zs
