// zonescape-cli times (its options and usage text: subcommands.cpp)
// Prints the identification texts of the two data files, then one tab-separated line per
// location in list order: index, Flags, Name, Country, zone name, offset in force in minutes
// (UTC = local + offset), daylight 0/1, local time, information text, sunrise and sunset of the
// local date (local HH:MM, "-" when the sun does not rise or set that day), and with --here (a
// zone's name as in TimeZone.dat) the difference from that zone ("3 h 30 min ahead"). Texts are
// UTF-8. A location whose zone index names no zone gets "-" in the zone, offset, daylight, time,
// sun and difference fields. A data file that does not load gives exit status 1 and no line.
#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>

#include "cli/command_line.h"
#include "cli/data_dir.h"
#include "cli/options.h"
#include "cli/subcommand.h"
#include "cli/time_text.h"
#include "clock/civil_time.h"
#include "places/place_clocks.h"
#include "places/zone_map.h"
#include "settings/settings_record.h"
#include "timezones/data_files.h"
#include "timezones/location_text.h"
#include "timezones/place_text.h"
#include "text/windows1252.h"
#include "timezones/zone_clock.h"

namespace zs::cli {

namespace {

constexpr std::string_view kCommand = "zonescape-cli times: ";

void PrintLocation(std::ostream& out, std::size_t index, const LocationRecord& location, const CTimeZones& zones,
                   const ZoneSources& sources, const TimeTextSettings& settings, const TimeZoneRecord* here,
                   UtcSeconds now) {
    out << index << '\t' << location.Flags << '\t' << Windows1252ToUtf8(TextOf(location.Name)) << '\t'
        << Windows1252ToUtf8(TextOf(location.Country)) << '\t';
    const bool correct = settings.CorrectForDST != 0;
    const std::optional<ZoneClock> clock = ClockOfLocation(location, zones, sources, correct);
    if (!clock) {
        // No zone, no time: the information text keeps only the pieces that need none.
        TimeTextSettings timeless = settings;
        timeless.InfoWindowDisplayOptions &= kShowName | kShowCountry;
        out << "-\t-\t-\t-\t" << Windows1252ToUtf8(ComposeInfoText(location, 0, false, timeless, now)) << "\t-\t-"
            << (here != nullptr ? "\t-" : "") << '\n';
        return;
    }
    const ZoneTime time = clock->LocalAt(now);
    out << Windows1252ToUtf8(TextOf(clock->zone->Name)) << '\t' << time.offset.minutes << '\t'
        << (time.offset.daylight ? 1 : 0) << '\t' << FormatLocalTime(time.local) << '\t'
        << Windows1252ToUtf8(ComposeInfoText(location, time.offset.minutes, time.offset.daylight, settings, now));
    const SunTimesColumns sun = SunTimesAsColumns(now, location.Latitude, location.Longitude, *clock);
    out << '\t' << sun.sunrise << '\t' << sun.sunset;
    if (here != nullptr) {
        out << '\t'
            << DifferenceText(now, ClockOfZone(*here, correct).At(now).minutes, time.offset.minutes, kTimeFormat24Hour);
    }
    out << '\n';
}

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

// --here: a zone as find and zone print it (TimeZone.dat's name) in any case, or an IANA name.
const TimeZoneRecord* ZoneNamed(const CTimeZones& zones, std::string_view name) {
    const std::string_view ianaZone = TimeZoneNameOfIana(name);
    for (const TimeZoneRecord& zone : zones.Zones) {
        const std::string zoneName = Windows1252ToUtf8(TextOf(zone.Name));
        if (EqualIgnoringAsciiCase(zoneName, name) || (!ianaZone.empty() && zoneName == ianaZone)) {
            return &zone;
        }
    }
    return nullptr;
}

}  // namespace

int RunTimesCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    constexpr std::array<OptionSpec, 4> kKnown{{{"at"}, {"data"}, {"ini"}, {"here"}}};
    Options options = Options::Parse(args, kKnown);
    if (!options.ExpectArguments(0, "")) {
        err << kCommand << options.error() << '\n';
        return kExitUsage;
    }
    const std::optional<UtcSeconds> moment = MomentOption(options, kCommand, err);
    if (!moment) {
        return kExitUsage;
    }
    const UtcSeconds now = *moment;

    SettingsRecord record = SettingsRecord::Defaults();
    if (!LoadSettingsOption(options, record, kCommand, err)) {
        return kExitFailure;
    }
    const TimeTextSettings settings{record.InfoWindowDisplayOptions, record.TimeFormat, record.CorrectForDST};

    // Every file is checked before the first line, so a failure never leaves half an answer.
    const std::optional<DataFiles> data = LoadDataFiles(options, kCommand, err);
    if (!data) {
        return kExitFailure;
    }
    const CTimeZones& zones = data->zones;
    const CLocations& locations = data->locations;
    const ZoneSources& sources = SourcesOf(zones);

    const TimeZoneRecord* here = nullptr;
    if (const auto name = options.Get("here")) {
        here = ZoneNamed(zones, *name);
        if (here == nullptr) {
            err << kCommand << "no zone named '" << *name << "' in '"
                << PathText(DataDirOption(options) / kTimeZoneFileName) << "', nor an IANA zone of that name\n";
            return kExitUsage;
        }
    }

    out << "# Time zone data file ID [" << Windows1252ToUtf8(zones.DataFileId) << "]\n";
    out << "# Location data file ID [" << Windows1252ToUtf8(locations.DataFileId) << "]\n";
    for (std::size_t i = 0; i < locations.Locations.size(); ++i) {
        PrintLocation(out, i, locations.Locations[i], zones, sources, settings, here, now);
    }
    return kExitOk;
}

}  // namespace zs::cli
