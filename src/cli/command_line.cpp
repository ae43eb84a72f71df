#include "cli/command_line.h"

#include <algorithm>

namespace zs::cli {

std::vector<std::string_view> LeadingWords(std::span<const std::string_view> args) {
    std::vector<std::string_view> words;
    for (const std::string_view arg : args) {
        if (arg.starts_with("--")) {
            break;
        }
        words.push_back(arg);
    }
    return words;
}

bool AsksForHelp(std::span<const std::string_view> args) {
    return std::ranges::any_of(args, [](std::string_view arg) { return arg == "--help" || arg == "-h"; });
}

std::optional<UtcSeconds> MomentOption(std::optional<std::string_view> at) {
    if (!at) {
        return CurrentUtc();
    }
    return ParseIsoUtc(*at);
}

}  // namespace zs::cli
