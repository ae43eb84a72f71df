// The program's files beside the program, as Windows paths, and the settings file replaced whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/program_paths.h"
#include "settings/settings_record.h"

namespace zs {
namespace {

TEST(ProgramPaths, FilesAreNamedAfterTheProgramFile) {
    const ProgramPaths paths = ProgramPaths::FromProgramFile(L"C:\\Program Files\\Zonescape\\Globe.exe");
    EXPECT_EQ(paths.settingsFile, std::filesystem::path(L"C:\\Program Files\\Zonescape\\Globe.ini"));
    EXPECT_EQ(paths.helpFile, std::filesystem::path(L"C:\\Program Files\\Zonescape\\Globe.chm"));
    EXPECT_EQ(paths.dataDirectory, std::filesystem::path(L"C:\\Program Files\\Zonescape"));
    EXPECT_EQ(paths.userDirectory, paths.dataDirectory);
}

TEST(ProgramPaths, TheUserFolderIsReadFirstOnceASaveWentThere) {
    const auto dir = std::filesystem::temp_directory_path() / L"zs-user-folder";
    std::filesystem::remove_all(dir);
    const auto program = dir / L"Program";
    const auto fallback = dir / L"AppData";
    std::filesystem::create_directories(program);
    std::filesystem::create_directories(fallback);
    for (const wchar_t* held : {L"", L"Globe.ini", L"Location.usr"}) {
        SCOPED_TRACE(std::filesystem::path(held).string());
        if (*held != L'\0') {
            std::ofstream(fallback / held) << "x";
        }
        ProgramPaths paths = ProgramPaths::FromProgramFile(program / L"Globe.exe", fallback);
        const bool there = *held != L'\0';
        EXPECT_EQ(paths.UsesFallback(), there);
        EXPECT_EQ(paths.settingsFile, (there ? fallback : program) / L"Globe.ini");
        EXPECT_EQ(paths.userDirectory, there ? fallback : program);
        EXPECT_EQ(paths.dataDirectory, program);  // the installed files stay where they are
        paths.MoveToFallback();
        EXPECT_EQ(paths.settingsFile, fallback / L"Globe.ini");
        std::filesystem::remove_all(fallback);
        std::filesystem::create_directories(fallback);
    }
    std::filesystem::remove_all(dir);
}

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

TEST(SettingsFile, SavingReplacesAnExistingFileOnWindows) {
    const auto dir = std::filesystem::temp_directory_path() / L"zs-settings-\u00E9t\u00E9";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const auto path = dir / L"Zonescape.ini";
    {
        std::ofstream(path, std::ios::binary) << "[General]\r\nActivePage=3\r\n";
    }
    SettingsRecord settings = SettingsRecord::Defaults();
    settings.XOffset = 77;
    ASSERT_TRUE(settings.SaveSettings(path));
    const std::string text = ReadAll(path);
    EXPECT_NE(text.find("ActivePage=3\r\n"), std::string::npos) << "other keys are kept";
    EXPECT_NE(text.find("XOffset=77\r\n"), std::string::npos);
    SettingsRecord loaded;
    loaded.LoadSettings(path);
    EXPECT_EQ(loaded.XOffset, 77);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace zs
