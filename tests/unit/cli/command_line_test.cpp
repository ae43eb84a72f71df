// Command lines as a script or a user types them, with what each must give: exit status, standard
// output and standard error. The conventions: "--" ends the options, "--name=value", options and
// arguments in any order, one exit status per kind of outcome (0 done, 1 no result or a data
// problem, 2 a malformed line), every message on stderr led by "zonescape-cli NAME:" and naming
// the file or folder, output that cannot be written a failure.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/std_streams.h"
#include "cli/subcommand.h"

namespace zs::cli {
namespace {

struct Case {
    std::string line;  // words separated by spaces; {data} the shipped data, {tmp} a scratch folder
    int status;
    std::string out;  // a pattern the whole of standard output must match: * any text, ? one character
    std::string err;  // the same for standard error
};

// Whole text against a pattern of * (any run, newlines too) and ? (any one character).
bool Matches(std::string_view text, std::string_view pattern) {
    std::size_t t = 0;
    std::size_t p = 0;
    std::size_t star = std::string_view::npos;
    std::size_t resume = 0;
    while (t < text.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == text[t])) {
            ++t;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = t;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            t = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') {
        ++p;
    }
    return p == pattern.size();
}

struct CliRun {
    int status;
    std::string out;
    std::string err;
};

class CommandLine : public ::testing::Test {
protected:
    std::filesystem::path tmp_ = std::filesystem::temp_directory_path() /
                                 ("zs-cli-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { std::filesystem::create_directories(tmp_); }
    void TearDown() override { std::filesystem::remove_all(tmp_); }

    std::vector<std::string> Words(const std::string& line) const {
        std::vector<std::string> words;
        std::istringstream stream(line);
        for (std::string word; stream >> word;) {
            for (const auto& [name, value] : {std::pair<std::string, std::string>{"{data}", ZS_TEST_DATA_DIR},
                                              std::pair<std::string, std::string>{"{tmp}", tmp_.string()}}) {
                if (const std::size_t at = word.find(name); at != std::string::npos) {
                    word.replace(at, name.size(), value);
                }
            }
            words.push_back(word == "''" ? std::string() : word);
        }
        return words;
    }

    CliRun Run(const std::string& line, std::ostream* outStream = nullptr) const {
        const std::vector<std::string> words = Words(line);
        const std::vector<std::string_view> args(words.begin(), words.end());
        std::ostringstream out;
        std::ostringstream err;
        const int status = RunCli(args, outStream != nullptr ? *outStream : out, err);
        return {status, out.str(), err.str()};
    }

    void Check(const std::vector<Case>& cases) const {
        for (const Case& c : cases) {
            const CliRun run = Run(c.line);
            EXPECT_EQ(run.status, c.status) << c.line << "\n" << run.err;
            EXPECT_TRUE(Matches(run.out, c.out)) << c.line << "\nstdout: " << run.out;
            EXPECT_TRUE(Matches(run.err, c.err)) << c.line << "\nstderr: " << run.err;
        }
    }
};

const std::string kAny = "*";
const std::string kTartu = "Tartu\t*\tEstonia\t58.38062\t26.72509\tFLE Standard Time\t120\t2026-01-15 14:00:00\n";
const std::string kTallinn = "FLE Standard Time\tEurope/Tallinn\t120\t2026-01-15 14:00:00\t*\n";

TEST_F(CommandLine, OptionsAndArgumentsFollowTheConventions) {
    Check({
        {"sun --at=2000-01-01T12:00:00Z", 0, "-23.0* 0.* 18.69737?\n", ""},
        {"find --limit 1 --at 2026-01-15T12:00:00Z --data {data} tartu", 0, kTartu, ""},
        {"find --data={data} --limit=1 --at=2026-01-15T12:00:00Z -- tartu", 0, kTartu, ""},
        {"find --data {data} -- --help", 1, "", "zonescape-cli find: no place found for '--help'\n"},
        {"zone --at 2026-01-15T12:00:00Z 58.38 --data {data} 26.72", 0, kTallinn, ""},
        {"zone --data {data} --at 2026-01-15T12:00:00Z -- 58.38 26.72", 0, kTallinn, ""},
        {"zone 1 2 3", 2, "", "zonescape-cli zone: unexpected argument '3'\nusage: zonescape-cli zone " + kAny},
        {"zone 1", 2, "", "zonescape-cli zone: LAT and LON are required\nusage: " + kAny},
        {"find --limit 3", 2, "", "zonescape-cli find: TEXT to find is required\nusage: " + kAny},
        {"find sao paulo", 2, "", "zonescape-cli find: give the TEXT as one argument (quote it)\n" + kAny},
        {"sun -- --help", 2, "", "zonescape-cli sun: unexpected argument '--help'\nusage: " + kAny},
        {"times stray", 2, "", "zonescape-cli times: unexpected argument 'stray'\nusage: " + kAny},
        {"render --out x.png --hits=yes", 2, "", "zonescape-cli render: option '--hits' takes no value\n" + kAny},
        {"sun --at", 2, "", "zonescape-cli sun: option '--at' needs a value\n" + kAny},
        {"times --at=2026-01-15T12:00:00Z --at 2026-01-15T12:00:00Z", 2, "",
         "zonescape-cli times: option '--at' given more than once\n" + kAny},
    });
}

TEST_F(CommandLine, EachKindOfFailureHasItsExitStatusAndAMessageNamingTheFile) {
    const std::string none = "*none?";
    Check({
        // 1: no result.
        {"find xqzvw --data {data}", 1, "", "zonescape-cli find: no place found for 'xqzvw'\n"},
        // 1: a data or settings file missing; nothing is printed before the data is checked.
        {"times --data {tmp}/none", 1, "",
         "zonescape-cli times: the time zone data '" + none + "TimeZone.dat' is missing\n"
         "zonescape-cli times: the location list '" + none + "Location.dat' is missing\n"},
        {"zone 58.38 26.72 --data {tmp}/none", 1, "",
         "zonescape-cli zone: the time zone data '" + none + "TimeZone.dat' is missing\n"},
        {"find paris --data {tmp}/none", 1, "",
         "zonescape-cli find: The list of places (Gazetteer.dat) is missing: '" + none + "Gazetteer.dat'\n"},
        {"times --ini {tmp}/none.ini --data {data}", 1, "",
         "zonescape-cli times: settings file '*none.ini' not found\n"},
        {"render --out {tmp}/a.png --ini {tmp}/none.ini --data {data}", 1, "",
         "zonescape-cli render: settings file '*none.ini' not found\n"},
        {"times --ini {tmp} --data {data}", 1, "", "zonescape-cli times: cannot read settings file '*'\n"},
        // 2: a malformed line, whatever the subcommand.
        {"render --out {tmp}/a.png --screen 100000x100000 --magnification 100 --data {data}", 2, "",
         "zonescape-cli render: the frame for this screen and magnification is too large for a bitmap\n" + kAny},
        {"times --here Atlantis/Nowhere --data {data}", 2, "",
         "zonescape-cli times: no zone named 'Atlantis/Nowhere' in '*TimeZone.dat', nor an IANA zone of that "
         "name\n" + kAny},
        {"render --out {tmp}/a.png --magnification 100.5", 2, "",
         "zonescape-cli render: invalid magnification '100.5', expected a percentage from 0 to 100\n" + kAny},
        {"render --out {tmp}/a.png --magnification -1", 2, "", "zonescape-cli render: invalid magnification" + kAny},
        {"render --out - --labels", 2, "", "zonescape-cli render: --hits and --labels print to standard output" + kAny},
    });
}

// Every subcommand refuses a moment before the calendar its formulas work in, the same way; the
// first moment of 1583 is answered everywhere, west of Greenwich too (where it is still 1582).
TEST_F(CommandLine, MomentsBefore1583AreRefusedAlikeAndTheFirstIsAnswered) {
    for (const std::string command : {"sun", "times", "render --out {tmp}/a.png", "find tartu", "zone 0 0"}) {
        const std::string name = command.substr(0, command.find(' '));
        Check({{command + " --at 1582-12-31T23:59:59Z", 2, "",
                "zonescape-cli " + name + ": time '1582-12-31T23:59:59Z' is before 1583, outside the Gregorian "
                                          "calendar\nusage: " + kAny}});
    }
    Check({
        {"times --at 1583-01-01T00:00:00Z --data {data}", 0, "# Time zone data file ID" + kAny + "\t-\t-\n", ""},
        // New York's own history: its local mean time until 1883 (-4:56:02, in whole minutes).
        {"zone 40.7 -74 --at 1583-01-01T00:00:00Z --data {data}", 0,
         "Eastern Standard Time\tAmerica/New_York\t-296\t1582-12-31 19:04:00\t-\t-\n", ""},
        {"sun --at 1583-01-01T00:00:00Z", 0, "* * *\n", ""},
    });
}

TEST_F(CommandLine, HereTakesAZoneAsFindShowsItInAnyCaseOrAnIanaName) {
    for (const std::string zone : {"FLE Standard Time", "fle STANDARD time", "Europe/Tallinn", "europe/tallinn"}) {
        std::string line = "times --at 2026-01-15T12:00:00Z --data {data} --here=";
        // The table's words split at spaces; the zone's own spaces are put back below.
        const CliRun run = [&] {
            std::vector<std::string> words = Words(line);
            words.back() += zone;
            const std::vector<std::string_view> args(words.begin(), words.end());
            std::ostringstream out;
            std::ostringstream err;
            const int status = RunCli(args, out, err);
            return CliRun{status, out.str(), err.str()};
        }();
        EXPECT_EQ(run.status, kExitOk) << zone << run.err;
        // Tallinn's own line: no difference from itself; Kabul's: two and a half hours ahead.
        EXPECT_TRUE(Matches(run.out, "*\tTallinn\t*\tsame time\n*")) << zone;
        EXPECT_TRUE(Matches(run.out, "*\tKabul\t*\t2 h 30 min ahead\n*")) << zone;
    }
}

TEST_F(CommandLine, RenderChecksDataAndOutputBeforeDrawingAndCanWriteToStandardOutput) {
    // No data: no picture, not even a partial one.
    const std::filesystem::path picture = tmp_ / "a.png";
    Check({{"render --out {tmp}/a.png --data {tmp}/none", 1, "",
            "zonescape-cli render: the time zone data '*' is missing\n" + kAny}});
    EXPECT_FALSE(std::filesystem::exists(picture));
    EXPECT_FALSE(std::filesystem::exists(tmp_ / "a.png.new"));
    // A place that cannot be written is found before the frame is drawn: --repeat's timing line,
    // printed once the frame is done, never comes.
    Check({{"render --out {tmp}/no-such-folder/a.png --repeat 1 --data {data}", 1, "",
            "zonescape-cli render: cannot write '*a.png': *\n"}});
    // Standard output takes the picture as a PNG, alone.
    const CliRun png = Run("render --out - --screen 200x150 --at 2026-01-15T12:00:00Z --data {data}");
    EXPECT_EQ(png.status, kExitOk) << png.err;
    EXPECT_TRUE(png.out.starts_with("\x89PNG\r\n\x1a\n"));
    EXPECT_EQ(png.err, "");
    // The limits of the View page: 0 and 100 are drawn.
    Check({{"render --out {tmp}/a.png --magnification 0 --data {data}", 0, "", ""},
           {"render --out {tmp}/a.png --magnification 100 --screen 300x200 --data {data}", 0, "", ""}});
    EXPECT_TRUE(std::filesystem::exists(picture));
    EXPECT_FALSE(std::filesystem::exists(tmp_ / "a.png.new"));
}

// A stream that takes nothing, as standard output on a full disk does.
class FullDisk final : public std::streambuf, public ExplainsWriteFailure {
public:
    std::string WriteFailureReason() const override { return "No space left on device"; }

protected:
    int_type overflow(int_type) override { return traits_type::eof(); }
};

TEST_F(CommandLine, OutputThatCannotBeWrittenIsAFailureWithItsReason) {
    for (const std::string line : {"sun", "times --data {data}", "help", "find --limit 1 tartu --data {data}",
                                   "render --out - --screen 100x100 --data {data}", "sun --help"}) {
        FullDisk full;
        std::ostream out(&full);
        const CliRun run = Run(line, &out);
        const std::string name = line.substr(0, line.find(' '));
        EXPECT_EQ(run.status, kExitFailure) << line;
        if (name != "help") {
            EXPECT_EQ(run.err, "zonescape-cli " + name + ": cannot write to standard output: No space left on device\n")
                << line;
        }
    }
}

// A console is given whole characters only: a sequence cut by the end of a buffer waits.
TEST(ConsoleText, ASequenceCutAtTheEndWaitsForTheRest) {
    struct Cut {
        std::string_view bytes;
        std::size_t complete;
    };
    const Cut cases[] = {
        {"", 0},
        {"abc", 3},
        {"Z\xC3\xBCrich", 7},
        {"Z\xC3", 1},                 // the first byte of "ü"
        {"\xE2\x82", 0},              // two of the euro sign's three bytes
        {"a\xE2\x82\xAC", 4},         // the whole euro sign
        {"\xF0\x9F\x8C", 0},          // three of four
        {"\xF0\x9F\x8C\x8D", 4},
        {"\x80\x80\x80\x80", 4},      // not UTF-8 at all: passed on as it is
    };
    for (const Cut& c : cases) {
        EXPECT_EQ(CompleteUtf8Length(c.bytes), c.complete) << c.bytes.size();
    }
}

}  // namespace
}  // namespace zs::cli
