// zonescape-cli sun (its options and usage text: subcommands.cpp)
// Prints "<sub-solar latitude> <sub-solar longitude> <GMST hours>", degrees and hours, %.6f each.
#include <array>
#include <cstdio>
#include <optional>
#include <ostream>
#include <string_view>

#include "cli/command_line.h"
#include "cli/options.h"
#include "cli/subcommand.h"
#include "clock/civil_time.h"
#include "geo/sun.h"

namespace zs::cli {

int RunSunCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    constexpr std::string_view kCommand = "zonescape-cli sun: ";
    constexpr std::array<OptionSpec, 1> kKnown{{{"at"}}};
    Options options = Options::Parse(args, kKnown);
    // Zero positional words are allowed, so any stray word is a usage error with exit status 2.
    if (!options.ExpectArguments(0, "")) {
        err << kCommand << options.error() << '\n';
        return kExitUsage;
    }
    // On a bad --at nothing is written here; only the usage status is returned.
    const std::optional<UtcSeconds> moment = MomentOption(options, kCommand, err);
    if (!moment) {
        return kExitUsage;
    }
    const UtcSeconds t = *moment;

    const SubSolarPoint sun = SunPosition(t);
    const double gmst = GreenwichSiderealHours(t);
    std::array<char, 96> line{};
    // Each value is printed with %.6f, so a sub-solar longitude of -180 prints as -180.000000; the
    // 96-byte buffer holds all three values with room to spare.
    std::snprintf(line.data(), line.size(), "%.6f %.6f %.6f", sun.latitude, sun.longitude, gmst);
    out << line.data() << '\n';
    return kExitOk;
}

}  // namespace zs::cli
