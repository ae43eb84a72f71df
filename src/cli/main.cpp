// zonescape-cli: command-line companion of Zonescape on the same portable core.
#include <exception>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/std_streams.h"
#include "cli/subcommand.h"

int main(int argc, char* argv[]) {
    zs::cli::PrepareStandardStreams();
    zs::cli::StandardStreamBuf outBuffer(zs::cli::StandardHandle::Output);
    zs::cli::StandardStreamBuf errBuffer(zs::cli::StandardHandle::Error);
    std::ostream out(&outBuffer);
    std::ostream err(&errBuffer);
    // No exception may leave main: report it as a failure instead of aborting.
    try {
        const std::vector<std::string> arguments = zs::cli::CommandLineArguments(argc, argv);
        const std::vector<std::string_view> args(arguments.begin(), arguments.end());
        const int status = zs::cli::RunCli(args, out, err);
        err.flush();
        return status;
    } catch (const std::exception& e) {
        err << "zonescape-cli: " << e.what() << '\n';
        err.flush();
        return zs::cli::kExitFailure;
    }
}
