// The contract between zonescape-cli's dispatcher (main.cpp) and its subcommands. A subcommand is
// one <name>_command.cpp defining a function of this shape, declared below, plus one row of the
// table in main.cpp.
#pragma once

#include <iosfwd>
#include <span>
#include <string_view>

namespace zs::cli {

// Exit statuses shared by every subcommand.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;  // the work itself failed
inline constexpr int kExitUsage = 2;    // the command line was malformed

// args holds what follows the subcommand's name. Results go to out, messages to err.
using SubcommandFunction = int (*)(std::span<const std::string_view> args, std::ostream& out,
                                   std::ostream& err);

struct Subcommand {
    std::string_view name;
    std::string_view summary;
    SubcommandFunction run;
};

int RunSunCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);
int RunTimesCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);
int RunRenderCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);
int RunFindCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);
int RunZoneCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

}  // namespace zs::cli
