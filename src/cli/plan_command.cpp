// zonescape-cli plan --city NAME [--city NAME ...] [--date YYYY-MM-DD] [--length MINUTES]
//                    [--hours HH:MM-HH:MM] [--here ZONE] [--data DIR]
// The meeting planner's day on the command line: the cities found as find finds them (the first
// match, NAME@N the Nth), a grid of the day in 30-minute steps (# at work, . outside), then the
// best slots, one tab-separated line each. Exit 1 when a city is not found or the files do not
// load, 2 for a malformed command line.
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/data_dir.h"
#include "cli/options.h"
#include "cli/subcommand.h"
#include "cli/zone_option.h"
#include "places/gazetteer.h"
#include "places/place_clocks.h"
#include "places/place_search.h"
#include "planner/slot_finder.h"
#include "planner/working_hours.h"
#include "text/windows1252.h"
#include "timezones/data_files.h"
#include "timezones/zone_clock.h"

namespace zs::cli {
namespace {

constexpr std::string_view kCommand = "zonescape-cli plan: ";
constexpr int kStepMinutes = 30;
constexpr int kDefaultLength = 60;
// Highest N accepted in NAME@N; a larger number makes the whole word a name.
constexpr std::size_t kMostMatch = 1000;
// How many slots are printed when no slot has every city at work.
constexpr std::size_t kLeastBadShown = 5;
constexpr int kFirstYear = 1583;  // as --at elsewhere: the Gregorian calendar's first whole year

// Accepts only an int in the inclusive range that fills text entirely: from_chars takes no leading
// '+' or space, so "+5" and " 5" fail, "007" gives 7 and "12a" fails.
std::optional<int> WholeNumber(std::string_view text, int least, int most) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < least || value > most) {
        return std::nullopt;
    }
    return value;
}

// Needs exactly YYYY-MM-DD: "2024-02-29" passes, "2023-02-29" fails the DaysInMonth check, and
// "2024-2-29" fails on length.
std::optional<CivilDate> ParseDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    const std::optional<int> year = WholeNumber(text.substr(0, 4), kFirstYear, 9999);
    const std::optional<int> month = WholeNumber(text.substr(5, 2), 1, 12);
    const std::optional<int> day = WholeNumber(text.substr(8, 2), 1, 31);
    if (!year || !month || !day || *day > DaysInMonth(*year, *month)) {
        return std::nullopt;
    }
    return CivilDate{*year, *month, *day};
}

// "NAME@N": the Nth match of NAME; a name without a number after its last '@' is all name.
struct CityQuery {
    std::string_view text;
    std::size_t rank = 1;
};
// Splits at the last '@' only when a valid rank follows: "Paris@2" is rank 2 of "Paris", while
// "@2", "Paris@", "Paris@0" and "A@B" are looked up whole with rank 1.
CityQuery ParseCityQuery(std::string_view word) {
    const std::size_t at = word.rfind('@');
    if (at == std::string_view::npos || at == 0) {
        return {word, 1};
    }
    const std::optional<int> rank = WholeNumber(word.substr(at + 1), 1, static_cast<int>(kMostMatch));
    return rank ? CityQuery{word.substr(0, at), static_cast<std::size_t>(*rank)} : CityQuery{word, 1};
}

// %02d pads to two digits, so 7 becomes "07", but never truncates, so 123 stays "123".
std::string TwoDigits(std::int64_t value) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%02d", static_cast<int>(value));
    return text.data();
}

// Seconds are dropped, as in "2024-03-01T09:30Z".
std::string UtcMinute(UtcSeconds t) {
    const CivilTime c = CivilFromSeconds(t);
    return std::to_string(c.year) + "-" + TwoDigits(c.month) + "-" + TwoDigits(c.day) + "T" + TwoDigits(c.hour) +
           ":" + TwoDigits(c.minute) + "Z";
}

std::string LocalMinute(LocalSeconds local) {
    const CivilTime c = CivilFromSeconds(local);
    return std::to_string(c.year) + "-" + TwoDigits(c.month) + "-" + TwoDigits(c.day) + " " + TwoDigits(c.hour) +
           ":" + TwoDigits(c.minute);
}

// The input counts minutes west, so the sign flips: -330 gives "UTC+05:30" and 300 gives
// "UTC-05:00"; size keeps the hours and minutes non-negative.
std::string OffsetText(std::int64_t minutesWest) {
    const std::int64_t east = -minutesWest;
    const std::int64_t size = east < 0 ? -east : east;
    return std::string("UTC") + (east < 0 ? "-" : "+") + TwoDigits(size / 60) + ":" + TwoDigits(size % 60);
}

