#include "app/program_paths.h"

#include <system_error>

#include "timezones/data_files.h"

namespace zs {
namespace {

bool Exists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

}  // namespace

ProgramPaths ProgramPaths::FromProgramFile(const std::filesystem::path& programFile,
                                           const std::filesystem::path& fallbackDirectory) {
    ProgramPaths paths;
    paths.helpFile = std::filesystem::path(programFile).replace_extension(".chm");
    paths.dataDirectory = programFile.parent_path();
    paths.userDirectory = paths.dataDirectory;
    paths.fallbackDirectory = fallbackDirectory;
    paths.settingsFile = std::filesystem::path(programFile).replace_extension(".ini");
    // A save went there because the program's folder could not take it: it holds the newer files.
    if (!fallbackDirectory.empty() && (Exists(fallbackDirectory / paths.settingsFile.filename()) ||
                                       Exists(fallbackDirectory / kUserLocationFileName))) {
        paths.MoveToFallback();
    }
    return paths;
}

void ProgramPaths::MoveToFallback() {
    settingsFile = fallbackDirectory / settingsFile.filename();
    userDirectory = fallbackDirectory;
}

}  // namespace zs
