// The help file beside the program, opened through HTML Help when the system has it.
#pragma once

#include <windows.h>

#include <filesystem>

namespace zs {

// Opens the help file at its table of contents; does nothing where HTML Help is missing.
void ShowHelpContents(HWND owner, const std::filesystem::path& helpFile);

}  // namespace zs
