/*
 * Reports failures to the user: ReportFailure turns an exception, or the lack of one, into text
 * and hands it to the chosen reporter, whose default shows a message box.
 */
#include "winui/error_report.h"

#include <string>

#include "winui/text.h"

namespace zs::winui {

void ShowErrorBox(HWND owner, std::wstring_view text, std::wstring_view caption) {
    ::MessageBoxW(owner, std::wstring(text).c_str(), std::wstring(caption).c_str(), MB_OK | MB_ICONERROR);
}

void ReportFailure(const ErrorReporter& reporter, HWND owner, const std::exception* error) {
    // An empty reporter makes the failure silent.
    if (!reporter) {
        return;
    }
    // what() is read as Windows-1252 bytes and widened.
    reporter(owner, error != nullptr ? WideFromCp1252(error->what()) : std::wstring(L"Unexpected error"), L"Error");
}

}  // namespace zs::winui
