// Where zonescape-cli reads its data files when --data does not say, and loading them with a
// message that names the file.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string_view>

#include "cli/options.h"
#include "places/gazetteer.h"
#include "timezones/collections.h"

namespace zs::cli {

// Natively the source tree's data folder; on Windows the folder of the program, as installed.
std::filesystem::path DefaultDataDir();

// The --data folder, or the default one.
std::filesystem::path DataDirOption(const Options& options);

// TimeZone.dat of dir. On failure the message, after command ("zonescape-cli NAME: "), says
// whether the file is missing or does not read, and names it.
std::optional<CTimeZones> LoadTimeZoneFile(const std::filesystem::path& dir, std::string_view command,
                                           std::ostream& err);

// TimeZone.dat and the location list of the --data folder (Location.usr when it is there, else
// Location.dat), loaded as the program does at start-up; nothing when either fails, each failure
// reported as above. The command line uses the data only when all of it loads.
struct DataFiles {
    CTimeZones zones;
    CLocations locations;
};
std::optional<DataFiles> LoadDataFiles(const Options& options, std::string_view command, std::ostream& err);

// Gazetteer.dat and TimeZone.dat of dir, for the subcommands that find places by name; nothing
// when either fails, with a message as above.
struct PlaceFiles {
    GazetteerLoad gazetteer;
    CTimeZones zones;
};
std::optional<PlaceFiles> LoadPlaceFiles(const std::filesystem::path& dir, std::string_view command,
                                         std::ostream& err);

// "missing" or "cannot be read" for a data file that did not load, with its path.
void ReportDataFile(const std::filesystem::path& file, std::string_view what, std::string_view command,
                    std::ostream& err);

}  // namespace zs::cli
