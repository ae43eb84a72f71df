/*
 * Tests saving by writing a sibling ".new" file and moving it over the target, so a failed save
 * keeps the old file and leaves nothing beside it. Failures are forced by putting something where
 * a temporary file must go. That can be a directory, a link to /dev/full, or a tiny tmpfs the
 * second file cannot fit; the last two are not used on Windows. ReplaceFilesTogether saves several
 * files as one step, stepping each old file aside to ".old". RemoveLeftoversOfSaving clears what
 * an interrupted save left.
 */
#include "fileio/replace_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#ifndef _WIN32
#include <sys/mount.h>
#endif

namespace zs {
namespace {

namespace fs = std::filesystem;

class ReplaceFileFixture : public ::testing::Test {
protected:
    // Each test gets its own directory named after the test, cleared first so files from an
    // aborted run cannot change the result.
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               (std::string("zs-replace-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Reads in binary so that zero bytes and exact lengths are compared.
    static std::string ReadAll(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }

    fs::path dir_;
};

// Gives the tests their own suite name while sharing the fixture.
class ReplaceFile : public ReplaceFileFixture {};

// The new bytes are shorter than the old and contain a zero byte. No old tail may remain, and the
// length must come from the string_view rather than a terminator.
TEST_F(ReplaceFile, ReplacesAnExistingFileWholeAndLeavesNothingBeside) {
    const fs::path path = dir_ / "Location.usr";
    std::ofstream(path, std::ios::binary) << "old content that is longer";
    ASSERT_TRUE(WriteFileReplacing(path, std::string_view("new\0bytes", 9)));
    EXPECT_EQ(ReadAll(path), std::string("new\0bytes", 9));
    EXPECT_FALSE(fs::exists(dir_ / "Location.usr.new"));
}

TEST_F(ReplaceFile, AFailedWriteKeepsTheOldFile) {
    const fs::path path = dir_ / "Zonescape.ini";
    std::ofstream(path, std::ios::binary) << "kept";
    // A directory where the new file should go makes the write fail.
    fs::create_directories(dir_ / "Zonescape.ini.new");
    // WriteResult tests false on failure and carries the failure kind, which WriteFailureReason
    // turns into a message.
    const WriteResult result = WriteFileReplacing(path, "lost");
    EXPECT_FALSE(result);
    EXPECT_NE(result.failure, WriteFailure::None);
    EXPECT_FALSE(WriteFailureReason(result.failure).empty());
    EXPECT_EQ(ReadAll(path), "kept");
}

#ifndef _WIN32
TEST_F(ReplaceFile, AFullDiskIsSaidToBeFullAndKeepsTheOldFile) {
    const fs::path path = dir_ / "Zonescape.ini";
    std::ofstream(path, std::ios::binary) << "kept";
    // Every write to /dev/full fails as a full disk does.
    fs::create_symlink("/dev/full", dir_ / "Zonescape.ini.new");
    const WriteResult result = WriteFileReplacing(path, "lost");
    EXPECT_EQ(result.failure, WriteFailure::DiskFull);
    EXPECT_EQ(WriteFailureReason(result.failure), "the disk is full");
    EXPECT_EQ(ReadAll(path), "kept");
    // symlink_status looks at the link itself; exists on the link would follow it to /dev/full,
    // which always exists.
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir_ / "Zonescape.ini.new")));
}
#endif

// The target is replaced and the source removed. Moving a source that does not exist fails and
// leaves the target as it was.
TEST_F(ReplaceFile, MoveFileOverReplacesTheTarget) {
    std::ofstream(dir_ / "a", std::ios::binary) << "A";
    std::ofstream(dir_ / "b", std::ios::binary) << "B";
    ASSERT_TRUE(MoveFileOver(dir_ / "a", dir_ / "b"));
    EXPECT_EQ(ReadAll(dir_ / "b"), "A");
    EXPECT_FALSE(fs::exists(dir_ / "a"));
    EXPECT_FALSE(MoveFileOver(dir_ / "missing", dir_ / "b"));
    EXPECT_EQ(ReadAll(dir_ / "b"), "A");
}

}  // namespace
}  // namespace zs

