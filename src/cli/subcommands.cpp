// Every subcommand of zonescape-cli with its usage text: the one place a new subcommand or option
// is described. The dispatcher (dispatch.cpp) prints these texts for --help, help NAME, NAME --help
// and after a usage error.
#include <array>

#include "cli/subcommand.h"

namespace zs::cli {

namespace {

// Each usage text ends with a newline so that kConventionsText, printed after it, starts on a line
// of its own. Sun lists only --at, the one option sun_command.cpp passes to Options::Parse. An
// option added to a usage text also needs the same name in that command's known-option list, or
// the command will not accept it.
constexpr std::string_view kSunUsage =
    "usage: zonescape-cli sun [--at YYYY-MM-DDTHH:MM:SSZ]\n"
    "\n"
    "Prints the latitude and longitude where the sun stands overhead and the Greenwich sidereal\n"
    "time: \"<latitude> <longitude> <hours>\", degrees north and east.\n"
    "\n"
    "  --at TIME   the moment, in UTC (default: now); from 1583 on\n"
    "\n"
    "example: zonescape-cli sun --at 2026-06-21T12:00:00Z\n";

// The offset column follows UTC = local + offset, so a zone two hours east of Greenwich prints
// -120 here. The zone subcommand prints 120 for it, because times_command.cpp writes the stored
// minutes and zone_command.cpp writes their negation. The four options listed are the four names
// times_command.cpp accepts.
constexpr std::string_view kTimesUsage =
    "usage: zonescape-cli times [--at YYYY-MM-DDTHH:MM:SSZ] [--data DIR] [--ini FILE] [--here ZONE]\n"
    "\n"
    "Prints the identification of the two data files, then one tab-separated line per location:\n"
    "index, flags, name, country, zone, offset in minutes (UTC = local + offset: west of Greenwich\n"
    "positive, unlike find and zone), daylight 0/1,\n"
    "local time, the information window's text, sunrise and sunset of the local date (HH:MM, or\n"
    "- when the sun does not rise or set that day) and, with --here, the difference from that zone.\n"
    "\n"
    "  --at TIME    the moment, in UTC (default: now); from 1583 on\n"
    "  --data DIR   the folder of TimeZone.dat and Location.dat (default: the program's)\n"
    "  --ini FILE   the settings whose time display is used (default: the first settings)\n"
    "  --here ZONE  for the difference column: a zone as find and zone print it, in any case, or an\n"
    "               IANA zone (Europe/Tallinn)\n"
    "\n"
    "example: zonescape-cli times --at 2026-12-15T09:00:00Z\n";

// The usage lines continue by indenting to the column after "usage: ". Every option's description
// starts at one fixed column, and wrapped descriptions are indented to that column. A new option
// should keep both alignments so that the help output stays in columns.
constexpr std::string_view kRenderUsage =
    "usage: zonescape-cli render --out FILE.bmp|FILE.png|- [--at YYYY-MM-DDTHH:MM:SSZ] [--ini FILE]\n"
    "       [--data DIR] [--screen WxH] [--projection globe|mercator] [--view sun|LAT,LON]\n"
    "       [--magnification PCT] [--dpi N] [--hits] [--labels] [--threads N] [--repeat K]\n"
    "\n"
    "Draws one frame of the window, as the program would show it, into an 8-bit BMP or PNG file.\n"
    "\n"
    "  --out FILE            the picture to write, .bmp or .png; - writes a PNG to standard output\n"
    "                        (required)\n"
    "  --at TIME             the moment, in UTC (default: now); from 1583 on\n"
    "  --ini FILE            the settings to draw with (default: the first settings)\n"
    "  --data DIR            the folder of TimeZone.dat and Location.dat (default: the program's)\n"
    "  --screen WxH          the screen the frame is sized for, in pixels (default: 1024x768)\n"
    "  --projection P        globe or mercator (default: from the settings)\n"
    "  --view V              sun, or LAT,LON in degrees for a fixed view\n"
    "  --magnification PCT   the Earth's size as a percentage of the screen's smaller side, 0 ... 100\n"
    "                        as on the View page (default: from the settings)\n"
    "  --dpi N               the screen's DPI, 48 ... 960 (default: 96)\n"
    "  --hits                print each marker's rectangle: left top right bottom location-index\n"
    "  --labels              print each drawn label's text box: x0 y0 x1 y1 location-index\n"
    "  --threads N           share the frame among up to N threads, 1 ... 8 (default: one per\n"
    "                        core); a small frame takes fewer\n"
    "  --repeat K            draw the frame K times; print its median and least time on stderr\n"
    "\n"
    "example: zonescape-cli render --out globe.png --at 2026-12-15T12:00:00Z --view 48.2,16.4\n";

// Find and zone report offsets with east positive, the opposite of times, so a script reading both
// must flip one sign. The example quotes "sao paulo" because TEXT is a single argument; unquoted,
// the shell would pass two words.
constexpr std::string_view kFindUsage =
    "usage: zonescape-cli find TEXT [--at YYYY-MM-DDTHH:MM:SSZ] [--limit N] [--data DIR]\n"
    "\n"
    "Finds places by name in Gazetteer.dat, best first: exact names, then names that begin with the\n"
    "text, then by population; case and accents do not matter. One tab-separated line each: name,\n"
    "region, country, latitude, longitude, zone (as in TimeZone.dat), UTC offset in minutes at that\n"
    "moment (east positive, daylight saving included), local time. Exit 1 when nothing matches.\n"
    "\n"
    "  --at TIME    the moment, in UTC (default: now); from 1583 on\n"
    "  --limit N    at most N places, 1 ... 1000 (default: 10)\n"
    "  --data DIR   the folder of TimeZone.dat and Gazetteer.dat (default: the program's)\n"
    "\n"
    "example: zonescape-cli find \"sao paulo\" --limit 3\n";

// In zone_command.cpp, ReadDegrees reads LAT and LON as whole words, allowing a leading '+'. It
// rejects anything non-finite or beyond 90 and 180 degrees, giving exit status 2. Only --at and
// --data are accepted, as listed.
constexpr std::string_view kZoneUsage =
    "usage: zonescape-cli zone LAT LON [--at YYYY-MM-DDTHH:MM:SSZ] [--data DIR]\n"
    "\n"
    "Prints the zone at a latitude and longitude (degrees, north and east positive), one\n"
    "tab-separated line: zone name (as in TimeZone.dat, or UTC+N / UTC-N at sea), IANA zone (empty at\n"
    "sea), UTC offset in minutes at that moment (east positive), local time, and sunrise and sunset\n"
    "of the local date (local HH:MM, or - when the sun does not rise or set that day).\n"
    "\n"
    "  --at TIME    the moment, in UTC (default: now); from 1583 on\n"
    "  --data DIR   the folder of TimeZone.dat (default: the program's)\n"
    "\n"
    "example: zonescape-cli zone -23.7 133.87 --at 2026-12-15T09:00:00Z\n";

// A day in 30-minute steps gives 48 grid columns for each city's row. --length runs up to 1440
// minutes, one whole day. NAME@N takes the Nth place find would list, so London@2 picks the second
// match.
constexpr std::string_view kPlanUsage =
    "usage: zonescape-cli plan --city NAME [--city NAME ...] [--date YYYY-MM-DD] [--length MINUTES]\n"
    "       [--hours HH:MM-HH:MM] [--here ZONE] [--data DIR]\n"
    "\n"
    "Plans a meeting: finds each city as find does, then prints a grid of the day in 30-minute steps,\n"
    "one row per city (# at work, . outside its hours; then where its date or offset changes), below\n"
    "a line of the day's hours, and then the best slots: those when every city is at work, or else\n"
    "the five least bad (fewest cities outside their hours, then earliest). One tab-separated line\n"
    "each: start and end in UTC (YYYY-MM-DDTHH:MMZ), how many cities are at work throughout, then\n"
    "each city's local start (YYYY-MM-DD HH:MM). Working hours are 09:00-17:00 local time on the\n"
    "country's working days (Monday to Friday, or Sunday to Thursday where the weekend is Friday\n"
    "and Saturday). Exit 1 when a city is not found.\n"
    "\n"
    "  --city NAME     a city, the first place find lists for NAME; NAME@N for the Nth (repeat the\n"
    "                  option for each city)\n"
    "  --date DATE     the day, YYYY-MM-DD, from 1583 on (default: today in the day's zone)\n"
    "  --length MIN    the meeting's length in minutes, 1 ... 1440 (default: 60)\n"
    "  --hours SPAN    every city's working hours, HH:MM-HH:MM local time (default: 09:00-17:00)\n"
    "  --here ZONE     the zone whose day is planned: a zone as find and zone print it, in any\n"
    "                  case, or an IANA zone (default: UTC)\n"
    "  --data DIR      the folder of TimeZone.dat and Gazetteer.dat (default: the program's)\n"
    "\n"
    "example: zonescape-cli plan --city London --city \"New York\" --city Tokyo --date 2027-03-09\n";

// std::array deduces its element type and count from the rows, so adding a subcommand needs only a
// new row plus its Run function declared in subcommand.h. Each row ties the name typed on the
// command line to its summary, its usage text and the function the dispatcher calls.
constexpr std::array kSubcommands{
    Subcommand{"sun", "print the sub-solar latitude, longitude and Greenwich sidereal time", kSunUsage,
               RunSunCommand},
    Subcommand{"times", "print each location's zone, offset, local time and information text", kTimesUsage,
               RunTimesCommand},
    Subcommand{"render", "draw one frame of the window into a BMP or PNG file", kRenderUsage, RunRenderCommand},
    Subcommand{"find", "find places by name: zone, offset and local time of each", kFindUsage, RunFindCommand},
    Subcommand{"zone", "print the zone, offset and local time at a latitude and longitude", kZoneUsage,
               RunZoneCommand},
    Subcommand{"plan", "find the hours of a day when every city is at work", kPlanUsage, RunPlanCommand},
};

}  // namespace

// The array is a constexpr object with static storage in an unnamed namespace, so the returned
// span stays valid for the whole program and callers need not copy the table.
std::span<const Subcommand> Subcommands() { return kSubcommands; }

}  // namespace zs::cli
