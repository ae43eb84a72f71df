// zonescape-cli find TEXT [--at YYYY-MM-DDTHH:MM:SSZ] [--limit N] [--data DIR]
// The places of the gazetteer whose name or other name matches TEXT (as the finder of the program
// matches it), best first, one tab-separated line each: name, region, country, latitude,
// longitude, zone name (TimeZone.dat's), UTC offset in minutes east at the moment (daylight
// saving included), local time. UTF-8. Exit 1 with a message when nothing matches or the files do
// not load.
#include <array>
#include <charconv>
#include <cstdio>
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
#include "places/gazetteer.h"
#include "places/place_clocks.h"
#include "places/place_search.h"
#include "text/windows1252.h"
#include "timezones/data_files.h"
#include "timezones/zone_clock.h"

namespace zs::cli {
namespace {

constexpr std::string_view kCommand = "zonescape-cli find: ";
// Used when --limit is absent. kMostLimit is the largest value accepted.
constexpr std::size_t kDefaultLimit = 10;
constexpr std::size_t kMostLimit = 1000;

std::string Coordinate(double degrees) {
    std::array<char, 32> text{};
    // Five decimals, for example 51.5 becomes "51.50000", so every coordinate column has the same
    // precision.
    std::snprintf(text.data(), text.size(), "%.5f", degrees);
    return text.data();
}

std::optional<std::size_t> ReadLimit(std::optional<std::string_view> option) {
    if (!option) {
        return kDefaultLimit;
    }
    std::size_t value = 0;
    const auto [end, error] = std::from_chars(option->data(), option->data() + option->size(), value);
    // The whole text must be read as the number: "5x", "0", "1001", "-3" and "+5" are all refused,
    // so "5x" cannot quietly become 5.
    if (error != std::errc{} || end != option->data() + option->size() || value == 0 || value > kMostLimit) {
        return std::nullopt;
    }
    return value;
}

void PrintPlace(std::ostream& out, const Gazetteer& gazetteer, std::size_t placeIndex, const CTimeZones& zones,
                const ZoneSources& sources, UtcSeconds now) {
    const Place& place = gazetteer.places[placeIndex];
    out << Windows1252ToUtf8(place.name) << '\t' << Windows1252ToUtf8(gazetteer.RegionOf(place)) << '\t'
        << Windows1252ToUtf8(gazetteer.CountryOf(place)) << '\t' << Coordinate(place.latitude) << '\t'
        << Coordinate(place.longitude) << '\t';
    const std::optional<ZoneClock> clock = ClockOfPlace(placeIndex, place, zones, sources, true);
    // A place without a clock or zone gets "-" in its zone, offset and time columns, so every line
    // keeps eight tab-separated fields.
    if (!clock || clock->zone == nullptr) {
        out << "-\t-\t-\n";
        return;
    }
    const ZoneTime time = clock->LocalAt(now);
    // The stored offset is printed with its sign flipped; this is the file's minutes-east column.
    out << Windows1252ToUtf8(TextOf(clock->zone->Name)) << '\t' << -time.offset.minutes << '\t' << FormatLocalTime(time.local)
        << '\n';
}

}  // namespace

int RunFindCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    constexpr std::array<OptionSpec, 3> kKnown{{{"at"}, {"limit"}, {"data"}}};
    Options options = Options::Parse(args, kKnown);
    // More than one argument gets a hint to quote the text, for example find New York, and it is
    // tested before the generic count check. It applies only when parsing itself succeeded.
    if (options.ok() && options.arguments().size() > 1) {
        err << kCommand << "give the TEXT as one argument (quote it)\n";
        return kExitUsage;
    }
    if (!options.ExpectArguments(1, "TEXT to find is required")) {
        err << kCommand << options.error() << '\n';
        return kExitUsage;
    }
    const std::string_view text = options.arguments().front();
    // The moment and the limit are checked before any file is read, so a usage error never waits
    // on the disk.
    const std::optional<UtcSeconds> moment = MomentOption(options, kCommand, err);
    if (!moment) {
        return kExitUsage;
    }
    const UtcSeconds now = *moment;
    const std::optional<std::size_t> limit = ReadLimit(options.Get("limit"));
    if (!limit) {
        // The dereference is sound: ReadLimit only gives nothing when the option is present.
        err << kCommand << "invalid limit '" << *options.Get("limit") << "', expected a whole number from 1 to "
            << kMostLimit << '\n';
        return kExitUsage;
    }

    const std::optional<PlaceFiles> files = LoadPlaceFiles(DataDirOption(options), kCommand, err);
    if (!files) {
        return kExitFailure;
    }
    const GazetteerLoad& load = files->gazetteer;
    const CTimeZones& zones = files->zones;
    const ZoneSources& sources = SourcesOf(zones);
    const PlaceIndex index(load.gazetteer);
    // The search text is converted to Windows-1252 to match the gazetteer's text. PrintPlace
    // converts each field back to UTF-8.
    const std::vector<PlaceMatch> matches = index.Search(CommandLineToWindows1252(text), *limit);
    // An empty result is a failure of the work, not a usage error, so no usage is printed.
    if (matches.empty()) {
        err << kCommand << "no place found for '" << text << "'\n";
        return kExitFailure;
    }
    for (const PlaceMatch& match : matches) {
        PrintPlace(out, load.gazetteer, match.place, zones, sources, now);
    }
    return kExitOk;
}

}  // namespace zs::cli
