/*
 * Loads the installed and user lists from disk and plans their saving. Every file is first read
 * whole into memory by ReadWhole, then parsed from that buffer by ParseFile, so the size limit and
 * the growth check come before any decoding. Installed files pass LoadInstalledFile, which takes a
 * file matching its built digest, or else one that parses whole with every record plausible.
 * Location.usr is parsed without those checks; the flags LoadLocations sets on it later decide in
 * PlanLocationsSave whether the old file is copied aside first. Saving runs PlanLocationsSave and
 * then ReplaceFilesTogether.
 */
#include "timezones/data_files.h"

#include <algorithm>
#include <array>
#include <exception>
#include <iterator>
#include <span>
#include <string>
#include <fstream>
#include <new>
#include <system_error>
#include <utility>

#include "timezones/byte_io.h"
#include "timezones/data_file.h"
#include "timezones/record_codec.h"
#include "clock/civil_time.h"
#include "fileio/replace_file.h"
#include "fileio/sha256.h"
#include "timezones/built_digests.h"
#include "timezones/zone_sources.h"

namespace zs {
namespace {

namespace fs = std::filesystem;

// The error_code overload does not throw; a path that cannot be examined counts as absent.
bool Exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

enum class FileLoad { Missing, OpenFailed, ReadFailed, Loaded };

// These overloads let the ParseFile and LoadInstalledFile templates reach each collection's reader
// and records.
bool ReadFile(ByteSource& source, CTimeZones& zones, FileShape* shape) {
    return ReadTimeZones(source, zones, kMaxRecordCount, shape);
}
bool ReadFile(ByteSource& source, CLocations& locations, FileShape* shape) {
    return ReadLocations(source, locations, kMaxRecordCount, shape);
}

std::vector<TimeZoneRecord>& RecordsOf(CTimeZones& zones) { return zones.Zones; }
std::vector<LocationRecord>& RecordsOf(CLocations& locations) { return locations.Locations; }

// Far above a whole file of the most records a list may hold.
constexpr std::uintmax_t kMaxDataFileBytes = 64u * 1024u * 1024u;

// The file's bytes, read whole; nothing when it is missing, unreadable or too large to be ours.
FileLoad ReadWhole(const fs::path& path, std::vector<std::uint8_t>& bytes) {
    if (!Exists(path)) {
        return FileLoad::Missing;
    }
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    // Opened before the size error is looked at, so a file that cannot be opened reports
    // OpenFailed rather than ReadFailed.
    FileSource source(path);
    if (!source.IsOpen()) {
        return FileLoad::OpenFailed;
    }
    if (error || size > kMaxDataFileBytes) {
        return FileLoad::ReadFailed;
    }
    // For a 100-byte file the buffer holds 101; reading all 101 means the file grew after
    // file_size and is refused, while a shorter read is kept at its length.
    bytes.assign(static_cast<std::size_t>(size) + 1, 0);  // one more: a file grown since is seen
    const std::size_t got = source.Read(bytes);
    if (source.Failed() || got > size) {
        return FileLoad::ReadFailed;
    }
    bytes.resize(got);
    return FileLoad::Loaded;
}

template <typename Collection>
FileLoad ParseFile(std::span<const std::uint8_t> bytes, Collection& collection, FileShape* shape) {
    // A memory source never reports a read failure; the extra catch turns a bad_alloc from growing
    // the records or the text into ReadFailed.
    MemorySource source(bytes);
    try {
        return ReadFile(source, collection, shape) ? FileLoad::Loaded : FileLoad::ReadFailed;
    } catch (const std::bad_alloc&) {
        return FileLoad::ReadFailed;
    }
}

template <typename Collection>
FileLoad LoadFile(const fs::path& path, Collection& collection, FileShape* shape = nullptr) {
    std::vector<std::uint8_t> bytes;
    if (const FileLoad read = ReadWhole(path, bytes); read != FileLoad::Loaded) {
        return read;
    }
    return ParseFile(bytes, collection, shape);
}

// An installed file through the checks of InstalledCheck. A damaged one leaves the collection as
// it is before any reading: empty.
template <typename Collection>
FileLoad LoadInstalledFile(const fs::path& path, Collection& collection, InstalledCheck& check) {
    // Stays NotRead when the bytes never arrive, so Missing, OpenFailed and an early ReadFailed
    // all report it.
    check = InstalledCheck::NotRead;
    std::vector<std::uint8_t> bytes;
    if (const FileLoad read = ReadWhole(path, bytes); read != FileLoad::Loaded) {
        return read;
    }
    // The digest is taken over the raw bytes before parsing, so a file matching its build is taken
    // into the collection whatever parsing or the plausibility checks found.
    const bool asBuilt = HexOf(Sha256(bytes)) == BuiltDigest(path.filename().string());
    // Parsed into a fresh collection so a rejected file never touches the caller's.
    Collection read;
    FileShape shape = FileShape::NotWhole;
    const FileLoad parsed = ParseFile(bytes, read, &shape);
    const auto& records = RecordsOf(read);
    const bool plausible = parsed == FileLoad::Loaded && shape == FileShape::Whole &&
                           std::all_of(records.begin(), records.end(), [](const auto& r) { return IsPlausible(r); });
    if (!asBuilt && !plausible) {
        check = InstalledCheck::Damaged;
        collection = Collection{};
        return FileLoad::ReadFailed;
    }
    check = asBuilt ? InstalledCheck::AsBuilt : InstalledCheck::OtherRelease;
    read.FromOtherRelease = !asBuilt;
    collection = std::move(read);
    return parsed;
}

std::string TwoDigits(int value) {
    // The last two decimal digits with a leading zero: 7 gives "07", 12 gives "12".
    return std::string(1, static_cast<char>('0' + value / 10 % 10)) + static_cast<char>('0' + value % 10);
}

bool ReadsAsLocations(const fs::path& path) {
    CLocations scratch;
    return LoadFile(path, scratch) == FileLoad::Loaded;
}

bool HoldsExactly(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::vector<std::uint8_t> held;
    return ReadWhole(path, held) == FileLoad::Loaded && held == bytes;
}

// Whether the file about to be replaced may hold a list the user has not seen in this run: one
// that failed to load at start (and is not already what we write), or one that does not read now.
bool MustKeepUserFile(const fs::path& path, const CLocations& locations, const std::vector<std::uint8_t>& bytes) {
    if (!Exists(path)) {
        return false;
    }
    if (locations.UserFileRejected) {
        // Comparing with the bytes about to be written stops a second save from copying the same
        // rejected file again.
        return !HoldsExactly(path, bytes);
    }
    // Without the rejected flag, only whether the file reads now decides.
    return !ReadsAsLocations(path);
}

// Compared by their encoded bytes, the form the file holds, rather than field by field.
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
    InstalledCheck check = InstalledCheck::NotRead;
    // The four-iterator std::equal also requires equal lengths, so a list with one location added
    // or removed is not the installed one; a Location.dat that does not load never matches.
    return LoadInstalledFile(dataDir / kInstalledLocationFileName, installed, check) == FileLoad::Loaded &&
           std::equal(locations.Locations.begin(), locations.Locations.end(), installed.Locations.begin(),
                      installed.Locations.end(), SameRecordBytes);
}

}  // namespace

