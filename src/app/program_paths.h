// Where the program's files are: all beside the program file and named after it, so a program
// file renamed Globe.exe uses Globe.ini and Globe.chm.
#pragma once

#include <filesystem>

namespace zs {

struct ProgramPaths {
    std::filesystem::path settingsFile;  // <program>.ini
    std::filesystem::path helpFile;      // <program>.chm
    std::filesystem::path dataDirectory; // the program's folder

    static ProgramPaths FromProgramFile(const std::filesystem::path& programFile);
};

}  // namespace zs
