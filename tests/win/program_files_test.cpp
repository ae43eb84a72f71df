// The program's files beside the program, as Windows paths, and the settings file replaced whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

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

// The fall-back belongs to the copy that needed it: a copy whose folder can be written reads its
// own files whatever the fall-back folders hold; one whose folder cannot uses its own fall-back.
TEST(ProgramPaths, EachCopyUsesItsOwnFilesOrItsOwnFallback) {
    namespace fs = std::filesystem;
    // This is a fixed folder under the temp directory. It is removed first, so anything left from
    // an earlier run can't pass for a case's held files.
    const auto dir = fs::temp_directory_path() / L"zs-user-folder";
    fs::remove_all(dir);
    const auto program = dir / L"Program";
    const auto other = dir / L"Other copy";
    const auto root = dir / L"AppData";
    fs::create_directories(program);
    // The fall-back folder depends on the program folder as well as on the root, so each copy gets
    // its own folder inside root.
    const fs::path own = OwnFallbackFolder(root, program);
    EXPECT_NE(own, OwnFallbackFolder(root, other)) << "two copies, two fall-backs";
    // One folder, however it is spelt, gives one digest (Windows compares the names without case).
    EXPECT_EQ(own.filename().wstring().substr(8), OwnFallbackFolder(root, dir / L"program").filename().wstring().substr(8));
    EXPECT_EQ(own.parent_path(), root);
    struct Case {
        const wchar_t* what;
        bool writable;
        std::vector<fs::path> held;  // files present before the start
        fs::path userDirectory;
    };
    const Case cases[] = {
        {L"writable, nothing anywhere", true, {}, program},
        {L"writable, another copy's files in AppData", true,
         {root / L"Globe.ini", OwnFallbackFolder(root, other) / L"Globe.ini"}, program},
        {L"writable, even its own earlier fall-back", true, {own / L"Globe.ini"}, program},
        {L"read-only, nothing saved yet", false, {}, program},
        {L"read-only, its own fall-back", false, {own / L"Location.usr", OwnFallbackFolder(root, other) / L"Globe.ini"},
         own},
        {L"read-only, another copy's fall-back only", false, {OwnFallbackFolder(root, other) / L"Globe.ini"}, program},
        {L"read-only, an earlier release's shared files", false, {root / L"Globe.ini"}, own},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fs::path(c.what).string());
        // Root is emptied before every case, so files made for one case don't leak into the next.
        // The program folder itself is never written.
        fs::remove_all(root);
        for (const fs::path& file : c.held) {
            fs::create_directories(file.parent_path());
            std::ofstream(file) << "x";
        }
        // Writability is injected, so a read-only install is simulated without touching
        // permissions. Every folder asked about gets the same answer.
        const auto writable = [&c](const fs::path&) { return c.writable; };
        // Traced through the table: with a writable folder, the program folder wins whatever root
        // holds. When read-only, the own fall-back is chosen if it already holds a file or if root
        // holds Globe.ini. Otherwise the program folder stays, even when another copy's fall-back
        // exists.
        ProgramPaths paths = ProgramPaths::FromProgramFile(program / L"Globe.exe", root, writable);
        EXPECT_EQ(paths.userDirectory, c.userDirectory);
        EXPECT_EQ(paths.settingsFile, c.userDirectory / L"Globe.ini");
        EXPECT_EQ(paths.dataDirectory, program);  // the installed files stay where they are
        EXPECT_EQ(paths.fallbackDirectory, own);
        for (const fs::path& file : c.held) {
            EXPECT_TRUE(fs::exists(file)) << "nothing of another copy's is moved";
        }
        // MoveToFallback moves the settings file into the own fall-back folder, whichever
        // directory was chosen before.
        paths.MoveToFallback();
        EXPECT_EQ(paths.settingsFile, own / L"Globe.ini");
    }
    // CanWriteIn is the real check, with no injection. A folder that does not exist counts as not
    // writable.
    EXPECT_TRUE(ProgramPaths::CanWriteIn(program));
    EXPECT_FALSE(ProgramPaths::CanWriteIn(dir / L"missing"));
    fs::remove_all(dir);
}

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    // Reads the whole file in binary mode, so the CRLF line endings survive for the searches
    // below.
    out << in.rdbuf();
    return out.str();
}

TEST(SettingsFile, SavingReplacesAnExistingFileOnWindows) {
    // The folder name holds non-ASCII characters, so saving and loading must cope with such a
    // path.
    const auto dir = std::filesystem::temp_directory_path() / L"zs-settings-\u00E9t\u00E9";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const auto path = dir / L"Zonescape.ini";
    {
        // A file that already exists and holds another key. The save must replace it and still
        // keep ActivePage=3.
        std::ofstream(path, std::ios::binary) << "[General]\r\nActivePage=3\r\n";
    }
    SettingsRecord settings = SettingsRecord::Defaults();
    settings.XOffset = 77;
    ASSERT_TRUE(settings.SaveSettings(path));
    const std::string text = ReadAll(path);
    EXPECT_NE(text.find("ActivePage=3\r\n"), std::string::npos) << "other keys are kept";
    EXPECT_NE(text.find("XOffset=77\r\n"), std::string::npos);
    SettingsRecord loaded;
    // Reading the file back through LoadSettings shows that the value round-trips, not just that
    // its text is present.
    loaded.LoadSettings(path);
    EXPECT_EQ(loaded.XOffset, 77);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace zs
