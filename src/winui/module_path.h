#pragma once

#include <windows.h>

#include <filesystem>

namespace zs::winui {

// The full path of a loaded module's file (the program itself for nullptr), any length.
std::filesystem::path ModuleFilePath(HMODULE module = nullptr);

// Looks up an exported function by name in a module that is already loaded, so the program still
// runs on systems that lack it. Returns nullptr when absent.
template <typename Function>
Function LookUpFunction(const wchar_t* moduleName, const char* functionName) {
    const HMODULE module = ::GetModuleHandleW(moduleName);
    if (module == nullptr) {
        return nullptr;
    }
    const FARPROC address = ::GetProcAddress(module, functionName);
    return reinterpret_cast<Function>(reinterpret_cast<void*>(address));
}

}  // namespace zs::winui
