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

std::optional<OptionsAndMoment> ParseOptionsAndMoment(std::span<const std::string_view> args,
                                                      std::span<const std::string_view> known,
                                                      std::string_view command, std::ostream& err) {
    OptionsAndMoment parsed{Options::Parse(args, known)};
    if (!parsed.options.ok()) {
        err << command << parsed.options.error() << '\n';
        return std::nullopt;
    }
    const std::optional<UtcSeconds> now = MomentOption(parsed.options.Get("at"));
    if (!now) {
        err << command << "invalid time '" << *parsed.options.Get("at") << "', expected YYYY-MM-DDTHH:MM:SSZ in UTC\n";
        return std::nullopt;
    }
    parsed.now = *now;
    return parsed;
}

}  // namespace zs::cli