namespace zs {
namespace {

class ReplaceTogether : public ReplaceFileFixture {};

// Two files saved as one step: whichever step fails for either, both old files stay as they were
// and nothing is left beside them.
TEST_F(ReplaceTogether, AFailureOfEitherFileLeavesBothAsTheyWere) {
    // failedFile is the index of the file being saved when its step failed, which
    // ReplaceFilesTogether reports through its second argument.
    struct Case {
        const char* what;
        const char* blocked;  // a folder at this name makes that step fail
        std::size_t failedFile;
    };
    const Case cases[] = {
        {"the first new file cannot be written", "Zonescape.ini.new", 0},
        {"the second new file cannot be written", "Location.usr.new", 1},
        {"the second old file cannot step aside", "Location.usr.old", 1},
    };
    for (const Case& c : cases) {
        const fs::path ini = dir_ / "Zonescape.ini";
        const fs::path list = dir_ / "Location.usr";
        std::ofstream(ini, std::ios::binary) << "old settings";
        std::ofstream(list, std::ios::binary) << "old list";
        fs::create_directory(dir_ / c.blocked);
        std::ofstream(dir_ / c.blocked / "keep", std::ios::binary) << "x";  // not empty: never renamed over
        const FileReplacement files[] = {{ini, std::string("new settings")}, {list, std::string("new list")}};
        // 99 matches no expected index, so a failure to set it shows.
        std::size_t failed = 99;
        EXPECT_FALSE(ReplaceFilesTogether(files, &failed)) << c.what;
        EXPECT_EQ(failed, c.failedFile) << c.what;
        EXPECT_EQ(ReadAll(ini), "old settings") << c.what;
        EXPECT_EQ(ReadAll(list), "old list") << c.what;
        // The block is removed before the leftover check, so only files the save itself left are
        // counted.
        fs::remove_all(dir_ / c.blocked);
        for (const char* leftover : {"Zonescape.ini.new", "Location.usr.new", "Zonescape.ini.old", "Location.usr.old"}) {
            EXPECT_FALSE(fs::exists(dir_ / leftover)) << c.what << ": " << leftover;
        }
    }
    const fs::path ini = dir_ / "Zonescape.ini";
    // A nullopt in place of new bytes removes that file, and the other file is still replaced with
    // no ".old" left.
    const FileReplacement both[] = {{ini, std::string("new settings")}, {dir_ / "Location.usr", std::nullopt}};
    ASSERT_TRUE(ReplaceFilesTogether(both));
    EXPECT_EQ(ReadAll(ini), "new settings");
    EXPECT_FALSE(fs::exists(dir_ / "Location.usr")) << "a file with no new bytes is removed";
    EXPECT_FALSE(fs::exists(dir_ / "Zonescape.ini.old"));
}

// With the file intact, both a partial ".new" and an ".old" are deleted and the file kept.
TEST_F(ReplaceTogether, LeftoversOfASaveEndedHalfwayAreCleared) {
    const fs::path ini = dir_ / "Zonescape.ini";
    std::ofstream(ini, std::ios::binary) << "settings";
    std::ofstream(dir_ / "Zonescape.ini.new", std::ios::binary) << "partial";
    std::ofstream(dir_ / "Zonescape.ini.old", std::ios::binary) << "older";
    RemoveLeftoversOfSaving(ini);
    EXPECT_EQ(ReadAll(ini), "settings");
    EXPECT_FALSE(fs::exists(dir_ / "Zonescape.ini.new"));
    EXPECT_FALSE(fs::exists(dir_ / "Zonescape.ini.old"));

    // Ended after the old file stepped aside, before the new one took its place.
    const fs::path list = dir_ / "Location.usr";
    std::ofstream(dir_ / "Location.usr.old", std::ios::binary) << "the list";
    std::ofstream(dir_ / "Location.usr.new", std::ios::binary) << "the new li";
    // Here only ".old" and a partial ".new" exist. The ".old" is put back as the file and the
    // ".new" discarded.
    RemoveLeftoversOfSaving(list);
    EXPECT_EQ(ReadAll(list), "the list");
    EXPECT_FALSE(fs::exists(dir_ / "Location.usr.new"));
    EXPECT_FALSE(fs::exists(dir_ / "Location.usr.old"));
}

#ifndef _WIN32
// A real full disk: a small memory file system, when this run may make one (as root).
TEST_F(ReplaceTogether, AFullDiskForTheSecondFileLeavesBothAsTheyWere) {
    const fs::path disk = dir_ / "disk";
    fs::create_directory(disk);
    // Mounting usually needs root, so when it fails the test is skipped rather than failed.
    if (::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k") != 0) {
        GTEST_SKIP() << "no small file system can be made here";
    }
    const fs::path ini = disk / "Zonescape.ini";
    const fs::path list = disk / "Location.usr";
    std::ofstream(ini, std::ios::binary) << "old settings";
    std::ofstream(list, std::ios::binary) << "old list";
    // 200 KiB cannot fit in 64 KiB. The second file's write fails with DiskFull, and both old
    // files and no ".new" files must remain.
    const FileReplacement files[] = {{ini, std::string("new settings")}, {list, std::string(200 * 1024, 'x')}};
    std::size_t failed = 99;
    const WriteResult result = ReplaceFilesTogether(files, &failed);
    EXPECT_EQ(result.failure, WriteFailure::DiskFull);
    EXPECT_EQ(failed, 1U);
    EXPECT_EQ(ReadAll(ini), "old settings");
    EXPECT_EQ(ReadAll(list), "old list");
    EXPECT_FALSE(fs::exists(disk / "Zonescape.ini.new"));
    EXPECT_FALSE(fs::exists(disk / "Location.usr.new"));
    ::umount(disk.c_str());
}
#endif

}  // namespace
}  // namespace zs
