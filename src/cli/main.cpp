// zonescape-cli: command-line companion of Zonescape on the same portable core.
#include <array>
#include <exception>
#include <iomanip>
#include <iostream>
#include <string_view>
#include <vector>

#include "cli/subcommand.h"

namespace {

using zs::cli::Subcommand;

// One row per subcommand, in the order --help lists them.
constexpr std::array kSubcommands{
    Subcommand{"sun", "print the sub-solar latitude, longitude and Greenwich sidereal time",
               zs::cli::RunSunCommand},
    Subcommand{"times", "print each location's zone, offset, local time and information text",
               zs::cli::RunTimesCommand},
    Subcommand{"render", "draw one frame of the window into a BMP or PNG file", zs::cli::RunRenderCommand},
    Subcommand{"find", "find places by name: zone, offset and local time of each", zs::cli::RunFindCommand},
    Subcommand{"zone", "print the zone, offset and local time at a latitude and longitude", zs::cli::RunZoneCommand},
};

constexpr std::string_view kProgram = "zonescape-cli";

void PrintUsage(std::ostream& out) {
    out << "usage: " << kProgram << " <subcommand> [--option VALUE ...]\n\nsubcommands:\n";
    for (const Subcommand& command : kSubcommands) {
        out << "  " << std::left << std::setw(10) << command.name << command.summary << '\n';
    }
}

const Subcommand* FindSubcommand(std::string_view name) {
    for (const Subcommand& command : kSubcommands) {
        if (command.name == name) {
            return &command;
        }
    }
    return nullptr;
}

int Dispatch(const std::vector<std::string_view>& args) {
    if (args.empty()) {
        PrintUsage(std::cerr);
        return zs::cli::kExitUsage;
    }
    if (args.front() == "--help" || args.front() == "-h" || args.front() == "help") {
        PrintUsage(std::cout);
        return zs::cli::kExitOk;
    }
    const Subcommand* command = FindSubcommand(args.front());
    if (command == nullptr) {
        std::cerr << kProgram << ": unknown subcommand '" << args.front() << "'\n";
        PrintUsage(std::cerr);
        return zs::cli::kExitUsage;
    }
    const std::span<const std::string_view> rest(args.begin() + 1, args.end());
    return command->run(rest, std::cout, std::cerr);
}

}  // namespace

int main(int argc, char* argv[]) {
    // No exception may leave main: report it as a failure instead of aborting.
    try {
        const std::vector<std::string_view> args(argv + 1, argv + argc);
        return Dispatch(args);
    } catch (const std::exception& e) {
        std::cerr << kProgram << ": " << e.what() << '\n';
        return zs::cli::kExitFailure;
    }
}
