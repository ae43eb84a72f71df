#include "fileio/replace_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace zs {
namespace {

namespace fs = std::filesystem;

class ReplaceFile : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               (std::string("zs-replace-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    static std::string ReadAll(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }

    fs::path dir_;
};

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
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir_ / "Zonescape.ini.new")));
}
#endif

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
