#include "cli/data_dir.h"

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

}  // namespace zs::cli
