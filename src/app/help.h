// The help file beside the program, opened through HTML Help when the system has it.
#pragma once

#include <windows.h>

#include <filesystem>

namespace zs {

// Opens the help file at its table of contents; does nothing where HTML Help is missing.
void ShowHelpContents(HWND owner, const std::filesystem::path& helpFile);

// Opens the topic the help file's context map gives the number (a settings page's F1). False when
// HTML Help is missing or the number leads to no topic.
bool ShowHelpTopic(HWND owner, const std::filesystem::path& helpFile, unsigned contextId);

// Closes every help window this process opened.
void CloseHelpWindows();

}  // namespace zs
