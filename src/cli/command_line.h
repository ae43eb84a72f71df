// What the subcommands share beyond the option syntax: the moment, the settings file, paths from
// the command line.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <ostream>
#include <string_view>

#include "cli/options.h"
#include "clock/civil_time.h"
#include "geo/sun.h"
#include "settings/settings_record.h"

namespace zs::cli {

// A path as typed: the command line's text is UTF-8 on every system (see main.cpp).
std::filesystem::path PathFromArgument(std::string_view text);
// A path in a message, in UTF-8.
std::string PathText(const std::filesystem::path& path);

// The --at value, or the present without one. A malformed value or a time before 1583 is written
// to err after command ("zonescape-cli NAME: ") and gives nothing: a usage error.
std::optional<UtcSeconds> MomentOption(const Options& options, std::string_view command, std::ostream& err);

// The settings of --ini laid over record (all defaults without the option). A file that is missing
// or does not read is written to err after command and gives false: a data problem.
bool LoadSettingsOption(const Options& options, SettingsRecord& record, std::string_view command, std::ostream& err);

}  // namespace zs::cli
