// zonescape-cli zone LAT LON [--at YYYY-MM-DDTHH:MM:SSZ] [--data DIR]
// The zone at a point from the built-in zone map, one tab-separated line: zone name (TimeZone.dat's,
// or UTC+N / UTC-N at sea and on land without a zone), IANA zone (empty at sea, "No time zone" on
// land without one), UTC offset in minutes east at the moment
// (daylight saving included), local time, sunrise and sunset of the local date (local HH:MM, "-"
// when the sun does not rise or set that day). Bad coordinates: exit 2.
#include <array>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <ostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/data_dir.h"
#include "cli/options.h"
#include "cli/subcommand.h"
#include "cli/time_text.h"
#include "places/place_clocks.h"
#include "places/zone_map.h"
#include "timezones/data_files.h"
#include "timezones/place_text.h"
#include "timezones/zone_clock.h"

namespace zs::cli {
namespace {

constexpr std::string_view kCommand = "zonescape-cli zone: ";

// The whole word as a finite number within the limit.
std::optional<double> ReadDegrees(std::string_view word, double limit) {
    double value = 0.0;
    const char* first = word.data();
    if (word.size() > 1 && word.front() == '+') {
        ++first;
    }
    const auto [end, error] = std::from_chars(first, word.data() + word.size(), value);
    if (error != std::errc{} || end != word.data() + word.size() || !std::isfinite(value) || std::abs(value) > limit) {
        return std::nullopt;
    }
    return value;
}

// Sunrise and sunset of the local date there, as the times subcommand prints them, ending the line.
void PrintSunColumns(std::ostream& out, UtcSeconds now, double latitude, double longitude, const ZoneClock& clock) {
    const SunTimesColumns sun = SunTimesAsColumns(now, latitude, longitude, clock);
    out << '\t' << sun.sunrise << '\t' << sun.sunset << '\n';
}

}  // namespace

int RunZoneCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    constexpr std::array<OptionSpec, 2> kKnown{{{"at"}, {"data"}}};
    Options options = Options::Parse(args, kKnown);
    if (!options.ExpectArguments(2, "LAT and LON are required")) {
        err << kCommand << options.error() << '\n';
        return kExitUsage;
    }
    const std::vector<std::string_view>& words = options.arguments();
    const std::optional<double> latitude = ReadDegrees(words[0], 90.0);
    if (!latitude) {
        err << kCommand << "invalid latitude '" << words[0] << "', expected a number from -90 to 90\n";
        return kExitUsage;
    }
    const std::optional<double> longitude = ReadDegrees(words[1], 180.0);
    if (!longitude) {
        err << kCommand << "invalid longitude '" << words[1] << "', expected a number from -180 to 180\n";
        return kExitUsage;
    }
    const std::optional<UtcSeconds> moment = MomentOption(options, kCommand, err);
    if (!moment) {
        return kExitUsage;
    }
    const UtcSeconds now = *moment;

    const ZoneAtPoint zone = ZoneAt(*latitude, *longitude);
    if (zone.atSea || zone.noZone) {
        // Land without a zone keeps the nautical time too, and says so where the IANA zone stands.
        const std::int64_t east = 60LL * zone.nauticalHours;
        const ZoneClock nautical{nullptr, -east, true};
        out << NauticalZoneName(zone.nauticalHours) << '\t' << (zone.noZone ? kNoTimeZoneName : "") << '\t' << east
            << '\t' << FormatLocalTime(nautical.LocalAt(now).local);
        PrintSunColumns(out, now, *latitude, *longitude, nautical);
        return kExitOk;
    }
    const std::filesystem::path dir = DataDirOption(options);
    const std::optional<CTimeZones> loaded = LoadTimeZoneFile(dir, kCommand, err);
    if (!loaded) {
        return kExitFailure;
    }
    const CTimeZones& zones = *loaded;
    const int index = TimeZoneIndexAt(zone, zones.Zones);
    if (index < 0) {
        err << kCommand << "no zone named '" << zone.timeZoneName << "' in '"
            << PathText(dir / kTimeZoneFileName) << "'\n";
        return kExitFailure;
    }
    const ZoneSources& sources = SourcesOf(zones);
    const ZoneClock clock = ClockOfPoint(zone, *longitude, zones, sources, true);
    const ZoneTime time = clock.LocalAt(now);
    out << zone.timeZoneName << '\t' << zone.iana << '\t' << -time.offset.minutes << '\t'
        << FormatLocalTime(time.local);
    PrintSunColumns(out, now, *latitude, *longitude, clock);
    return kExitOk;
}

}  // namespace zs::cli
