// The option syntax every subcommand shares: only "--name VALUE" pairs, each name at most once.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zs::cli {

class Options {
public:
    // Parses args against the names a subcommand accepts (given without the leading "--").
    // On failure error() describes the first problem in a sentence fit for stderr.
    static Options Parse(std::span<const std::string_view> args,
                         std::span<const std::string_view> known_names);

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    // The value given for name, if the option was present.
    std::optional<std::string_view> Get(std::string_view name) const;

private:
    std::map<std::string, std::string, std::less<>> values_;
    std::string error_;
};

}  // namespace zs::cli
