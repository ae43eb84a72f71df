#include "fileio/replace_file.h"

#include <fstream>
#include <system_error>

namespace zs {

bool WriteFileReplacing(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::path fresh = path;
    fresh += ".new";
    bool written = false;
    {
        std::ofstream out(fresh, std::ios::binary | std::ios::trunc);
        if (out) {
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            out.close();
            written = !out.fail();
        }
    }
    if (written && MoveFileOver(fresh, path)) {
        return true;
    }
    std::error_code ignored;
    std::filesystem::remove(fresh, ignored);
    return false;
}

}  // namespace zs
