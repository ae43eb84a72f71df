#include "timezones/data_files.h"

#include <algorithm>
#include <array>
#include <exception>
#include <fstream>
#include <new>
#include <system_error>
#include <utility>

#include "timezones/byte_io.h"
#include "timezones/data_file.h"
#include "timezones/record_codec.h"
#include "fileio/replace_file.h"

namespace zs {
namespace {

namespace fs = std::filesystem;

bool Exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

enum class FileLoad { Missing, OpenFailed, ReadFailed, Loaded };

bool ReadFile(ByteSource& source, CTimeZones& zones) { return ReadTimeZones(source, zones); }
bool ReadFile(ByteSource& source, CLocations& locations) { return ReadLocations(source, locations); }

template <typename Collection>
FileLoad LoadFile(const fs::path& path, Collection& collection) {
    if (!Exists(path)) {
        return FileLoad::Missing;
    }
    FileSource source(path);
    if (!source.IsOpen()) {
        return FileLoad::OpenFailed;
    }
    try {
        return ReadFile(source, collection) ? FileLoad::Loaded : FileLoad::ReadFailed;
    } catch (const std::bad_alloc&) {
        return FileLoad::ReadFailed;
    }
}

bool ReadsAsLocations(const fs::path& path) {
    CLocations scratch;
    return LoadFile(path, scratch) == FileLoad::Loaded;
}

bool HoldsExactly(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    FileSource source(path);
    std::vector<std::uint8_t> held(bytes.size() + 1);
    return source.IsOpen() && source.Read(held) == bytes.size() && !source.Failed() &&
           std::equal(bytes.begin(), bytes.end(), held.begin());
}

// Whether the file about to be replaced may hold a list the user has not seen in this run: one
// that failed to load at start (and is not already what we write), or one that does not read now.
bool MustKeepUserFile(const fs::path& path, const CLocations& locations, const std::vector<std::uint8_t>& bytes) {
    if (!Exists(path)) {
        return false;
    }
    if (locations.UserFileRejected) {
        return !HoldsExactly(path, bytes);
    }
    return !ReadsAsLocations(path);
}

bool SameRecordBytes(const LocationRecord& a, const LocationRecord& b) {
    std::array<std::uint8_t, kLocationRecordBytes> aBytes{};
    std::array<std::uint8_t, kLocationRecordBytes> bBytes{};
    EncodeRecord(a, aBytes);
    EncodeRecord(b, bBytes);
    return aBytes == bBytes;
}

// Whether the list is the installed one record for record (its identification text aside): then
// the user has nothing of their own to keep, and the next release's list may take its place.
bool IsInstalledList(const fs::path& dataDir, const CLocations& locations) {
    CLocations installed;
    return LoadFile(dataDir / kInstalledLocationFileName, installed) == FileLoad::Loaded &&
           std::equal(locations.Locations.begin(), locations.Locations.end(), installed.Locations.begin(),
                      installed.Locations.end(), SameRecordBytes);
}

WriteResult RemoveIfPresent(const fs::path& path) {
    std::error_code error;
    fs::remove(path, error);
    if (!error) {
        return {};
    }
    return {error == std::errc::permission_denied || error == std::errc::read_only_file_system ? WriteFailure::ReadOnly
            : error == std::errc::device_or_resource_busy                                          ? WriteFailure::Locked
                                                                                                   : WriteFailure::Other};
}

}  // namespace

bool LoadTimeZones(const fs::path& dataDir, CTimeZones& zones) {
    return LoadFile(dataDir / kTimeZoneFileName, zones) == FileLoad::Loaded;
}

bool LoadLocations(const fs::path& userDir, const fs::path& dataDir, CLocations& locations) {
    const fs::path user = userDir / kUserLocationFileName;
    if (!Exists(user)) {
        locations.UserFileRejected = false;
        return LoadFile(dataDir / kInstalledLocationFileName, locations) == FileLoad::Loaded;
    }
    const bool loaded = LoadFile(user, locations) == FileLoad::Loaded;
    locations.UserFileRejected = !loaded;
    return loaded;
}

WriteResult SaveLocations(const fs::path& userDir, const fs::path& dataDir, const CLocations& locations) {
    // Called while the program ends: nothing may escape, a failure only leaves the old file.
    try {
        std::vector<std::uint8_t> bytes;
        if (!WriteLocations(locations, bytes)) {
            return {WriteFailure::Other};
        }
        const fs::path target = userDir / kUserLocationFileName;
        if (MustKeepUserFile(target, locations, bytes)) {
            if (const WriteResult kept = MoveFileOver(target, userDir / kRejectedUserLocationFileName); !kept) {
                return kept;
            }
        }
        if (IsInstalledList(dataDir, locations)) {
            return RemoveIfPresent(target);
        }
        return WriteFileReplacing(
            target, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    } catch (const std::exception&) {
        return {WriteFailure::Other};
    }
}

RevertResult RevertLocations(const fs::path& dataDir, std::vector<LocationRecord>& working) {
    CLocations installed;
    switch (LoadFile(dataDir / kInstalledLocationFileName, installed)) {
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
