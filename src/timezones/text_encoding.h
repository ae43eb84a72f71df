// Windows-1252 is the encoding of every text in the records, the data files and the composed
// location texts; these convert it at the edges (the UTF-16 form some files carry, and UTF-8
// output of the command-line tool).
#pragma once

#include <string>
#include <string_view>

namespace zs {

// Characters with no Windows-1252 form become '?', a surrogate pair a single '?'.
std::string Utf16ToWindows1252(std::u16string_view text);

// The five bytes code page 1252 leaves undefined map to the C1 controls of the same value, as
// Windows does.
std::string Windows1252ToUtf8(std::string_view text);

}  // namespace zs
