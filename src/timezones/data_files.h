// Loading and saving the lists in the program's data folder. Nothing here shows a message: each
// operation reports what happened and the caller tells the user.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fileio/replace_file.h"
#include "timezones/collections.h"

namespace zs {

inline constexpr std::string_view kTimeZoneFileName = "TimeZone.dat";
inline constexpr std::string_view kInstalledLocationFileName = "Location.dat";
inline constexpr std::string_view kUserLocationFileName = "Location.usr";
// Where a damaged Location.usr is kept: "Location.usr.<date>.bak", or with "-2", "-3" ... after the
// date when that name is taken, so no later damage overwrites an earlier copy.
std::filesystem::path KeptUserFileName(const std::filesystem::path& userDir);

inline constexpr std::string_view kTimeZoneLoadFailedText = "Unable to Load Time Zone Data!";
inline constexpr std::string_view kLocationLoadFailedText = "Unable to Load Location Data!";

// What the installed data files (TimeZone.dat, Location.dat) were found to be. The program knows
// the SHA-256 of the files it was built with; a file that differs is used only when it is whole
// (its record count matches its size) and every record is plausible (data_file.h), as a file of
// another release; otherwise it is damaged and not used at all.
enum class InstalledCheck { NotRead, AsBuilt, OtherRelease, Damaged };

// The message for a damaged installed file ('\n' are line breaks).
std::string DamagedDataText(std::string_view fileName);
// The message for a Location.usr that was not whole; empty when it was.
std::string UserListNotWholeText(const CLocations& locations);

// The SHA-256 (lower-case hex) of the installed files this program was built with.
std::string_view BuiltDigest(std::string_view fileName);

// Reads TimeZone.dat with the checks above. On failure zones keeps whatever had been read before
// the failure; a damaged file leaves zones empty.
bool LoadTimeZones(const std::filesystem::path& dataDir, CTimeZones& zones, InstalledCheck* check = nullptr);

// Reads Location.usr when it exists, else Location.dat. A Location.usr that exists but does not
// read is a failure; there is no fall-back then, so the user's list is never silently swapped,
// and locations.UserFileRejected records it for SaveLocations.
// Location.usr is looked for in userDir, Location.dat in dataDir.
// Location.dat goes through the installed files' checks (installedCheck says what they found;
// NotRead when Location.usr was used). A Location.usr that is not whole gives its whole records,
// and a copy of it as it was is kept (locations.KeptCopyName).
bool LoadLocations(const std::filesystem::path& userDir, const std::filesystem::path& dataDir, CLocations& locations,
                   InstalledCheck* installedCheck = nullptr);
inline bool LoadLocations(const std::filesystem::path& dataDir, CLocations& locations) {
    return LoadLocations(dataDir, dataDir, locations);
}

// Writes Location.usr when the list differs from Location.dat's, and removes it when it is the
// same, so a list the user never changed follows the installed data of each new release. The new
// bytes go to a file beside Location.usr which then replaces it, so a crash or a full disk leaves
// the previous list intact. A Location.usr that failed to load at start, or does not read now, is
// first kept under KeptUserFileName (saving twice keeps it only once). Blank records are never
// written. Returns why a step failed; Location.usr is then as it was, or kept.
// Location.usr (and its kept copy) go to userDir; Location.dat is read from dataDir.
WriteResult SaveLocations(const std::filesystem::path& userDir, const std::filesystem::path& dataDir,
                          const CLocations& locations);
inline WriteResult SaveLocations(const std::filesystem::path& dataDir, const CLocations& locations) {
    return SaveLocations(dataDir, dataDir, locations);
}

// SaveLocations's first part, for a save of several files as one step: keeps a damaged file's copy
// and says what Location.usr is to become (new bytes, removed, or nothing to do).
WriteResult PlanLocationsSave(const std::filesystem::path& userDir, const std::filesystem::path& dataDir,
                              const CLocations& locations, std::optional<FileReplacement>& plan);

enum class RevertResult {
    Reverted,    // working holds the installed list
    FileMissing,
    OpenFailed,
    ReadFailed,  // quietly: the file is damaged
    NoRecords,
};

// The file part of the Locations page's Revert: on success replaces working with the records of
// Location.dat, in file order; otherwise working is unchanged.
RevertResult RevertLocations(const std::filesystem::path& dataDir, std::vector<LocationRecord>& working);

// The error text the page shows for a result; empty when nothing is to be shown.
std::string_view RevertMessage(RevertResult result);

// The question the page asks before reverting ('\n' are line breaks).
inline constexpr std::string_view kRevertQuestion =
    "You are about to delete all your custom location information\n"
    " and revert to the original installed locations.\n\n Do you wish to continue?";

}  // namespace zs
