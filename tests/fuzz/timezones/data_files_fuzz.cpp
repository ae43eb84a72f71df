// Any bytes as one of the program's data files, read through the file path the program uses and
// data_files.cpp's choices: which file is taken (Location.usr before Location.dat), the installed
// files' checks, a list not whole kept beside it, and the save that follows. The first byte says
// which file the rest is; the other files are the installed ones.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "timezones/data_file.h"
#include "timezones/data_files.h"

namespace {

namespace fs = std::filesystem;

const fs::path& Folder() {
    static const fs::path folder = [] {
        // In the working folder (scripts/fuzz runs the fuzzers in build/fuzz), one per process.
        fs::path dir = fs::current_path() / ("data-files-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        return dir;
    }();
    return folder;
}

void Write(const fs::path& path, const std::uint8_t* data, std::size_t size) {
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                   static_cast<std::streamsize>(size));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    const fs::path& dir = Folder();
    for (const auto& entry : fs::directory_iterator(dir)) {
        fs::remove_all(entry.path());
    }
    const fs::path installed = ZS_FUZZ_DATA_DIR;
    fs::copy_file(installed / zs::kTimeZoneFileName, dir / zs::kTimeZoneFileName);
    fs::copy_file(installed / zs::kInstalledLocationFileName, dir / zs::kInstalledLocationFileName);
    const char* const names[] = {"TimeZone.dat", "Location.dat", "Location.usr"};
    Write(dir / names[data[0] % 3], data + 1, size - 1);

    zs::CTimeZones zones;
    zs::InstalledCheck zoneCheck{};
    const bool zonesLoaded = zs::LoadTimeZones(dir, zones, &zoneCheck);
    if (zoneCheck == zs::InstalledCheck::Damaged && (zonesLoaded || !zones.Zones.empty())) {
        std::abort();  // a damaged file is never used
    }
    zs::CLocations locations;
    zs::InstalledCheck listCheck{};
    if (zs::LoadLocations(dir, dir, locations, &listCheck)) {
        if (locations.UserFileNotWhole && locations.KeptCopyName.empty() && !locations.UserFileRejected) {
            std::abort();  // a list not whole is kept somewhere
        }
        if (zs::SaveLocations(dir, locations)) {
            zs::CLocations back;
            if (fs::exists(dir / zs::kUserLocationFileName) &&
                (!zs::LoadLocations(dir, dir, back) || back.UserFileNotWhole)) {
                std::abort();  // what is saved reads back whole
            }
        }
    }
    return 0;
}
