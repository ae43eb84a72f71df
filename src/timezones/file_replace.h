// Moving a finished file over an existing one in a single step, so a reader never meets a
// half-written file and a failed write leaves the old one whole.
#pragma once

#include <filesystem>

namespace zs {

// Renames from to to, replacing any file at to. Returns false and leaves both as they were
// when it cannot.
bool MoveFileOver(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace zs
