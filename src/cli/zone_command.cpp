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
#include "places/zone_map.h"
#include "timezones/data_files.h"
#include "timezones/place_text.h"
#include "timezones/zone_time.h"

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
    const std::vector<std::string_view> words = LeadingWords(args);
    if (words.size() != 2) {
        err << kCommand << "LAT and LON are required\n";
        return kExitUsage;
    }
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
    constexpr std::array<std::string_view, 2> kKnown{"at", "data"};
    const std::optional<OptionsAndMoment> parsed = ParseOptionsAndMoment(args.subspan(2), kKnown, kCommand, err);
    if (!parsed) {
        return kExitUsage;
    }
    const Options& options = parsed->options;
    const UtcSeconds now = parsed->now;

    const ZoneAtPoint zone = ZoneAt(*latitude, *longitude);
    if (zone.atSea || zone.noZone) {
        // Land without a zone keeps the nautical time too, and says so where the IANA zone stands.
        const std::int64_t east = 60LL * zone.nauticalHours;
        out << NauticalZoneName(zone.nauticalHours) << '\t' << (zone.noZone ? kNoTimeZoneName : "") << '\t' << east << '\t'
            << FormatLocalTime(LocalTimeAt(now, -east));
        PrintSunColumns(out, now, *latitude, *longitude, ZoneClock{nullptr, -east, true});
        return kExitOk;
    }
    const std::optional<std::string_view> dataOption = options.Get("data");
    CTimeZones zones;
    if (!LoadTimeZones(dataOption ? std::filesystem::path(std::string(*dataOption)) : DefaultDataDir(), zones)) {
        err << "Unable to Load Time Zone Data!\n";
        return kExitFailure;
    }
    const int index = TimeZoneIndexAt(zone, zones.Zones);
    if (index < 0) {
        err << kCommand << "no zone named '" << zone.timeZoneName << "' in TimeZone.dat\n";
        return kExitFailure;
    }
    const TimeZoneRecord& record = zones.Zones[static_cast<std::size_t>(index)];
    const ZoneTime time = ZoneLocalTime(now, record, true);
    out << zone.timeZoneName << '\t' << zone.iana << '\t' << -time.offset.minutes << '\t'
        << FormatLocalTime(time.local);
    PrintSunColumns(out, now, *latitude, *longitude, ZoneClock{&record, 0, true});
    return kExitOk;
}

}  // namespace zs::cli
