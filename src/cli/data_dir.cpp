#include "cli/data_dir.h"

#include <ostream>
#include <string>

#include "timezones/data_files.h"

#ifdef _WIN32
#include "winui/module_path.h"
#endif

namespace zs::cli {

std::filesystem::path DefaultDataDir() {
#ifdef ZS_SOURCE_DATA_DIR
    return ZS_SOURCE_DATA_DIR;
#elif defined(_WIN32)
    const std::filesystem::path program = winui::ModuleFilePath();
    return program.empty() ? std::filesystem::path(".") : program.parent_path();
#else
    return ".";
#endif
}

std::filesystem::path DataDirOf(std::optional<std::string_view> dataOption) {
    return dataOption ? std::filesystem::path(std::string(*dataOption)) : DefaultDataDir();
}

DataFiles LoadDataFiles(std::optional<std::string_view> dataOption, std::ostream& err) {
    const std::filesystem::path dir = DataDirOf(dataOption);
    DataFiles files;
    if (!LoadTimeZones(dir, files.zones)) {
        err << kTimeZoneLoadFailedText << '\n';
        files.complete = false;
    }
    if (!LoadLocations(dir, files.locations)) {
        err << kLocationLoadFailedText << '\n';
        files.complete = false;
    }
    return files;
}

}  // namespace zs::cli
