#include "winui/text.h"

#include "text/windows1252.h"

namespace zs::winui {

// wchar_t is a UTF-16 unit on Windows, so the strings convert unit by unit.
static_assert(sizeof(wchar_t) == sizeof(char16_t));

std::wstring WideFromCp1252(std::string_view text) {
    const std::u16string wide = Windows1252ToUtf16(text);
    return {wide.begin(), wide.end()};
}

std::string Cp1252FromWide(std::wstring_view text) {
    const std::u16string wide(text.begin(), text.end());
    return Utf16ToWindows1252(wide);
}

}  // namespace zs::winui
