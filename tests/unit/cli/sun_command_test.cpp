/*
 * Drives the sun subcommand in-process through RunSunCommand, with string streams standing in for
 * the console. A good run must exit cleanly and print one line holding latitude, longitude and
 * sidereal time. Each malformed argument list must be a usage error, with nothing on standard
 * output and a message on standard error.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <vector>

#include "cli/subcommand.h"

namespace zs::cli {
namespace {

struct SunRun {
    int status;
    std::string out;
    std::string err;
};

SunRun RunSun(std::vector<std::string_view> args) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunSunCommand(args, out, err);
    return {status, out.str(), err.str()};
}

TEST(SunCommand, PrintsLatitudeLongitudeAndSiderealTime) {
    const SunRun run = RunSun({"--at", "2000-01-01T12:00:00Z"});
    ASSERT_EQ(run.status, kExitOk) << run.err;
    EXPECT_EQ(run.err, "");
    double latitude = 0;
    double longitude = 0;
    double gmst = 0;
    // sscanf returns 4 only when some character follows the third number, so end proves that the
    // line goes straight on to a newline rather than stopping there or carrying a fourth field.
    char end = 0;
    ASSERT_EQ(std::sscanf(run.out.c_str(), "%lf %lf %lf%c", &latitude, &longitude, &gmst, &end), 4)
        << run.out;
    EXPECT_EQ(end, '\n');
    EXPECT_NEAR(latitude, -23.03, 0.01);
    EXPECT_NEAR(longitude, 0.84, 0.01);
    EXPECT_NEAR(gmst, 18.697375, 1e-6);
    // Exactly three fields of six decimals, single spaces, one line.
    EXPECT_EQ(run.out.size(), std::string("-23.034082 0.837983 18.697375\n").size()) << run.out;
}

TEST(SunCommand, MalformedArgumentsAreUsageErrors) {
    // Covers a missing value, a date without a time, a day February lacks, a year the command
    // refuses, a trailing argument and an option it does not know.
    const std::vector<std::string_view> cases[] = {
        {"--at"},
        {"--at", "2000-01-01"},
        {"--at", "2000-02-30T00:00:00Z"},
        {"--at", "1200-06-01T00:00:00Z"},
        {"--at", "2000-01-01T12:00:00Z", "extra"},
        {"--zone", "UTC"},
    };
    for (const auto& args : cases) {
        const SunRun run = RunSun(args);
        EXPECT_EQ(run.status, kExitUsage) << args.back();
        EXPECT_EQ(run.out, "");
        EXPECT_FALSE(run.err.empty());
    }
}

}  // namespace
}  // namespace zs::cli
