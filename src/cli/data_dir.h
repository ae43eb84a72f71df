// Where zonescape-cli reads TimeZone.dat and Location.dat when --data does not say.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string_view>

#include "timezones/collections.h"

namespace zs::cli {

// Natively the source tree's data folder; on Windows the folder of the program, as installed.
std::filesystem::path DefaultDataDir();
// The --data value's folder, or the default one.
std::filesystem::path DataDirOf(std::optional<std::string_view> dataOption);

// The two data files of a folder (the --data value, or the default one), loaded as the program
// does at start-up: a file that does not load is reported on err with the program's message and
// the rest goes on. complete is false when either failed.
struct DataFiles {
    CTimeZones zones;
    CLocations locations;
    bool complete = true;
};
DataFiles LoadDataFiles(std::optional<std::string_view> dataOption, std::ostream& err);

}  // namespace zs::cli
