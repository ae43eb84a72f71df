// Loading and saving the lists in the program's data folder. Nothing here shows a message: each
// operation reports what happened and the caller tells the user.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "fileio/replace_file.h"
#include "timezones/collections.h"

namespace zs {

inline constexpr std::string_view kTimeZoneFileName = "TimeZone.dat";
inline constexpr std::string_view kInstalledLocationFileName = "Location.dat";
inline constexpr std::string_view kUserLocationFileName = "Location.usr";
// Where an unreadable Location.usr is kept before a new one takes its place.
inline constexpr std::string_view kRejectedUserLocationFileName = "Location.usr.bak";

inline constexpr std::string_view kTimeZoneLoadFailedText = "Unable to Load Time Zone Data!";
inline constexpr std::string_view kLocationLoadFailedText = "Unable to Load Location Data!";

// Reads TimeZone.dat. On failure zones keeps whatever had been read before the failure.
bool LoadTimeZones(const std::filesystem::path& dataDir, CTimeZones& zones);

// Reads Location.usr when it exists, else Location.dat. A Location.usr that exists but does not
// read is a failure; there is no fall-back then, so the user's list is never silently swapped,
// and locations.UserFileRejected records it for SaveLocations.
// Location.usr is looked for in userDir, Location.dat in dataDir.
bool LoadLocations(const std::filesystem::path& userDir, const std::filesystem::path& dataDir, CLocations& locations);
inline bool LoadLocations(const std::filesystem::path& dataDir, CLocations& locations) {
    return LoadLocations(dataDir, dataDir, locations);
}

// Writes Location.usr when the list differs from Location.dat's, and removes it when it is the
// same, so a list the user never changed follows the installed data of each new release. The new
// bytes go to a file beside Location.usr which then replaces it, so a crash or a full disk leaves
// the previous list intact. A Location.usr that failed to load at start, or
// does not read now, is first kept as Location.usr.bak (saving twice keeps it only once). Returns
// why a step failed; Location.usr is then as it was, or kept as Location.usr.bak.
// Location.usr (and Location.usr.bak) go to userDir; Location.dat is read from dataDir.
WriteResult SaveLocations(const std::filesystem::path& userDir, const std::filesystem::path& dataDir,
                          const CLocations& locations);
inline WriteResult SaveLocations(const std::filesystem::path& dataDir, const CLocations& locations) {
    return SaveLocations(dataDir, dataDir, locations);
}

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