// The hours of the day's own clock above the grid: each whole hour's last digit.
void PrintRuler(std::ostream& out, std::string_view zoneName, const PlanDay& day, const ZoneClock& dayClock) {
    out << zoneName << '\t';
    for (const UtcSeconds t : day.steps) {
        const CivilTime c = CivilFromSeconds(dayClock.LocalAt(t).local);
        // Only steps on a whole local hour get a digit: 14:00 prints '4' and 14:30 a space.
        out << (c.minute == 0 ? static_cast<char>('0' + c.hour % 10) : ' ');
    }
    out << '\n';
}

// One row: the cells, then where the city's date or offset changes during the day.
void PrintRow(std::ostream& out, const PlanCity& city, const PlanDay& day, const std::vector<PlanCell>& cells) {
    out << city.name << '\t';
    for (const PlanCell& cell : cells) {
        out << (cell.kind == CellKind::Work ? '#' : '.');
    }
    std::string notes;
    // Notes are joined with ", "; the row still ends with a tab when there are none.
    const auto note = [&notes](const std::string& text) { notes += (notes.empty() ? "" : ", ") + text; };
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (cells[i].dateChanged) {
            // The first ten characters of the local time are its date; the step's UTC minute tells
            // when the change happens.
            note("date " + LocalMinute(cells[i].local).substr(0, 10) + " from " + UtcMinute(day.steps[i]));
        }
        if (cells[i].offsetChanged) {
            note(OffsetText(city.clock.At(day.steps[i]).minutes) + " from " + UtcMinute(day.steps[i]));
        }
    }
    out << '\t' << notes << '\n';
}

void PrintSlot(std::ostream& out, const std::vector<PlanCity>& cities, const PlanSlot& slot) {
    out << UtcMinute(slot.start) << '\t' << UtcMinute(slot.end) << '\t' << slot.citiesAtWork;
    for (const PlanCity& city : cities) {
        // Each city's local start time follows the three fixed columns, in the order the cities
        // were given.
        out << '\t' << LocalMinute(city.clock.LocalAt(slot.start).local);
    }
    out << '\n';
}

void PrintPlan(std::ostream& out, const PlanRequest& request, const PlanDay& day, std::string_view zoneName) {
    PrintRuler(out, zoneName, day, request.dayClock);
    for (std::size_t i = 0; i < request.cities.size(); ++i) {
        PrintRow(out, request.cities[i], day, day.cells[i]);
    }
    out << '\n';
    // An empty slot list is reported as a comment line, not an error, and the command still exits
    // with kExitOk.
    if (day.slots.empty()) {
        out << "# no slot of " << request.lengthMinutes << " minutes fits in the day\n";
        return;
    }
    // Every slot is listed when all cities can meet at work; otherwise only the first
    // kLeastBadShown.
    const std::size_t shown = day.everyoneAtWork ? day.slots.size() : std::min(day.slots.size(), kLeastBadShown);
    out << (day.everyoneAtWork ? "# every city at work:\n" : "# no time when every city is at work; the least bad:\n");
    for (std::size_t i = 0; i < shown; ++i) {
        PrintSlot(out, request.cities, day.slots[i]);
    }
}

}  // namespace

int RunPlanCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    // city alone repeats; every other option takes one value and may be given once.
    constexpr std::array<OptionSpec, 6> kKnown{
        {{"city", true, true}, {"date"}, {"length"}, {"hours"}, {"here"}, {"data"}}};
    Options options = Options::Parse(args, kKnown);
    // No plain arguments are accepted; with a count of zero the missing message is never used, so
    // an empty one serves.
    if (!options.ExpectArguments(0, "")) {
        err << kCommand << options.error() << '\n';
        return kExitUsage;
    }
    // GetAll is needed because city repeats; Get would return only the first.
    const std::vector<std::string_view> cityWords = options.GetAll("city");
    if (cityWords.empty()) {
        err << kCommand << "at least one --city is required\n";
        return kExitUsage;
    }
    std::optional<CivilDate> date;
    if (const auto text = options.Get("date")) {
        date = ParseDate(*text);
        if (!date) {
            err << kCommand << "invalid date '" << *text << "', expected YYYY-MM-DD from " << kFirstYear << " on\n";
            return kExitUsage;
        }
    }
    int length = kDefaultLength;
    if (const auto text = options.Get("length")) {
        const std::optional<int> value = WholeNumber(*text, 1, kMinutesPerDay);
        if (!value) {
            err << kCommand << "invalid length '" << *text << "', expected whole minutes from 1 to " << kMinutesPerDay
                << '\n';
            return kExitUsage;
        }
        length = *value;
    }
    std::optional<DaySpan> hours;
    if (const auto text = options.Get("hours")) {
        hours = ParseDaySpan(*text);
        if (!hours) {
            err << kCommand << "invalid hours '" << *text << "', expected HH:MM-HH:MM with the end after the start\n";
            return kExitUsage;
        }
    }

    // Every command-line check above finishes before the files are read, so a malformed line exits
    // with kExitUsage without touching the data folder.
    const std::filesystem::path dir = DataDirOption(options);
    const std::optional<PlaceFiles> files = LoadPlaceFiles(dir, kCommand, err);
    if (!files) {
        return kExitFailure;
    }
    const GazetteerLoad& load = files->gazetteer;
    const CTimeZones& zones = files->zones;

    PlanRequest request;
    request.stepMinutes = kStepMinutes;
    request.lengthMinutes = length;
    // Without --here the ruler is labelled UTC and this clock decides the default date.
    request.dayClock = ZoneClock{nullptr, 0, true};
    std::string zoneName = "UTC";
    if (const auto name = options.Get("here")) {
        const TimeZoneRecord* here = ZoneNamed(zones, *name);
        if (here == nullptr) {
            err << kCommand << "no zone named '" << *name << "' in '" << PathText(dir / kTimeZoneFileName)
                << "', nor an IANA zone of that name\n";
            // An unknown --here zone counts as a malformed command line, even though the data is
            // already loaded.
            return kExitUsage;
        }
        request.dayClock = ClockOfZone(*here, true);
        // An IANA name keeps that zone's whole history, as its places do.
        request.dayClock.history = SourcesOf(zones).HistoryOf(*name);
        zoneName = Windows1252ToUtf8(TextOf(here->Name));
    }
    // Done after --here is applied, so "today" is the date on the chosen clock, not UTC's, when
    // the two differ.
    if (!date) {
        const CivilTime today = CivilFromSeconds(request.dayClock.LocalAt(CurrentUtc()).local);
        date = CivilDate{today.year, today.month, today.day};
    }
    request.date = *date;

    const PlaceIndex index(load.gazetteer);
    for (const std::string_view word : cityWords) {
        const CityQuery query = ParseCityQuery(word);
        // The query text is converted to Windows-1252 before the search.
        const std::vector<PlaceMatch> matches = index.Search(CommandLineToWindows1252(query.text), query.rank);
        if (matches.empty()) {
            err << kCommand << "no place found for '" << query.text << "'\n";
            return kExitFailure;
        }
        // A rank beyond the matches found fails with the count, so "Paris@3" with two matches
        // reports "only 2 places found".
        if (matches.size() < query.rank) {
            err << kCommand << "only " << matches.size() << " places found for '" << query.text << "', not "
                << query.rank << '\n';
            return kExitFailure;
        }
        // rank is at least 1 from ParseCityQuery, so rank - 1 is a valid index once the size check
        // has passed.
        const std::size_t placeIndex = matches[query.rank - 1].place;
        const Place& place = load.gazetteer.places[placeIndex];
        const std::optional<ZoneClock> clock = ClockOfPlace(placeIndex, place, zones, SourcesOf(zones), true);
        if (!clock) {
            err << kCommand << "'" << Windows1252ToUtf8(place.name) << "' has no zone in '"
                << PathText(dir / kTimeZoneFileName) << "'\n";
            return kExitFailure;
        }
        // The place name is converted to UTF-8 for output, and the city starts with its country's
        // default working hours.
        PlanCity city{Windows1252ToUtf8(place.name), *clock, DefaultWorkingHours(load.gazetteer.CountryOf(place))};
        // --hours replaces only the start and end minutes, the same for every city; other fields
        // of the default hours stay.
        if (hours) {
            city.hours.startMinute = hours->startMinute;
            city.hours.endMinute = hours->endMinute;
        }
        request.cities.push_back(std::move(city));
    }

    // Exit 1 when PlanTheDay yields nothing, as for a data failure.
    const std::optional<PlanDay> day = PlanTheDay(request);
    if (!day) {
        err << kCommand << "the day could not be planned\n";
        return kExitFailure;
    }
    PrintPlan(out, request, *day, zoneName);
    return kExitOk;
}

}  // namespace zs::cli
