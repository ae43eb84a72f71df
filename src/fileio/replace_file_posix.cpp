/*
 * Carries out the POSIX side of replacing files: moving one file over another with rename, and
 * writing a new file flushed to the disk. errno values become the WriteFailure a user can act on,
 * and a failed write removes its partial file.
 */
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "fileio/replace_file.h"

namespace zs {
namespace {

WriteFailure FailureOf(int error) {
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
        return WriteFailure::ReadOnly;
    case ENOSPC:
    case EDQUOT:
        return WriteFailure::DiskFull;
    case EBUSY:
    case ETXTBSY:
        return WriteFailure::Locked;
    default:
        return WriteFailure::Other;
    }
}

// write may take only part of the bytes, so the rest is written on the next pass, and EINTR is
// retried. fsync then puts them on the disk before any rename.
WriteFailure WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return FailureOf(errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return ::fsync(fd) == 0 ? WriteFailure::None : FailureOf(errno);
}

}  // namespace

WriteResult MoveFileOver(const std::filesystem::path& from, const std::filesystem::path& to) {
    // POSIX rename replaces the target atomically.
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        return {FailureOf(errno)};
    }
    return {};
}

WriteResult WriteFlushedFile(const std::filesystem::path& file, std::string_view bytes) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return {FailureOf(errno)};
    }
    WriteFailure failure = WriteAll(fd, bytes);
    // A close error is kept only when the writes succeeded, so the first failure is the one
    // reported.
    if (::close(fd) != 0 && failure == WriteFailure::None) {
        failure = FailureOf(errno);
    }
    if (failure != WriteFailure::None) {
        ::unlink(file.c_str());
    }
    return {failure};
}

}  // namespace zs