fs::path KeptUserFileName(const fs::path& userDir) {
    // Today's UTC date builds the name; the loop tries .bak, then -2.bak, -3.bak and so on until a
    // name is free, so with two copies already present the third gets -3.
    const CivilTime today = CivilFromSeconds(CurrentUtc());
    const std::string date = std::to_string(today.year) + "-" + TwoDigits(today.month) + "-" + TwoDigits(today.day);
    const std::string stem = std::string(kUserLocationFileName) + "." + date;
    fs::path name = userDir / (stem + ".bak");
    for (int n = 2; Exists(name); ++n) {
        name = userDir / (stem + "-" + std::to_string(n) + ".bak");
    }
    return name;
}

std::string DamagedDataText(std::string_view fileName) {
    return "The installed data file " + std::string(fileName) +
           " is damaged, so Zonescape does not use it.\n\nReinstalling Zonescape mends it.";
}

std::string UserListNotWholeText(const CLocations& locations) {
    if (!locations.UserFileNotWhole) {
        return {};
    }
    std::string text = "Your list of cities, " + std::string(kUserLocationFileName) +
                       ", was not whole. Zonescape uses the " + std::to_string(locations.Locations.size()) +
                       " whole locations it holds.";
    if (!locations.KeptCopyName.empty()) {
        text += "\n\nThe file as it was is kept beside it as " + locations.KeptCopyName + ".";
    }
    return text;
}

std::string_view BuiltDigest(std::string_view fileName) {
    if (fileName == kTimeZoneFileName) {
        return kBuiltTimeZoneDigest;
    }
    if (fileName == kInstalledLocationFileName) {
        return kBuiltLocationDigest;
    }
    return {};
}

bool LoadTimeZones(const fs::path& dataDir, CTimeZones& zones, InstalledCheck* check) {
    InstalledCheck found = InstalledCheck::NotRead;
    const bool loaded = LoadInstalledFile(dataDir / kTimeZoneFileName, zones, found) == FileLoad::Loaded;
    if (check != nullptr) {
        *check = found;
    }
    // Every reader of the zones then finds the places' histories beside them.
    zones.sources = std::make_shared<const ZoneSources>(LoadZoneSources(dataDir));
    return loaded;
}

