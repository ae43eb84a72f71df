// Where the program's files are: beside the program file and named after it, so a program file
// renamed Globe.exe uses Globe.ini and Globe.chm. The user's own files (the settings and
// Location.usr) move to a folder of the user's (%APPDATA%\Zonescape) when the program's folder
// cannot take them, and are read from there from then on.
#pragma once

#include <filesystem>

namespace zs {

struct ProgramPaths {
    std::filesystem::path settingsFile;      // <user folder>\<program>.ini
    std::filesystem::path helpFile;          // <program>.chm
    std::filesystem::path dataDirectory;     // the program's folder: the installed data files
    std::filesystem::path userDirectory;     // the settings and Location.usr: the program's folder,
                                             // or the fallback once a save had to go there
    std::filesystem::path fallbackDirectory; // the user's own folder for them; empty when unknown

    // fallbackDirectory is used from the start when it already holds the settings or Location.usr.
    static ProgramPaths FromProgramFile(const std::filesystem::path& programFile,
                                        const std::filesystem::path& fallbackDirectory = {});

    bool UsesFallback() const { return !fallbackDirectory.empty() && userDirectory == fallbackDirectory; }
    // The user's files go to the fallback folder from now on.
    void MoveToFallback();
};

}  // namespace zs
