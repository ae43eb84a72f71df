// Files the program writes (the settings, the user's locations) are never rewritten in place: the
// new content goes to a file beside the old one, which then replaces it in one step, so a crash or
// a full disk leaves the old file whole and a reader never meets a half-written one.
#pragma once

#include <filesystem>
#include <string_view>

namespace zs {

// Renames from to to, replacing any file at to. Returns false and leaves both as they were when it
// cannot.
bool MoveFileOver(const std::filesystem::path& from, const std::filesystem::path& to);

// Writes bytes to "<path>.new", then moves it over path. Returns false (the old file untouched,
// nothing left behind) on any failure.
bool WriteFileReplacing(const std::filesystem::path& path, std::string_view bytes);

}  // namespace zs