bool LoadLocations(const fs::path& userDir, const fs::path& dataDir, CLocations& locations,
                   InstalledCheck* installedCheck) {
    const fs::path user = userDir / kUserLocationFileName;
    // Reset on every call so a reload keeps nothing of the previous file's state; UserFileRejected
    // is set on both branches below.
    locations.UserFileNotWhole = false;
    locations.KeptCopyName.clear();
    if (installedCheck != nullptr) {
        *installedCheck = InstalledCheck::NotRead;
    }
    if (!Exists(user)) {
        // With no user file there is nothing to protect at save time.
        locations.UserFileRejected = false;
        InstalledCheck found = InstalledCheck::NotRead;
        const bool loaded =
            LoadInstalledFile(dataDir / kInstalledLocationFileName, locations, found) == FileLoad::Loaded;
        if (installedCheck != nullptr) {
            *installedCheck = found;
        }
        return loaded;
    }
    FileShape shape = FileShape::Whole;
    // The user's file gets no digest or plausibility check: whatever parses is the list.
    const bool loaded = LoadFile(user, locations, &shape) == FileLoad::Loaded;
    locations.UserFileRejected = !loaded;
    if (loaded && shape == FileShape::NotWhole) {
        // Never used half: the whole records are the list, and the file as it was stays beside it.
        locations.UserFileNotWhole = true;
        const fs::path kept = KeptUserFileName(userDir);
        std::error_code error;
        // copy_options::none refuses an existing target, which KeptUserFileName has already
        // steered around.
        if (fs::copy_file(user, kept, fs::copy_options::none, error) && !error) {
            locations.KeptCopyName = kept.filename().string();
        } else {
            locations.UserFileRejected = true;  // the save keeps the file itself then
        }
    }
    return loaded;
}

WriteResult PlanLocationsSave(const fs::path& userDir, const fs::path& dataDir, const CLocations& locations,
                              std::optional<FileReplacement>& plan) {
    plan.reset();
    // Called while the program ends: nothing may escape, a failure only leaves the old file.
    try {
        // A blank record holds nothing of the user's: it is never written.
        CLocations kept;
        kept.DataFileId = locations.DataFileId;
        // Blanks are removed before encoding, so both the written bytes and the comparison with
        // Location.dat see the list without them.
        std::copy_if(locations.Locations.begin(), locations.Locations.end(), std::back_inserter(kept.Locations),
                     [](const LocationRecord& r) { return r != LocationRecord{}; });
        std::vector<std::uint8_t> bytes;
        if (!WriteLocations(kept, bytes)) {
            return {WriteFailure::Other};
        }
        const fs::path target = userDir / kUserLocationFileName;
        // Given the original locations for their flags but the filtered bytes for the comparison.
        if (MustKeepUserFile(target, locations, bytes)) {
            // A copy, so the file itself stays until the whole save succeeds.
            std::error_code error;
            if (!fs::copy_file(target, KeptUserFileName(userDir), fs::copy_options::none, error) || error) {
                // A full disk is told apart; any other copy failure is reported as ReadOnly, and
                // nothing has been replaced yet.
                return {error == std::errc::no_space_on_device ? WriteFailure::DiskFull : WriteFailure::ReadOnly};
            }
        }
        // A list equal to the installed one plans the removal of Location.usr (no contents), or no
        // plan at all when that file does not exist.
        if (IsInstalledList(dataDir, kept)) {
            if (Exists(target)) {
                plan = FileReplacement{target, std::nullopt};
            }
            return {};
        }
        plan = FileReplacement{target, std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size())};
        return {};
    } catch (const std::exception&) {
        return {WriteFailure::Other};
    }
}

WriteResult SaveLocations(const fs::path& userDir, const fs::path& dataDir, const CLocations& locations) {
    std::optional<FileReplacement> plan;
    // A failed plan, or one with nothing to do, ends here with the plan's own result.
    if (const WriteResult planned = PlanLocationsSave(userDir, dataDir, locations, plan); !planned || !plan) {
        return planned;
    }
    try {
        // Replaced through the same routine as a save of several files, with a span of one.
        return ReplaceFilesTogether(std::span(&*plan, 1));
    } catch (const std::exception&) {
        return {WriteFailure::Other};
    }
}

RevertResult RevertLocations(const fs::path& dataDir, std::vector<LocationRecord>& working) {
    CLocations installed;
    InstalledCheck check = InstalledCheck::NotRead;
    // Goes through the installed checks, so a damaged Location.dat gives ReadFailed and working is
    // untouched.
    switch (LoadInstalledFile(dataDir / kInstalledLocationFileName, installed, check)) {
    case FileLoad::Missing:
        return RevertResult::FileMissing;
    case FileLoad::OpenFailed:
        return RevertResult::OpenFailed;
    case FileLoad::ReadFailed:
        return RevertResult::ReadFailed;
    case FileLoad::Loaded:
        break;
    }
    // An empty installed list is refused rather than used to clear the user's working list.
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
