/*
 * Builds paths from command-line text and back by copying UTF-8 bytes, and reads the --at and
 * --ini options that several subcommands share. Each reader writes its own message to err,
 * prefixed with the caller's command text, so the caller only has to choose an exit status.
 */
#include "cli/command_line.h"

#include <string>

#include "settings/ini_file.h"

namespace zs::cli {

std::filesystem::path PathFromArgument(std::string_view text) {
    // The bytes go into a u8string unchanged, so the path is read as UTF-8 and not in the system's
    // narrow encoding.
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

std::string PathText(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

std::optional<UtcSeconds> MomentOption(const Options& options, std::string_view command, std::ostream& err) {
    const std::optional<std::string_view> at = options.Get("at");
    if (!at) {
        return CurrentUtc();
    }
    const std::optional<UtcSeconds> parsed = ParseIsoUtc(*at);
    if (!parsed) {
        err << command << "invalid time '" << *at << "', expected YYYY-MM-DDTHH:MM:SSZ in UTC\n";
        return std::nullopt;
    }
    // The parsed moment becomes a civil date only so its year can be checked: a well-formed time
    // before kFirstGregorianYear is refused just like a malformed one.
    if (CivilFromSeconds(*parsed).year < kFirstGregorianYear) {
        err << command << "time '" << *at << "' is before " << kFirstGregorianYear
            << ", outside the Gregorian calendar\n";
        return std::nullopt;
    }
    return parsed;
}

bool LoadSettingsOption(const Options& options, SettingsRecord& record, std::string_view command, std::ostream& err) {
    const std::optional<std::string_view> ini = options.Get("ini");
    if (!ini) {
        return true;
    }
    IniFile::LoadResult result = IniFile::LoadResult::Missing;
    const IniFile file = IniFile::Load(PathFromArgument(*ini), &result);
    // Missing is tested before the other failures, so an absent file gets its own message rather
    // than "cannot read".
    if (result == IniFile::LoadResult::Missing) {
        err << command << "settings file '" << *ini << "' not found\n";
        return false;
    }
    if (result != IniFile::LoadResult::Loaded) {
        err << command << "cannot read settings file '" << *ini << "'\n";
        return false;
    }
    // Record is only touched once the file has loaded, so after a failure it keeps what it held.
    record.LoadSettings(file);
    return true;
}

}  // namespace zs::cli
