/*
 * Returns a module's file path by retrying GetModuleFileNameW with a buffer that doubles until the
 * path fits.
 */
#include "winui/module_path.h"

#include <string>

namespace zs::winui {

std::filesystem::path ModuleFilePath(HMODULE module) {
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetModuleFileNameW(module, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0) {
            return {};
        }
        // A result equal to the buffer size means the path was cut short, so the buffer grows:
        // 260, then 520, and so on.
        if (length < buffer.size()) {
            buffer.resize(length);
            return std::filesystem::path(buffer);
        }
        buffer.resize(buffer.size() * 2);
    }
}

}  // namespace zs::winui
