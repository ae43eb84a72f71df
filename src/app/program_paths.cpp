/*
 * Decides where the program's files live. Help, settings and data sit beside the program, and user
 * files do too unless that folder cannot be written and a fall-back folder for this copy, under
 * the given root, already holds user files. That folder is named from the program folder's name
 * plus 8 hex digits of a SHA-256 of its case-folded normal path. Files from a single shared
 * fall-back at the root are copied into it when it has none.
 */
#include "app/program_paths.h"

#include <string>
#include <system_error>
#include <vector>

#include "fileio/replace_file.h"
#include "fileio/sha256.h"
#include "timezones/data_files.h"

namespace zs {
namespace {

namespace fs = std::filesystem;

bool Exists(const fs::path& path) {
    std::error_code error;
    // The error_code form makes an unreadable path count as absent instead of throwing.
    return fs::exists(path, error);
}

bool HoldsUserFiles(const fs::path& folder, const fs::path& settingsName) {
    return Exists(folder / settingsName) || Exists(folder / kUserLocationFileName);
}

// Files of an earlier release's one shared fall-back, copied into this copy's own.
void AdoptSharedFallback(const fs::path& root, const fs::path& own, const fs::path& settingsName) {
    std::error_code error;
    // Errors are ignored here; a failed copy just leaves that file missing from the copy's folder.
    fs::create_directories(own, error);
    for (const fs::path& name : {settingsName, fs::path(kUserLocationFileName)}) {
        if (Exists(root / name)) {
            // skip_existing keeps any file already in the copy's own folder.
            fs::copy_file(root / name, own / name, fs::copy_options::skip_existing, error);
        }
    }
}

}  // namespace

bool ProgramPaths::CanWriteIn(const fs::path& folder) {
    // As large as a settings file gets, so a full disk counts as a folder that cannot be written.
    const std::string bytes(16 * 1024, '\0');
    const fs::path probe = folder / "Zonescape write test.tmp";
    if (!WriteFlushedFile(probe, bytes)) {
        return false;
    }
    // The folder counts as writable only if the probe can also be removed.
    return static_cast<bool>(RemoveFile(probe));
}

fs::path OwnFallbackFolder(const fs::path& root, const fs::path& programFolder) {
    // Case folded (ASCII), as Windows compares paths, so one folder always gives one name.
    std::u8string full = programFolder.lexically_normal().u8string();
    for (char8_t& c : full) {
        if (c >= u8'A' && c <= u8'Z') {
            c = static_cast<char8_t>(c - u8'A' + u8'a');
        }
    }
    const std::vector<std::uint8_t> bytes(full.begin(), full.end());
    // Only the first 8 hex digits (4 bytes) are kept. Because of the folding, "C:\Apps\Zonescape"
    // and "c:\apps\zonescape" give the same name.
    const std::string digest = HexOf(Sha256(bytes)).substr(0, 8);
    fs::path name = programFolder.filename();
    // A path whose last part is empty, such as a drive root, falls back to "Zonescape".
    if (name.empty()) {
        name = "Zonescape";
    }
    name += " " + digest;
    return root / name;
}

ProgramPaths ProgramPaths::FromProgramFile(const fs::path& programFile, const fs::path& fallbackRoot,
                                           const WritableTest& writable) {
    ProgramPaths paths;
    // Copies are changed, so "Zonescape.exe" gives "Zonescape.chm" and "Zonescape.ini" in the same
    // folder.
    paths.helpFile = fs::path(programFile).replace_extension(".chm");
    paths.dataDirectory = programFile.parent_path();
    paths.userDirectory = paths.dataDirectory;
    paths.settingsFile = fs::path(programFile).replace_extension(".ini");
    // An empty root leaves no fall-back at all, and everything stays beside the program.
    if (fallbackRoot.empty()) {
        return paths;
    }
    paths.fallbackDirectory = OwnFallbackFolder(fallbackRoot, paths.dataDirectory);
    if (writable(paths.dataDirectory)) {
        return paths;
    }
    const fs::path settingsName = paths.settingsFile.filename();
    // Adopts only when the copy's own folder has no user files, so its files are never replaced by
    // shared ones.
    if (!HoldsUserFiles(paths.fallbackDirectory, settingsName) && HoldsUserFiles(fallbackRoot, settingsName)) {
        AdoptSharedFallback(fallbackRoot, paths.fallbackDirectory, settingsName);
    }
    // With no user files anywhere, the paths stay beside the program, with fallbackDirectory
    // already set for a later MoveToFallback.
    if (HoldsUserFiles(paths.fallbackDirectory, settingsName)) {
        paths.MoveToFallback();
    }
    return paths;
}

void ProgramPaths::MoveToFallback() {
    settingsFile = fallbackDirectory / settingsFile.filename();
    userDirectory = fallbackDirectory;
}

void RemoveLeftoversOfSaving(const ProgramPaths& paths) {
    RemoveLeftoversOfSaving(paths.settingsFile);
    // The location file is cleaned in whichever user directory was chosen.
    RemoveLeftoversOfSaving(paths.userDirectory / kUserLocationFileName);
}

}  // namespace zs
