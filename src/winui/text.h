// Texts are Windows-1252 bytes everywhere in the program's records and files; the user interface
// speaks UTF-16. These are the only conversions between the two.
#pragma once

#include <string>
#include <string_view>

namespace zs::winui {

std::wstring WideFromCp1252(std::string_view text);
// Characters that Windows-1252 cannot hold become '?'.
std::string Cp1252FromWide(std::wstring_view text);

}  // namespace zs::winui
