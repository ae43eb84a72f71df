// Where the program's files are: beside the program file and named after it, so a program file
// renamed Globe.exe uses Globe.ini and Globe.chm. The user's own files (the settings and
// Location.usr) stay beside it whenever its folder can be written. Only a copy whose folder cannot
// be written keeps them in a fall-back folder, and that folder is its own: each copy has one inside
// %APPDATA%\Zonescape, named after the copy's folder and a digest of that folder's full path
// ("Zonescape 1a2b3c4d"), so several copies that need one never share it, and a copy whose folder
// can be written never reads another copy's files.
#pragma once

#include <filesystem>
#include <functional>

namespace zs {

struct ProgramPaths {
    std::filesystem::path settingsFile;      // <user folder>\<program>.ini
    std::filesystem::path helpFile;          // <program>.chm
    std::filesystem::path dataDirectory;     // the program's folder: the installed data files
    std::filesystem::path userDirectory;     // the settings and Location.usr: the program's folder,
                                             // or this copy's fall-back while that cannot be written
    std::filesystem::path fallbackDirectory; // this copy's own fall-back folder; empty when unknown

    using WritableTest = std::function<bool(const std::filesystem::path& folder)>;

    // fallbackRoot is %APPDATA%\Zonescape. The fall-back is used from the start only when the
    // program's folder cannot be written (as writable says; by default a file is made there and
    // removed). Such a copy whose own fall-back is still empty takes a copy of the files an earlier
    // release kept in fallbackRoot itself, which stay where they are.
    static ProgramPaths FromProgramFile(const std::filesystem::path& programFile,
                                        const std::filesystem::path& fallbackRoot = {},
                                        const WritableTest& writable = CanWriteIn);

    bool UsesFallback() const { return !fallbackDirectory.empty() && userDirectory == fallbackDirectory; }
    // The user's files go to the fall-back folder from now on.
    void MoveToFallback();

    // Whether a file the size of a settings file can be written in folder (not on a full disk).
    static bool CanWriteIn(const std::filesystem::path& folder);
};

// The fall-back folder of the copy in programFolder: inside root, named for that folder.
std::filesystem::path OwnFallbackFolder(const std::filesystem::path& root, const std::filesystem::path& programFolder);

// Clears what a save ended halfway may have left beside the user's files (see RemoveLeftoversOfSaving).
void RemoveLeftoversOfSaving(const ProgramPaths& paths);

}  // namespace zs
