// zonescape-cli sun (its options and usage text: subcommands.cpp)
// Prints "<sub-solar latitude> <sub-solar longitude> <GMST hours>", degrees and hours, %.6f each.
#include <array>
#include <cstdio>
#include <ostream>
#include <string_view>

#include "cli/options.h"
#include "cli/subcommand.h"
#include "clock/civil_time.h"
#include "geo/sun.h"

namespace zs::cli {

namespace {

// The sidereal-time formula works on Gregorian dates only.
constexpr int kFirstGregorianYear = 1583;

}  // namespace

int RunSunCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    constexpr std::array<std::string_view, 1> kKnown{"at"};
    const Options options = Options::Parse(args, kKnown);
    if (!options.ok()) {
        err << "zonescape-cli sun: " << options.error() << '\n';
        return kExitUsage;
    }

    UtcSeconds t = CurrentUtc();
    if (const auto at = options.Get("at")) {
        const auto parsed = ParseIsoUtc(*at);
        if (!parsed) {
            err << "zonescape-cli sun: invalid time '" << *at
                << "', expected YYYY-MM-DDTHH:MM:SSZ in UTC\n";
            return kExitUsage;
        }
        if (CivilFromSeconds(*parsed).year < kFirstGregorianYear) {
            err << "zonescape-cli sun: time '" << *at << "' is before " << kFirstGregorianYear
                << ", outside the Gregorian calendar\n";
            return kExitUsage;
        }
        t = *parsed;
    }

    const SubSolarPoint sun = SunPosition(t);
    const double gmst = GreenwichSiderealHours(t);
    std::array<char, 96> line{};
    std::snprintf(line.data(), line.size(), "%.6f %.6f %.6f", sun.latitude, sun.longitude, gmst);
    out << line.data() << '\n';
    return kExitOk;
}

}  // namespace zs::cli
