// Where zonescape-cli reads TimeZone.dat and Location.dat when --data does not say.
#pragma once

#include <filesystem>

namespace zs::cli {

// Natively the source tree's data folder; on Windows the folder of the program, as installed.
std::filesystem::path DefaultDataDir();

}  // namespace zs::cli
