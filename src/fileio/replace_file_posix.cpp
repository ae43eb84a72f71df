#include "fileio/replace_file.h"

namespace zs {

bool MoveFileOver(const std::filesystem::path& from, const std::filesystem::path& to) {
    // POSIX rename replaces the target atomically.
    std::error_code error;
    std::filesystem::rename(from, to, error);
    return !error;
}

}  // namespace zs
