/*
 * Turns the argument list, beginning at the subcommand's word, into one run of a subcommand, or
 * into usage, help or version text. RunCli wraps everything: it catches exceptions and flushes
 * standard output. RunTopLevel handles the top-level words and options, and RunSubcommand handles
 * --help among a subcommand's options. Usage that was asked for goes to out with kExitOk; usage
 * shown because of a mistake goes to err with kExitUsage. The build has to define the version and
 * tz release strings, or compilation stops.
 */
#include <algorithm>
#include <exception>
#include <iomanip>
#include <ostream>

#include "cli/std_streams.h"
#include "cli/subcommand.h"

#ifndef ZS_VERSION_STRING
#error "ZS_VERSION_STRING must name the project version"
#endif
#ifndef ZS_TZ_RELEASE_STRING
#error "ZS_TZ_RELEASE_STRING must name the tz release of the data files"
#endif

namespace zs::cli {

namespace {

// Every message starts with this name, followed by the subcommand's name when one is known.
constexpr std::string_view kProgram = "zonescape-cli";

void PrintUsage(std::ostream& out) {
    out << "usage: " << kProgram << " <subcommand> [options]\n"
        << "       " << kProgram << " help <subcommand>    (or: <subcommand> --help)\n"
        << "       " << kProgram << " --version\n\nsubcommands:\n";
    for (const Subcommand& command : Subcommands()) {
        // Names are padded to ten columns so the summaries line up. A name of ten characters or
        // more is printed whole, running straight into its summary.
        out << "  " << std::left << std::setw(10) << command.name << command.summary << '\n';
    }
    out << '\n' << kConventionsText;
}

void PrintSubcommandUsage(const Subcommand& command, std::ostream& out) {
    out << command.usage << '\n' << kConventionsText;
}

const Subcommand* FindSubcommand(std::string_view name) {
    const auto commands = Subcommands();
    // Takes the first subcommand whose name matches exactly; returns nullptr when none does.
    const auto it = std::find_if(commands.begin(), commands.end(),
                                 [name](const Subcommand& command) { return command.name == name; });
    return it == commands.end() ? nullptr : &*it;
}

// A result that could not be written (a full disk, a closed pipe) is a failure, whatever the
// subcommand made of it.
int FlushOutput(std::string_view name, std::ostream& out, std::ostream& err, int status) {
    // The flush comes before the check so that a failed write of buffered text is seen. For
    // example, with name "find" the message begins "zonescape-cli find: ", and with no name,
    // "zonescape-cli: ".
    out.flush();
    if (out.fail()) {
        err << kProgram << (name.empty() ? "" : " ") << name << ": cannot write to standard output: "
            << WriteFailureReasonOf(out) << '\n';
        return kExitFailure;
    }
    return status;
}

bool IsHelpOption(std::string_view arg) { return arg == "--help" || arg == "-h"; }

int UnknownSubcommand(std::string_view name, std::ostream& err) {
    err << kProgram << ": unknown subcommand '" << name << "'\n";
    PrintUsage(err);
    return kExitUsage;
}

// help [NAME]
int RunHelp(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        PrintUsage(out);
        return kExitOk;
    }
    // "help find find" is refused as a usage error rather than showing only the first one.
    if (args.size() > 1) {
        err << kProgram << " help: one subcommand at a time\n";
        PrintUsage(err);
        return kExitUsage;
    }
    const Subcommand* command = FindSubcommand(args.front());
    if (command == nullptr) {
        return UnknownSubcommand(args.front(), err);
    }
    PrintSubcommandUsage(*command, out);
    return kExitOk;
}

int RunSubcommand(const Subcommand& command, std::span<const std::string_view> args, std::ostream& out,
                  std::ostream& err) {
    // Asking for help anywhere among a subcommand's options shows its usage and runs nothing;
    // after "--" it is an argument like any other.
    const auto options = args.subspan(0, static_cast<std::size_t>(
                                             std::find(args.begin(), args.end(), "--") - args.begin()));
    if (std::any_of(options.begin(), options.end(), IsHelpOption)) {
        PrintSubcommandUsage(command, out);
        return kExitOk;
    }
    const int status = command.run(args, out, err);
    // After the subcommand's own message, its usage is written to err.
    if (status == kExitUsage) {
        PrintSubcommandUsage(command, err);
    }
    return status;
}

int RunTopLevel(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    // A bare "zonescape-cli" is a usage error, so its usage goes to err, not out.
    if (args.empty()) {
        PrintUsage(err);
        return kExitUsage;
    }
    const std::string_view first = args.front();
    const auto rest = args.subspan(1);
    if (IsHelpOption(first)) {
        PrintUsage(out);
        return kExitOk;
    }
    if (first == "--version") {
        out << kProgram << ' ' << ZS_VERSION_STRING << " (time zones: IANA tz " << ZS_TZ_RELEASE_STRING << ")\n";
        return kExitOk;
    }
    if (first == "help") {
        return RunHelp(rest, out, err);
    }
    // This is tested only after --help, -h and --version, so any other leading dash counts as an
    // unknown option, not as a subcommand name.
    if (first.starts_with("-")) {
        err << kProgram << ": unknown option '" << first << "'\n";
        PrintUsage(err);
        return kExitUsage;
    }
    const Subcommand* command = FindSubcommand(first);
    if (command == nullptr) {
        return UnknownSubcommand(first, err);
    }
    return RunSubcommand(*command, rest, out, err);
}

}  // namespace

int RunCli(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    // The name is looked up before the run, only to prefix the messages of an exception or a
    // failed write. It stays empty when the first argument names no subcommand.
    const Subcommand* command = args.empty() ? nullptr : FindSubcommand(args.front());
    const std::string_view name = command != nullptr ? command->name : "";
    // If an exception escapes RunTopLevel, the status stays kExitFailure.
    int status = kExitFailure;
    // No exception may end the program unexplained: it is a failure of the work, under its name.
    try {
        status = RunTopLevel(args, out, err);
    } catch (const std::exception& error) {
        err << kProgram << (name.empty() ? "" : " ") << name << ": " << error.what() << '\n';
    }
    // Runs on both paths, so a write that failed turns even kExitOk into kExitFailure.
    return FlushOutput(name, out, err, status);
}

}  // namespace zs::cli
