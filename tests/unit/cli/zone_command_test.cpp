/*
 * Runs the zone subcommand for given coordinates at one fixed moment against the test data folder,
 * then splits its tab-separated output. The tests read the first four fields as offset label, zone
 * name, offset in minutes and local time.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/subcommand.h"

namespace zs::cli {
namespace {

// The line's tab-separated fields.
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    std::string field;
    // Each tab ends a field; whatever follows the last tab, including any line break, stays in the
    // final field.
    while (std::getline(in, field, '\t')) {
        fields.push_back(field);
    }
    return fields;
}

std::vector<std::string> ZoneLine(const std::string& latitude, const std::string& longitude) {
    std::ostringstream out;
    std::ostringstream err;
    const std::vector<std::string_view> args{latitude, longitude, "--at", "2026-12-15T12:00:00Z",
                                             "--data", ZS_TEST_DATA_DIR};
    // EXPECT rather than ASSERT, because gtest's fatal assertions only compile in functions
    // returning void; on failure the helper still returns whatever fields were printed.
    EXPECT_EQ(RunZoneCommand(args, out, err), kExitOk) << latitude << ' ' << longitude << ": " << err.str();
    return Fields(out.str());
}

// Towns a few kilometres from another country's clock, and an Antarctic station.
TEST(ZoneCommand, TownsBesideABorderGetTheirOwnZone) {
    const struct {
        const char* latitude;
        const char* longitude;
        const char* iana;
    } cases[] = {
        {"-72.0114", "2.5350", "Antarctica/Troll"},    {"31.5017", "34.4668", "Asia/Gaza"},
        {"31.3462", "34.3063", "Asia/Gaza"},           {"31.2870", "34.2500", "Asia/Gaza"},
        {"35.8894", "-5.3213", "Africa/Ceuta"},        {"35.2923", "-2.9381", "Africa/Ceuta"},
        {"52.0976", "23.7341", "Europe/Minsk"},        {"40.1006", "124.3981", "Asia/Pyongyang"},
        {"23.8315", "91.2868", "Asia/Kolkata"},        {"32.6927", "-114.6277", "America/Phoenix"},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> fields = ZoneLine(c.latitude, c.longitude);
        ASSERT_GE(fields.size(), 4U) << c.iana;
        EXPECT_EQ(fields[1], c.iana) << c.latitude << ' ' << c.longitude;
    }
}

// The ice away from the stations: the nautical zone's time, named as land without a zone.
TEST(ZoneCommand, AntarcticIceHasNoZone) {
    const std::vector<std::string> fields = ZoneLine("-80", "120");
    ASSERT_GE(fields.size(), 4U);
    // At longitude 120 the nautical zone is eight hours east of UTC, which is 480 minutes, so the
    // 12:00 UTC moment reads 20:00 local.
    EXPECT_EQ(fields[0], "UTC+8");
    EXPECT_EQ(fields[1], "No time zone");
    EXPECT_EQ(fields[2], "480");
    EXPECT_EQ(fields[3], "2026-12-15 20:00:00");
}

}  // namespace
}  // namespace zs::cli
