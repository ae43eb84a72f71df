// What the find and zone subcommands share: words before the options, the moment.
#pragma once

#include <cstddef>
#include <optional>
#include <ostream>
#include <span>
#include <string_view>
#include <vector>

#include "cli/options.h"
#include "clock/civil_time.h"

namespace zs::cli {

// The leading words that are not options ("--name"); a negative number is a word.
std::vector<std::string_view> LeadingWords(std::span<const std::string_view> args);

// The --at value, or the present without one; nothing for a malformed value.
std::optional<UtcSeconds> MomentOption(std::optional<std::string_view> at);

// The options after the leading words, and the moment they name.
struct OptionsAndMoment {
    Options options;
    UtcSeconds now = 0;
};

// Parses args (the options only) against known; on a bad option or time, writes the message after
// command ("zonescape-cli NAME: ") to err and returns nothing.
std::optional<OptionsAndMoment> ParseOptionsAndMoment(std::span<const std::string_view> args,
                                                      std::span<const std::string_view> known,
                                                      std::string_view command, std::ostream& err);

}  // namespace zs::cli
