// zonescape-cli: command-line companion of Zonescape on the same portable core.
#include <exception>
#include <iostream>
#include <string_view>
#include <vector>

#include "cli/subcommand.h"

int main(int argc, char* argv[]) {
    // No exception may leave main: report it as a failure instead of aborting.
    try {
        const std::vector<std::string_view> args(argv + 1, argv + argc);
        return zs::cli::RunCli(args, std::cout, std::cerr);
    } catch (const std::exception& e) {
        std::cerr << "zonescape-cli: " << e.what() << '\n';
        return zs::cli::kExitFailure;
    }
}
