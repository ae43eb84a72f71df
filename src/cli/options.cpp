/*
 * Splits a subcommand's words into option values and plain arguments in one pass of Parse, which
 * stops at the first problem and records it in error_. Values of non-repeating options go into a
 * name-keyed map, repeating ones into an ordered list of pairs, and plain words into arguments_ as
 * views of the caller's strings, so those views last only as long as the strings behind args. Get
 * and GetAll read the two value stores afterwards. ExpectArguments is meant to follow Parse, and
 * it keeps any earlier parse error.
 */
#include "cli/options.h"

#include <algorithm>

namespace zs::cli {

namespace {

constexpr std::string_view kPrefix = "--";
constexpr std::string_view kEndOfOptions = "--";

// Linear search by exact name; when known lists a name twice the first spec wins, and a name
// absent from known yields nullptr.
const OptionSpec* Find(std::string_view name, std::span<const OptionSpec> known) {
    const auto it = std::find_if(known.begin(), known.end(), [name](const OptionSpec& spec) { return spec.name == name; });
    return it == known.end() ? nullptr : &*it;
}

// "-" (standard input or output) and negative numbers are arguments, not options.
bool IsArgument(std::string_view word) {
    if (!word.starts_with('-') || word == "-") {
        return true;
    }
    if (word.starts_with(kPrefix)) {
        return false;
    }
    // word has at least two characters here, since it starts with '-' and is not "-"; a digit or
    // '.' second marks a number such as "-23.7" or "-.5".
    const char next = word[1];
    return (next >= '0' && next <= '9') || next == '.';
}

}  // namespace

Options Options::Parse(std::span<const std::string_view> args, std::span<const OptionSpec> known) {
    Options options;
    const auto fail = [&options](std::string message) {
        options.error_ = std::move(message);
        return options;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // Checked before IsArgument: "--" starts with the prefix, so it would otherwise be read as
        // an option with an empty name.
        if (arg == kEndOfOptions) {
            options.arguments_.insert(options.arguments_.end(), args.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                      args.end());
            break;
        }
        if (IsArgument(arg)) {
            options.arguments_.push_back(arg);
            continue;
        }
        // Only single-dash words that are not numbers reach here, such as "-v".
        if (!arg.starts_with(kPrefix)) {
            return fail("unknown option '" + std::string(arg) + "'");
        }
        const std::size_t equals = arg.find('=');
        // Without '=', equals is npos and the count wraps to a huge number, so substr takes the
        // rest: "--date" gives "date"; "--date=2024-01-01" has equals 6 and also gives "date".
        const std::string_view name = arg.substr(kPrefix.size(), equals - kPrefix.size());
        const std::string shown = "--" + std::string(name);
        const OptionSpec* spec = Find(name, known);
        if (spec == nullptr) {
            return fail("unknown option '" + shown + "'");
        }
        std::string_view value;
        if (equals != std::string_view::npos) {
            if (!spec->takesValue) {
                return fail("option '" + shown + "' takes no value");
            }
            value = arg.substr(equals + 1);
        } else if (spec->takesValue) {
            // The next word is the value whatever it looks like ("--at -5", "--out -").
            if (i + 1 >= args.size()) {
                return fail("option '" + shown + "' needs a value");
            }
            value = args[++i];
        }
        // Repeating options skip the duplicate check; a repeating switch gets an empty value each
        // time.
        if (spec->repeats) {
            options.repeated_.emplace_back(std::string(name), std::string(value));
            continue;
        }
        // A repeated option is more likely a slip than an intended override.
        if (!options.values_.emplace(std::string(name), std::string(value)).second) {
            return fail("option '" + shown + "' given more than once");
        }
    }
    return options;
}

std::optional<std::string_view> Options::Get(std::string_view name) const {
    const auto it = values_.find(name);
    if (it != values_.end()) {
        return it->second;
    }
    const auto repeated = std::find_if(repeated_.begin(), repeated_.end(),
                                       [name](const auto& entry) { return entry.first == name; });
    if (repeated != repeated_.end()) {
        return repeated->second;
    }
    return std::nullopt;
}

std::vector<std::string_view> Options::GetAll(std::string_view name) const {
    std::vector<std::string_view> all;
    // Reads only the repeating list, so a non-repeating name gives an empty vector.
    for (const auto& [key, value] : repeated_) {
        if (key == name) {
            all.push_back(value);
        }
    }
    return all;
}

bool Options::ExpectArguments(std::size_t count, std::string_view missing) {
    if (!ok()) {
        return false;
    }
    // With count 0 the fewer branch can never run, so callers may pass an empty missing.
    if (arguments_.size() < count) {
        error_ = std::string(missing);
    } else if (arguments_.size() > count) {
        error_ = "unexpected argument '" + std::string(arguments_[count]) + "'";
    }
    return ok();
}

}  // namespace zs::cli
