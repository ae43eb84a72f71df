#include "winui/system_library.h"

#include <string>

namespace zs::winui {

HMODULE LoadSystemLibrary(const wchar_t* name) {
    if (const HMODULE library = ::LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) {
        return library;
    }
    // Windows before 8 without its loader update does not know the flag and says so with
    // ERROR_INVALID_PARAMETER; there the full path names the system folder's file alone.
    if (::GetLastError() != ERROR_INVALID_PARAMETER) {
        return nullptr;
    }
    const UINT length = ::GetSystemDirectoryW(nullptr, 0);  // counts the terminating null
    if (length == 0) {
        return nullptr;
    }
    std::wstring path(length, L'\0');
    const UINT written = ::GetSystemDirectoryW(path.data(), length);
    if (written == 0 || written >= length) {
        return nullptr;
    }
    path.resize(written);
    path += L'\\';
    path += name;
    return ::LoadLibraryW(path.c_str());
}

SetLayeredWindowAttributesFunction LayeredWindowAttributes() {
    static const auto function =
        SystemFunction<SetLayeredWindowAttributesFunction>(L"user32.dll", "SetLayeredWindowAttributes");
    return function;
}

}  // namespace zs::winui
