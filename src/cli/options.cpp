#include "cli/options.h"

#include <algorithm>

namespace zs::cli {

namespace {

constexpr std::string_view kPrefix = "--";

bool IsKnown(std::string_view name, std::span<const std::string_view> known_names) {
    return std::find(known_names.begin(), known_names.end(), name) != known_names.end();
}

}  // namespace

Options Options::Parse(std::span<const std::string_view> args,
                       std::span<const std::string_view> known_names) {
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (!arg.starts_with(kPrefix) || arg.size() == kPrefix.size()) {
            options.error_ = "unexpected argument '" + std::string(arg) + "'";
            return options;
        }
        const std::string_view name = arg.substr(kPrefix.size());
        if (!IsKnown(name, known_names)) {
            options.error_ = "unknown option '" + std::string(arg) + "'";
            return options;
        }
        if (i + 1 >= args.size()) {
            options.error_ = "option '" + std::string(arg) + "' needs a value";
            return options;
        }
        // A repeated option is more likely a slip than an intended override.
        if (!options.values_.emplace(std::string(name), std::string(args[i + 1])).second) {
            options.error_ = "option '" + std::string(arg) + "' given more than once";
            return options;
        }
        ++i;
    }
    return options;
}

std::optional<std::string_view> Options::Get(std::string_view name) const {
    const auto it = values_.find(name);
    if (it == values_.end()) {
        return std::nullopt;
    }
    return it->second;
}

}  // namespace zs::cli
