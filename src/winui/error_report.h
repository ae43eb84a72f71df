// How a failure reaches the user. The program shows a message box; a test puts its own reporter in
// its place to see the failure path without a box that nobody can close.
#pragma once

#include <windows.h>

#include <functional>
#include <string_view>

namespace zs::winui {

using ErrorReporter = std::function<void(HWND owner, std::wstring_view text, std::wstring_view caption)>;

// The program's own reporter: a message box with the error icon.
void ShowErrorBox(HWND owner, std::wstring_view text, std::wstring_view caption);

}  // namespace zs::winui
