#pragma once

#include <windows.h>

#include <filesystem>

namespace zs::winui {

// The full path of a loaded module's file (the program itself for nullptr), any length.
std::filesystem::path ModuleFilePath(HMODULE module = nullptr);

}  // namespace zs::winui
