#include "fileio/replace_file.h"

#include <vector>

#include <system_error>

namespace zs {
namespace {

namespace fs = std::filesystem;

bool Exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

WriteFailure FailureOfRemove(const std::error_code& error) {
    if (error == std::errc::permission_denied || error == std::errc::read_only_file_system ||
        error == std::errc::operation_not_permitted) {
        return WriteFailure::ReadOnly;
    }
    return error == std::errc::device_or_resource_busy ? WriteFailure::Locked : WriteFailure::Other;
}

void RemoveQuietly(const fs::path& path) {
    std::error_code ignored;
    fs::remove(path, ignored);
}

}  // namespace

fs::path NewFileOf(const fs::path& path) {
    fs::path fresh = path;
    fresh += ".new";
    return fresh;
}

fs::path OldFileOf(const fs::path& path) {
    fs::path old = path;
    old += ".old";
    return old;
}

WriteResult WriteFileReplacing(const fs::path& path, std::string_view bytes) {
    const FileReplacement one{path, std::string(bytes)};
    return ReplaceFilesTogether(std::span(&one, 1));
}

WriteResult ReplaceFilesTogether(std::span<const FileReplacement> files, std::size_t* failedFile) {
    auto blame = [failedFile](std::size_t index) {
        if (failedFile != nullptr) {
            *failedFile = index;
        }
    };
    // First every new file, written and flushed: a failure here touches no old file.
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!files[i].bytes) {
            continue;
        }
        if (const WriteResult written = WriteFlushedFile(NewFileOf(files[i].path), *files[i].bytes); !written) {
            for (std::size_t j = 0; j < i; ++j) {
                RemoveQuietly(NewFileOf(files[j].path));
            }
            blame(i);
            return written;
        }
    }
    // Then each old file steps aside (a rename: it needs no room on the disk) and the new one takes
    // its place. A step that fails puts back every file already replaced.
    std::vector<bool> setAside(files.size(), false);
    std::vector<bool> placed(files.size(), false);
    WriteResult step;
    for (std::size_t i = 0; i < files.size() && step; ++i) {
        const FileReplacement& file = files[i];
        if (Exists(file.path)) {
            step = MoveFileOver(file.path, OldFileOf(file.path));
            setAside[i] = static_cast<bool>(step);
        }
        if (step && file.bytes) {
            step = MoveFileOver(NewFileOf(file.path), file.path);
            placed[i] = static_cast<bool>(step);
        }
        if (!step) {
            blame(i);
        }
    }
    for (std::size_t i = files.size(); i-- > 0;) {
        const fs::path& path = files[i].path;
        if (!step) {
            if (setAside[i]) {
                (void)MoveFileOver(OldFileOf(path), path);  // over the new file, if it was placed
            } else if (placed[i]) {
                RemoveQuietly(path);  // there was none before
            }
            RemoveQuietly(NewFileOf(path));
        } else if (setAside[i]) {
            RemoveQuietly(OldFileOf(path));
        }
    }
    return step;
}

void RemoveLeftoversOfSaving(const fs::path& path) {
    RemoveQuietly(NewFileOf(path));
    const fs::path old = OldFileOf(path);
    if (!Exists(old)) {
        return;
    }
    // Ended between setting the old file aside and putting the new one in its place: the old one
    // is all there is.
    if (!Exists(path)) {
        (void)MoveFileOver(old, path);
    } else {
        RemoveQuietly(old);
    }
}

WriteResult RemoveFile(const fs::path& path) {
    std::error_code error;
    fs::remove(path, error);
    return error ? WriteResult{FailureOfRemove(error)} : WriteResult{};
}

std::string_view WriteFailureReason(WriteFailure failure) {
    switch (failure) {
    case WriteFailure::ReadOnly:
        return "the folder cannot be written to (it is read-only or protected)";
    case WriteFailure::DiskFull:
        return "the disk is full";
    case WriteFailure::Locked:
        return "the file is in use by another program";
    case WriteFailure::Unreadable:
        return "the file there cannot be read, so it was left as it is";
    case WriteFailure::Other:
        return "the file could not be written";
    case WriteFailure::None:
        break;
    }
    return {};
}

}  // namespace zs
