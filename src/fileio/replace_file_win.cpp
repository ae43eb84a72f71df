#include <windows.h>

#include "fileio/replace_file.h"

namespace zs {

bool MoveFileOver(const std::filesystem::path& from, const std::filesystem::path& to) {
    // Said outright rather than trusting the C++ library's rename to replace an existing file;
    // write-through so the new file is on disk when the old one is gone.
    return MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

}  // namespace zs
