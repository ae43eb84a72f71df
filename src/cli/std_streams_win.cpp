// The Windows side of std_streams.h: UTF-16 arguments, and a console written in UTF-16.
#include <windows.h>
#include <shellapi.h>

#include <memory>
#include <string>
#include <vector>

#include "cli/std_streams.h"

namespace zs::cli {

namespace {

// With a length of -1 the count includes the terminating NUL, so 1 means an empty text and 0 a
// failed conversion; both give an empty string.
std::string Utf8FromWide(const wchar_t* text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1) {
        return {};
    }
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), size, nullptr, nullptr);
    utf8.pop_back();  // the terminating NUL
    return utf8;
}

std::string SystemMessage(DWORD code) {
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                            FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    // Frees the system-allocated message on every return; the deleter is skipped when nothing was
    // allocated.
    const std::unique_ptr<wchar_t, decltype(&LocalFree)> owned(text, &LocalFree);
    if (length == 0 || text == nullptr) {
        return "error " + std::to_string(code);
    }
    std::string message = Utf8FromWide(text);
    // Trailing line breaks, spaces and periods are removed, so a message "Access is denied."
    // followed by CR LF ends as "Access is denied" and can stand inside a longer line.
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' || message.back() == ' ' ||
                                message.back() == '.')) {
        message.pop_back();
    }
    return message;
}

}  // namespace

bool StandardStreamBuf::WriteAll(const char* bytes, std::size_t count) {
    const HANDLE handle = GetStdHandle(handle_ == StandardHandle::Output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) {
        reason_ = "there is no standard " + std::string(handle_ == StandardHandle::Output ? "output" : "error");
        return false;
    }
    DWORD mode = 0;
    // Only a console handle has a console mode; a file or pipe fails this call and gets the raw
    // bytes through WriteFile below.
    if (GetConsoleMode(handle, &mode)) {
        incomplete_.append(bytes, count);
        // A UTF-8 sequence cut at the buffer's end stays in incomplete_ and is prefixed to the
        // next Flush's bytes, so each wide conversion sees only whole characters.
        const std::size_t complete = CompleteUtf8Length(incomplete_);
        const int wide = MultiByteToWideChar(CP_UTF8, 0, incomplete_.data(), static_cast<int>(complete), nullptr, 0);
        std::wstring text(static_cast<std::size_t>(wide), L'\0');
        MultiByteToWideChar(CP_UTF8, 0, incomplete_.data(), static_cast<int>(complete), text.data(), wide);
        incomplete_.erase(0, complete);
        std::size_t done = 0;
        while (done < text.size()) {
            DWORD written = 0;
            // A zero count is treated as failure so that the loop cannot spin without making
            // progress.
            if (!WriteConsoleW(handle, text.data() + done, static_cast<DWORD>(text.size() - done), &written, nullptr) ||
                written == 0) {
                reason_ = SystemMessage(GetLastError());
                return false;
            }
            done += written;
        }
        return true;
    }
    while (count > 0) {
        DWORD written = 0;
        if (!WriteFile(handle, bytes, static_cast<DWORD>(count), &written, nullptr) || written == 0) {
            reason_ = SystemMessage(GetLastError());
            return false;
        }
        bytes += written;
        count -= written;
    }
    return true;
}

std::vector<std::string> CommandLineArguments(int argc, char* argv[]) {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    const std::unique_ptr<wchar_t*, decltype(&LocalFree)> owned(wide, &LocalFree);
    if (wide == nullptr) {
        // Without the wide command line the narrow one is all there is.
        return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>{};
    }
    std::vector<std::string> arguments;
    // Index 0 of the wide list is the program itself, skipped just as argv[0] is on the other
    // platforms.
    for (int i = 1; i < count; ++i) {
        arguments.push_back(Utf8FromWide(wide[i]));
    }
    return arguments;
}

// Windows raises no SIGPIPE; a write to a closed pipe already fails through WriteFile and is
// reported like any other failed write.
void PrepareStandardStreams() {}

}  // namespace zs::cli
