#include "cli/command_line.h"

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

std::optional<UtcSeconds> MomentOption(std::optional<std::string_view> at) {
    if (!at) {
        return CurrentUtc();
    }
    return ParseIsoUtc(*at);
}

}  // namespace zs::cli
