// The option syntax every subcommand shares, as scripts expect it of a command line: "--name VALUE"
// or "--name=VALUE", switches without a value, options and other arguments in any order, each name
// at most once unless it repeats, and "--" ending the options (every word after it is an argument, even "--help").
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zs::cli {

struct OptionSpec {
    std::string_view name;  // without the leading "--"
    bool takesValue = true;  // false: a switch, present or not
    bool repeats = false;    // may be given more than once (--city A --city B); the values are kept in order
};

class Options {
public:
    // Parses args against the options a subcommand accepts. A word that is not an option is an
    // argument, kept in order; so is "-" and a negative number ("-23.7"), while any other word led
    // by "-" is an unknown option. On failure error() describes the first problem in a sentence
    // fit for stderr.
    static Options Parse(std::span<const std::string_view> args, std::span<const OptionSpec> known);

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    // The value given for name, if the option was present; a switch's value is empty.
    std::optional<std::string_view> Get(std::string_view name) const;
    bool Has(std::string_view name) const { return Get(name).has_value(); }
    // Every value given for a repeating option, in the order given.
    std::vector<std::string_view> GetAll(std::string_view name) const;

    // The words that are not options, in the order given.
    const std::vector<std::string_view>& arguments() const { return arguments_; }

    // Fails unless there are exactly count arguments: with missing when there are fewer, and
    // naming the first one too many otherwise. Returns ok().
    bool ExpectArguments(std::size_t count, std::string_view missing);

private:
    std::map<std::string, std::string, std::less<>> values_;
    std::vector<std::pair<std::string, std::string>> repeated_;
    std::vector<std::string_view> arguments_;
    std::string error_;
};

}  // namespace zs::cli
