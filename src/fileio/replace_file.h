// Files the program writes (the settings, the user's locations) are never rewritten in place: the
// new content goes to a file beside the old one, which then replaces it in one step, so a crash or
// a full disk leaves the old file whole and a reader never meets a half-written one.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zs {

// Why a file could not be written, in the terms a user can act on.
enum class WriteFailure {
    None,
    ReadOnly,  // the folder (or the file) may not be written: a protected folder, a read-only disk
    DiskFull,
    Locked,    // another program holds the file open
    Unreadable,  // the file to be updated cannot be read, so it is left as it is
    Other,
};

// The outcome of a write; true when it succeeded.
struct [[nodiscard]] WriteResult {
    WriteFailure failure = WriteFailure::None;
    explicit operator bool() const { return failure == WriteFailure::None; }
};

// Renames from to to, replacing any file at to. Fails and leaves both as they were when it cannot.
WriteResult MoveFileOver(const std::filesystem::path& from, const std::filesystem::path& to);

// Writes bytes to "<path>.new", then moves it over path. On any failure the old file is untouched
// and nothing is left behind.
WriteResult WriteFileReplacing(const std::filesystem::path& path, std::string_view bytes);

// One file of a save: its new bytes, or nothing to remove it.
struct FileReplacement {
    std::filesystem::path path;
    std::optional<std::string> bytes;
};

// Replaces several files as one step: every new file is written to "<path>.new" and flushed first;
// only then is each old file set aside as "<path>.old" and the new one moved into its place. When
// any step fails, every file is put back as it was and nothing is left beside them; failedFile (when
// given) is then the index of the file whose step failed.
WriteResult ReplaceFilesTogether(std::span<const FileReplacement> files, std::size_t* failedFile = nullptr);

// What a save ended at any moment may leave beside path: "<path>.new" is removed, and "<path>.old"
// either removed or, when path itself is gone, put back. Run at start for each file the program saves.
void RemoveLeftoversOfSaving(const std::filesystem::path& path);

// Removes a file; a missing file is no failure.
WriteResult RemoveFile(const std::filesystem::path& path);

// The file a new content is written to before it replaces path, and where the old one steps aside.
std::filesystem::path NewFileOf(const std::filesystem::path& path);
std::filesystem::path OldFileOf(const std::filesystem::path& path);

// Creates (or truncates) file, writes bytes and flushes them to the disk; on failure removes it.
WriteResult WriteFlushedFile(const std::filesystem::path& file, std::string_view bytes);

// The reason in words, to follow "because": "the folder cannot be written to", "the disk is full".
std::string_view WriteFailureReason(WriteFailure failure);

}  // namespace zs
