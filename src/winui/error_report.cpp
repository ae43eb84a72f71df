#include "winui/error_report.h"

#include <string>

namespace zs::winui {

void ShowErrorBox(HWND owner, std::wstring_view text, std::wstring_view caption) {
    ::MessageBoxW(owner, std::wstring(text).c_str(), std::wstring(caption).c_str(), MB_OK | MB_ICONERROR);
}

}  // namespace zs::winui
