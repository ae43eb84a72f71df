// The wide-character forms of the program's one Windows-1252 conversion (text/windows1252.h, where
// its rule for characters outside Windows-1252 is stated), for the wide Win32 functions.
#pragma once

#include <string>
#include <string_view>

namespace zs::winui {

std::wstring WideFromCp1252(std::string_view text);
std::string Cp1252FromWide(std::wstring_view text);

}  // namespace zs::winui
