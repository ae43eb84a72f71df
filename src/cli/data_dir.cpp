#include "cli/data_dir.h"

#include <ostream>
#include <string>

#include "timezones/data_files.h"

#ifdef _WIN32
#include <windows.h>

#include <string>
#endif

namespace zs::cli {

std::filesystem::path DefaultDataDir() {
#ifdef ZS_SOURCE_DATA_DIR
    return ZS_SOURCE_DATA_DIR;
#elif defined(_WIN32)
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) {
            return ".";
        }
        if (length < path.size()) {
            path.resize(length);
            return std::filesystem::path(path).parent_path();
        }
        path.resize(path.size() * 2);
    }
#else
    return ".";
#endif
}

DataFiles LoadDataFiles(std::optional<std::string_view> dataOption, std::ostream& err) {
    const std::filesystem::path dir = dataOption ? std::filesystem::path(std::string(*dataOption)) : DefaultDataDir();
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
