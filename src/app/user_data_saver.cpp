/*
 * Writes the settings file and, when asked, the user's list of cities as one replacement, and
 * decides what follows a failure. SaveAt plans both files and passes them to ReplaceFilesTogether,
 * keeping a record per file of what it is and how its write went. Save retries once in this copy's
 * fall-back folder when the failure is one another folder can cure. On success there, paths_
 * points at that folder for the rest of the run; otherwise a box names each failed file, its
 * folder and its reason.
 */
#include "app/user_data_saver.h"

#include <algorithm>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "timezones/data_files.h"
#include "winui/error_report.h"
#include "winui/text.h"

namespace zs {
namespace {

// One file of a save: its path, the words naming it in messages, and how its write went.
struct FileSave {
    std::filesystem::path file;
    const wchar_t* what;
    WriteResult result;
};

// Both files as one step: a failure of either leaves both as they were.
std::vector<FileSave> SaveAt(const ProgramPaths& paths, const SettingsRecord& settings, const CLocations* locations) {
    // saves[0] is always the settings file and saves[1], when present, the list, in the same order
    // as files below.
    std::vector<FileSave> saves{{paths.settingsFile, L"your settings", {}}};
    std::vector<FileReplacement> files;
    std::string settingsBytes;
    saves[0].result = settings.SettingsFileBytes(paths.settingsFile, settingsBytes);
    // A failure here returns before any file is touched.
    if (!saves[0].result) {
        return saves;
    }
    files.push_back({paths.settingsFile, std::move(settingsBytes)});
    if (locations != nullptr) {
        const std::filesystem::path list = paths.userDirectory / kUserLocationFileName;
        std::optional<FileReplacement> plan;
        saves.push_back({list, L"your list of cities",
                         PlanLocationsSave(paths.userDirectory, paths.dataDirectory, *locations, plan)});
        if (!saves[1].result) {
            return saves;
        }
        // With no plan only the settings file is replaced.
        if (plan) {
            files.push_back(std::move(*plan));
        }
    }
    // Index into files; it lines up with saves because both put the settings first. For example, a
    // failed list write gives 1 and marks saves[1].
    std::size_t failed = 0;
    if (const WriteResult result = ReplaceFilesTogether(files, &failed); !result) {
        saves[failed].result = result;
    }
    return saves;
}

const FileSave* FirstFailure(const std::vector<FileSave>& saves) {
    const auto failed = std::find_if(saves.begin(), saves.end(), [](const FileSave& s) { return !s.result; });
    return failed == saves.end() ? nullptr : &*failed;
}

std::wstring Reason(WriteFailure failure) { return winui::WideFromCp1252(WriteFailureReason(failure)); }

// Another folder helps where this one cannot be written; not where a program holds the file.
bool AnotherFolderHelps(WriteFailure failure) {
    // Only these kinds lead to a retry elsewhere; for any other the retry could not succeed.
    return failure == WriteFailure::ReadOnly || failure == WriteFailure::DiskFull || failure == WriteFailure::Other;
}

void ShowMovedNotice(HWND owner, const std::filesystem::path& from, WriteFailure why, const std::filesystem::path& to) {
    const std::wstring text = L"Zonescape cannot save in its own folder\n" + from.wstring() + L"\nbecause " +
                              Reason(why) + L".\n\nYour settings and your list of cities are kept in\n" +
                              to.wstring() + L"\ninstead, and read from there at every start.";
    ::MessageBoxW(owner, text.c_str(), kUserDataNoticeCaption, MB_OK | MB_ICONINFORMATION);
}

void ShowFailure(HWND owner, const std::vector<FileSave>& saves, const std::wstring& alsoTried) {
    std::wstring text;
    for (const FileSave& save : saves) {
        if (save.result) {
            continue;
        }
        text += std::wstring(L"Zonescape could not save ") + save.what + L".\n\nFile: " +
                save.file.filename().wstring() + L"\nFolder: " + save.file.parent_path().wstring() +
                L"\nReason: " + Reason(save.result.failure) + L".\n\n";
    }
    text += alsoTried + L"The files there are as they were before; this session's changes are not saved.";
    winui::ShowErrorBox(owner, text, L"Error");
}

}  // namespace

bool CUserDataSaver::Save(HWND owner, const SettingsRecord& settings, const CLocations* locations, Tell tell) {
    const std::vector<FileSave> saves = SaveAt(paths_, settings, locations);
    const FileSave* failed = FirstFailure(saves);
    if (failed == nullptr) {
        return true;
    }
    std::wstring alsoTried;
    // Example: a read-only program folder with a known fall-back retries there; a copy already in
    // its fall-back does not.
    if (!paths_.UsesFallback() && !paths_.fallbackDirectory.empty() && AnotherFolderHelps(failed->result.failure)) {
        // A copy, so paths_ stays unchanged unless the retry succeeds.
        ProgramPaths moved = paths_;
        moved.MoveToFallback();
        std::error_code ignored;
        // A folder that cannot be made shows up as the retry's own failure.
        std::filesystem::create_directories(moved.userDirectory, ignored);
        const std::vector<FileSave> again = SaveAt(moved, settings, locations);
        if (const FileSave* stillFailed = FirstFailure(again); stillFailed == nullptr) {
            // Without this, the next start reading from the fall-back would find no list of the
            // user's.
            if (locations == nullptr) {
                // The list was not to be saved (unchanged), but it goes where the settings went.
                std::error_code copyFailed;
                std::filesystem::copy_file(paths_.userDirectory / kUserLocationFileName,
                                           moved.userDirectory / kUserLocationFileName,
                                           std::filesystem::copy_options::overwrite_existing, copyFailed);
            }
            // Taken before paths_ changes, for the notice.
            const std::filesystem::path from = paths_.userDirectory;
            // paths_ refers to the owner's ProgramPaths, so later saves and reads by the owner use
            // the fall-back too.
            paths_.MoveToFallback();
            if (tell == Tell::User) {
                ShowMovedNotice(owner, from, failed->result.failure, paths_.userDirectory);
            }
            return true;
        } else {
            // The retry's reason is put after the first attempt's failures in the box.
            alsoTried = L"Saving them in " + moved.userDirectory.wstring() + L" failed too, because " +
                        Reason(stillFailed->result.failure) + L".\n\n";
        }
    }
    if (tell == Tell::User) {
        // Reports the first attempt's failures. With Tell::Nobody the result is only returned.
        ShowFailure(owner, saves, alsoTried);
    }
    return false;
}

}  // namespace zs
