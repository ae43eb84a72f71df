#include <gtest/gtest.h>

#include <filesystem>

#include "app/help.h"

namespace zs {
namespace {

// The built help file as the system's HTML Help reads it: F1 on each settings page asks for the
// page's context number, which the file's context map must hold (that each leads to a topic inside
// the file is checked by tests/help); a number the map does not hold opens nothing.
TEST(HelpFile, EverySettingsPageNumberOpensATopic) {
    const std::filesystem::path helpFile = ZS_TEST_HELP_FILE;
    ASSERT_TRUE(std::filesystem::is_regular_file(helpFile)) << helpFile;
    for (const unsigned context : {0x20085u, 0x20086u, 0x2008Bu, 0x20094u}) {
        EXPECT_TRUE(ShowHelpTopic(nullptr, helpFile, context)) << std::hex << context;
    }
    EXPECT_FALSE(ShowHelpTopic(nullptr, helpFile, 0x20087u)) << "no page has this number";
    CloseHelpWindows();
}

}  // namespace
}  // namespace zs
