/*
 * Drives the command-line entry point RunCli with argument lists and captures its exit status,
 * standard output and standard error as strings. The tests check that help in each form goes to
 * stdout with kExitOk, and that the general list and each subcommand's usage name every
 * subcommand. They also check that --version prints one version line, and that a malformed line
 * prints a message and then the fitting usage on stderr with kExitUsage.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/subcommand.h"

namespace zs::cli {
namespace {

struct CliRun {
    int status;
    std::string out;
    std::string err;
};

// Runs the dispatcher against string streams rather than the process's own, so each case sees only
// its own output.
CliRun RunCliWith(std::vector<std::string_view> args) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunCli(args, out, err);
    return {status, out.str(), err.str()};
}

bool Contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// Every way of asking for help prints to stdout, runs nothing and exits 0.
TEST(CliDispatch, HelpInEveryFormShowsTheRightUsageOnStdout) {
    struct Case {
        std::vector<std::string_view> args;
        std::string_view expected;
    };
    const std::vector<Case> cases{
        {{"--help"}, "usage: zonescape-cli <subcommand>"},
        {{"-h"}, "usage: zonescape-cli <subcommand>"},
        {{"help"}, "usage: zonescape-cli <subcommand>"},
        {{"help", "render"}, "usage: zonescape-cli render --out"},
        {{"render", "--help"}, "usage: zonescape-cli render --out"},
        // Help wins over a command line that would otherwise run or fail.
        {{"render", "--out", "never-written.png", "-h"}, "usage: zonescape-cli render --out"},
        {{"times", "--at", "soon", "--help"}, "usage: zonescape-cli times"},
        {{"sun", "--help"}, "usage: zonescape-cli sun"},
    };
    for (const Case& c : cases) {
        const CliRun run = RunCliWith(c.args);
        EXPECT_EQ(run.status, kExitOk) << c.args.front();
        // A prefix check, because more follows the usage: help for a subcommand also appends
        // kConventionsText, as the next test shows.
        EXPECT_TRUE(run.out.starts_with(c.expected)) << run.out;
        EXPECT_EQ(run.err, "");
    }
}

TEST(CliDispatch, TheListAndEachUsageNameEverySubcommand) {
    const CliRun list = RunCliWith({"--help"});
    for (const Subcommand& command : Subcommands()) {
        // Each subcommand must appear in the general list on its own line, indented by two spaces
        // and followed by a space.
        EXPECT_TRUE(Contains(list.out, "\n  " + std::string(command.name) + " ")) << command.name;
        EXPECT_TRUE(command.usage.starts_with("usage: zonescape-cli " + std::string(command.name) + ' '))
            << command.name;
        EXPECT_TRUE(command.usage.ends_with('\n')) << command.name;
        // Help for a named subcommand prints exactly its usage, one newline and the shared
        // conventions text; since the usage already ends in a newline, this leaves an empty line
        // between them.
        EXPECT_EQ(RunCliWith({"help", command.name}).out, std::string(command.usage) + "\n" + std::string(kConventionsText));
    }
}

TEST(CliDispatch, VersionPrintsTheProjectVersion) {
    const CliRun run = RunCliWith({"--version"});
    EXPECT_EQ(run.status, kExitOk);
    EXPECT_EQ(run.out, std::string("zonescape-cli ") + ZS_VERSION_STRING + " (time zones: IANA tz " +
                           ZS_TZ_RELEASE_STRING + ")\n");
}

// A malformed line names what is wrong, then the usage that fits, on stderr, and exits 2.
TEST(CliDispatch, UsageErrorsNameTheFaultThenTheUsage) {
    struct Case {
        std::vector<std::string_view> args;
        std::string_view message;
        std::string_view usage;
    };
    const std::vector<Case> cases{
        {{}, "", "usage: zonescape-cli <subcommand>"},
        {{"--frobnicate"}, "zonescape-cli: unknown option '--frobnicate'\n", "usage: zonescape-cli <subcommand>"},
        {{"-x"}, "zonescape-cli: unknown option '-x'\n", "usage: zonescape-cli <subcommand>"},
        {{"moon"}, "zonescape-cli: unknown subcommand 'moon'\n", "usage: zonescape-cli <subcommand>"},
        {{"help", "moon"}, "zonescape-cli: unknown subcommand 'moon'\n", "usage: zonescape-cli <subcommand>"},
        {{"help", "sun", "times"}, "zonescape-cli help: one subcommand at a time\n", "usage: zonescape-cli <subcommand>"},
        {{"sun", "--when", "now"}, "zonescape-cli sun: unknown option '--when'\n", "usage: zonescape-cli sun "},
        {{"times", "--at"}, "zonescape-cli times: option '--at' needs a value\n", "usage: zonescape-cli times "},
        {{"render"}, "zonescape-cli render: --out FILE is required\n", "usage: zonescape-cli render "},
    };
    for (const Case& c : cases) {
        const CliRun run = RunCliWith(c.args);
        // front() is guarded because the first case has no arguments.
        EXPECT_EQ(run.status, kExitUsage) << (c.args.empty() ? "" : c.args.front());
        EXPECT_EQ(run.out, "");
        // Message and usage are joined, so the usage must follow the message with nothing in
        // between.
        EXPECT_TRUE(run.err.starts_with(std::string(c.message) + std::string(c.usage))) << run.err;
    }
}

}  // namespace
}  // namespace zs::cli
