/*
 * Chooses the data folder, either from --data or from a default fixed at build time or taken from
 * the program's own folder, and loads the data files the subcommands need. Each loader returns
 * nothing on failure after writing one line per failed file, prefixed with the command.
 * LoadTimeZoneFile is shared by LoadDataFiles and LoadPlaceFiles. ReportDataFile tells a file that
 * is absent apart from one that exists but did not load.
 */
#include "cli/data_dir.h"

#include <ostream>
#include <string>
#include <system_error>

#include "cli/command_line.h"
#include "timezones/data_files.h"

#ifdef _WIN32
#include "winui/module_path.h"
#endif

namespace zs::cli {

std::filesystem::path DefaultDataDir() {
#ifdef ZS_SOURCE_DATA_DIR
    // When the build defines ZS_SOURCE_DATA_DIR, it takes precedence on every platform.
    return ZS_SOURCE_DATA_DIR;
#elif defined(_WIN32)
    const std::filesystem::path program = winui::ModuleFilePath();
    // If the module path comes back empty, the current folder is used.
    return program.empty() ? std::filesystem::path(".") : program.parent_path();
#else
    return ".";
#endif
}

std::filesystem::path DataDirOption(const Options& options) {
    const std::optional<std::string_view> data = options.Get("data");
    return data ? PathFromArgument(*data) : DefaultDataDir();
}

void ReportDataFile(const std::filesystem::path& file, std::string_view what, std::string_view command,
                    std::ostream& err) {
    std::error_code ec;
    // The error_code overload does not throw; if the check fails, it gives false and the file is
    // reported as missing.
    const bool present = std::filesystem::is_regular_file(file, ec);
    err << command << what << " '" << PathText(file) << "' "
        << (present ? "cannot be read: it is damaged or not a Zonescape data file" : "is missing") << '\n';
}

std::optional<CTimeZones> LoadTimeZoneFile(const std::filesystem::path& dir, std::string_view command,
                                           std::ostream& err) {
    CTimeZones zones;
    if (!LoadTimeZones(dir, zones)) {
        ReportDataFile(dir / kTimeZoneFileName, "the time zone data", command, err);
        return std::nullopt;
    }
    return zones;
}

std::optional<PlaceFiles> LoadPlaceFiles(const std::filesystem::path& dir, std::string_view command,
                                         std::ostream& err) {
    const std::filesystem::path gazetteerFile = dir / "Gazetteer.dat";
    PlaceFiles files;
    files.gazetteer = LoadGazetteerFile(gazetteerFile);
    // The gazetteer is checked first. When it fails, TimeZone.dat is not even loaded, so only one
    // message is written.
    if (files.gazetteer.status != GazetteerStatus::Ok) {
        err << command << GazetteerStatusText(files.gazetteer.status) << ": '" << PathText(gazetteerFile) << "'\n";
        return std::nullopt;
    }
    std::optional<CTimeZones> zones = LoadTimeZoneFile(dir, command, err);
    if (!zones) {
        return std::nullopt;
    }
    files.zones = std::move(*zones);
    return files;
}

std::optional<DataFiles> LoadDataFiles(const Options& options, std::string_view command, std::ostream& err) {
    const std::filesystem::path dir = DataDirOption(options);
    // Unlike LoadPlaceFiles, both loads run even when the zones fail, so a single run reports
    // every file that failed.
    std::optional<CTimeZones> zones = LoadTimeZoneFile(dir, command, err);
    DataFiles files;
    bool complete = zones.has_value();
    if (!LoadLocations(dir, files.locations)) {
        std::error_code ec;
        const std::filesystem::path user = dir / kUserLocationFileName;
        // If the user's location file exists in dir, it is the one named; otherwise the installed
        // list is named. An error from exists counts as absent.
        ReportDataFile(std::filesystem::exists(user, ec) ? user : dir / kInstalledLocationFileName,
                       "the location list", command, err);
        complete = false;
    }
    // A partial load is discarded: the caller gets either all the data or nothing.
    if (!complete) {
        return std::nullopt;
    }
    files.zones = std::move(*zones);
    return files;
}

}  // namespace zs::cli
