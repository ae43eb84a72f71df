#include "app/program_paths.h"

namespace zs {

ProgramPaths ProgramPaths::FromProgramFile(const std::filesystem::path& programFile) {
    ProgramPaths paths;
    paths.settingsFile = std::filesystem::path(programFile).replace_extension(".ini");
    paths.helpFile = std::filesystem::path(programFile).replace_extension(".chm");
    paths.dataDirectory = programFile.parent_path();
    return paths;
}

}  // namespace zs
