#include "timezones/data_files.h"

#include <fstream>
#include <new>
#include <system_error>

#include "timezones/byte_io.h"
#include "timezones/data_file.h"
#include "timezones/file_replace.h"

namespace zs {
namespace {

namespace fs = std::filesystem;

bool Exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

enum class FileLoad { Missing, OpenFailed, ReadFailed, Loaded };

template <typename Collection, typename Reader>
FileLoad LoadFile(const fs::path& path, Collection& collection, Reader read) {
    if (!Exists(path)) {
        return FileLoad::Missing;
    }
    FileSource source(path);
    if (!source.IsOpen()) {
        return FileLoad::OpenFailed;
    }
    try {
        return read(source, collection) ? FileLoad::Loaded : FileLoad::ReadFailed;
    } catch (const std::bad_alloc&) {
        return FileLoad::ReadFailed;
    }
}

bool ReadsAsLocations(const fs::path& path) {
    CLocations scratch;
    return LoadFile(path, scratch, ReadLocations) == FileLoad::Loaded;
}

bool WriteWholeFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        return false;
    }
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    file.flush();
    file.close();
    return !file.fail();
}

}  // namespace

bool LoadTimeZones(const fs::path& dataDir, CTimeZones& zones) {
    return LoadFile(dataDir / kTimeZoneFileName, zones, ReadTimeZones) == FileLoad::Loaded;
}

bool LoadLocations(const fs::path& dataDir, CLocations& locations) {
    const fs::path user = dataDir / kUserLocationFileName;
    const fs::path path = Exists(user) ? user : dataDir / kInstalledLocationFileName;
    return LoadFile(path, locations, ReadLocations) == FileLoad::Loaded;
}

bool SaveLocations(const fs::path& dataDir, const CLocations& locations) {
    std::vector<std::uint8_t> bytes;
    try {
        if (!WriteLocations(locations, bytes)) {
            return false;
        }
    } catch (const std::bad_alloc&) {
        return false;
    }
    const fs::path target = dataDir / kUserLocationFileName;
    // A user file that does not read may still be the user's only copy of their list.
    if (Exists(target) && !ReadsAsLocations(target) &&
        !MoveFileOver(target, dataDir / kRejectedUserLocationFileName)) {
        return false;
    }
    fs::path fresh = target;
    fresh += ".new";
    if (!WriteWholeFile(fresh, bytes) || !MoveFileOver(fresh, target)) {
        std::error_code ignored;
        fs::remove(fresh, ignored);
        return false;
    }
    return true;
}

RevertResult RevertLocations(const fs::path& dataDir, std::vector<LocationRecord>& working) {
    CLocations installed;
    switch (LoadFile(dataDir / kInstalledLocationFileName, installed, ReadLocations)) {
    case FileLoad::Missing:
        return RevertResult::FileMissing;
    case FileLoad::OpenFailed:
        return RevertResult::OpenFailed;
    case FileLoad::ReadFailed:
        return RevertResult::ReadFailed;
    case FileLoad::Loaded:
        break;
    }
    if (installed.Locations.empty()) {
        return RevertResult::NoRecords;
    }
    working = std::move(installed.Locations);
    return RevertResult::Reverted;
}

std::string_view RevertMessage(RevertResult result) {
    switch (result) {
    case RevertResult::FileMissing:
        return "Failed to find Location file";
    case RevertResult::OpenFailed:
        return "Failed to open Location file";
    case RevertResult::NoRecords:
        return "Failed to load location data!";
    case RevertResult::Reverted:
    case RevertResult::ReadFailed:
        break;
    }
    return {};
}

}  // namespace zs
