/*
 * Carries out the Windows side of replacing files: MoveFileExW to move one file over another, and
 * CreateFileW with WriteFile and FlushFileBuffers for a new file flushed to the disk. GetLastError
 * codes become the WriteFailure a user can act on, and a failed write deletes its partial file.
 */
#include <windows.h>

#include <algorithm>
#include <memory>
#include <type_traits>

#include "fileio/replace_file.h"

namespace zs {
namespace {

WriteFailure FailureOf(DWORD error) {
    switch (error) {
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
    case ERROR_NOT_READY:
        return WriteFailure::ReadOnly;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return WriteFailure::DiskFull;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_USER_MAPPED_FILE:
        return WriteFailure::Locked;
    default:
        return WriteFailure::Other;
    }
}

struct FileCloser {
    void operator()(HANDLE file) const { ::CloseHandle(file); }
};
using UniqueFile = std::unique_ptr<std::remove_pointer_t<HANDLE>, FileCloser>;

WriteFailure WriteAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        // WriteFile takes a DWORD count, so the bytes go in chunks of at most 1 MiB (1U << 20): 3
        // MiB take three calls, each dropping its written count from the front.
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1U << 20));
        DWORD written = 0;
        if (::WriteFile(file, bytes.data(), chunk, &written, nullptr) == 0) {
            return FailureOf(::GetLastError());
        }
        bytes.remove_prefix(written);
    }
    return ::FlushFileBuffers(file) != 0 ? WriteFailure::None : FailureOf(::GetLastError());
}

}  // namespace

WriteResult MoveFileOver(const std::filesystem::path& from, const std::filesystem::path& to) {
    // Said outright rather than trusting the C++ library's rename to replace an existing file;
    // write-through so the new file is on disk when the old one is gone.
    if (::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) == 0) {
        return {FailureOf(::GetLastError())};
    }
    return {};
}

WriteResult WriteFlushedFile(const std::filesystem::path& file, std::string_view bytes) {
    // Share mode 0 keeps other programs from opening the file while it is written; CREATE_ALWAYS
    // truncates a file already there.
    const HANDLE opened =
        ::CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (opened == INVALID_HANDLE_VALUE) {
        return {FailureOf(::GetLastError())};
    }
    WriteFailure failure = WriteFailure::None;
    {
        const UniqueFile handle(opened);  // closed before anything moves it
        failure = WriteAll(handle.get(), bytes);
    }
    if (failure != WriteFailure::None) {
        ::DeleteFileW(file.c_str());
    }
    return {failure};
}

}  // namespace zs
