// What the find and zone subcommands share: words before the options, the moment.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "clock/civil_time.h"

namespace zs::cli {

// The leading words that are not options ("--name"); a negative number is a word.
std::vector<std::string_view> LeadingWords(std::span<const std::string_view> args);

// The --at value, or the present without one; nothing for a malformed value.
std::optional<UtcSeconds> MomentOption(std::optional<std::string_view> at);

}  // namespace zs::cli
