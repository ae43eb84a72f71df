// How a failure reaches the user. The program shows a message box; a test puts its own reporter in
// its place to see the failure path without a box that nobody can close. Every window, dialog,
// sheet, page and control procedure runs its handler through GuardedCall, so no exception crosses
// a Windows callback and each one is told the same way.
#pragma once

#include <windows.h>

#include <exception>
#include <functional>
#include <optional>
#include <string_view>
#include <type_traits>

namespace zs::winui {

using ErrorReporter = std::function<void(HWND owner, std::wstring_view text, std::wstring_view caption)>;

// The program's own reporter: a message box with the error icon.
void ShowErrorBox(HWND owner, std::wstring_view text, std::wstring_view caption);

// Tells reporter of a failure: the exception's text, or "Unexpected error" for one that is not a
// std::exception; the caption is "Error".
void ReportFailure(const ErrorReporter& reporter, HWND owner, const std::exception* error);

// Runs handler; the handler's result, or nothing after a failure, which is reported.
template <typename Handler>
auto GuardedCall(const ErrorReporter& reporter, HWND owner, Handler&& handler)
    -> std::optional<std::invoke_result_t<Handler>> {
    try {
        return std::forward<Handler>(handler)();
    } catch (const std::exception& error) {
        ReportFailure(reporter, owner, &error);
    } catch (...) {
        ReportFailure(reporter, owner, nullptr);
    }
    return std::nullopt;
}

}  // namespace zs::winui
