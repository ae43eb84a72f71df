// The contract between zonescape-cli's dispatcher and its subcommands. A subcommand is one
// <name>_command.cpp defining a function of this shape, declared below, plus one row of the table
// in subcommands.cpp, which holds its name, its one-line summary and its usage text.
#pragma once

#include <iosfwd>
#include <span>
#include <string_view>

namespace zs::cli {

// Exit statuses shared by every subcommand, one per kind of outcome, so a script can tell them apart.
inline constexpr int kExitOk = 0;
// No result (nothing found), or a data problem: a data or settings file missing or unreadable, the
// picture or standard output not written, a frame that could not be drawn.
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;  // the command line was malformed: the usage follows the message

// args holds what follows the subcommand's name. Results go to out, messages to err, each one line
// "zonescape-cli NAME: what is wrong" naming the file or folder concerned. A malformed command
// line gives kExitUsage; the dispatcher then prints the subcommand's usage below it. "--help"
// before "--" never reaches a subcommand; a failed write to out is the dispatcher's to report.
using SubcommandFunction = int (*)(std::span<const std::string_view> args, std::ostream& out,
                                   std::ostream& err);

struct Subcommand {
    std::string_view name;
    std::string_view summary;  // one line in the list of subcommands
    std::string_view usage;    // the whole usage text, shown by --help, help NAME and usage errors
    SubcommandFunction run;
};

// What every subcommand shares, printed after each usage text and the list of subcommands.
inline constexpr std::string_view kConventionsText =
    "Options may come before or after the other arguments, as --name VALUE or --name=VALUE; -- ends\n"
    "the options. Results go to standard output, messages to standard error.\n"
    "exit status: 0 done; 1 nothing found, or a data file, settings file or output that could not be\n"
    "read or written; 2 a malformed command line (the usage follows the message).\n";

// Every subcommand, in the order --help lists them.
std::span<const Subcommand> Subcommands();

// The whole command line after the program's name: --help, --version, help [NAME], NAME --help,
// or NAME [options]. Returns the exit status.
int RunCli(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

int RunSunCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);
int RunTimesCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);
int RunRenderCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);
int RunFindCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);
int RunZoneCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);
int RunPlanCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

}  // namespace zs::cli
