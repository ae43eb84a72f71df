#include "cli/options.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace zs::cli {
namespace {

constexpr std::array<std::string_view, 2> kKnown{"at", "out"};

TEST(Options, ReadsNameValuePairs) {
    const std::vector<std::string_view> args{"--out", "a.bmp", "--at", "2000-01-01T00:00:00Z"};
    const Options options = Options::Parse(args, kKnown);
    ASSERT_TRUE(options.ok()) << options.error();
    EXPECT_EQ(options.Get("at"), "2000-01-01T00:00:00Z");
    EXPECT_EQ(options.Get("out"), "a.bmp");
    EXPECT_FALSE(Options::Parse({}, kKnown).Get("at").has_value());
}

TEST(Options, ValuesMayLookLikeAnything) {
    // A value is whatever follows its option, even an empty or dash-led word.
    const std::vector<std::string_view> args{"--at", "-5", "--out", ""};
    const Options options = Options::Parse(args, kKnown);
    ASSERT_TRUE(options.ok()) << options.error();
    EXPECT_EQ(options.Get("at"), "-5");
    EXPECT_EQ(options.Get("out"), "");
}

TEST(Options, RejectsMalformedCommandLines) {
    struct Case {
        std::vector<std::string_view> args;
        std::string_view error;
    };
    const Case cases[] = {
        {{"--when", "x"}, "unknown option '--when'"},
        {{"--at"}, "option '--at' needs a value"},
        {{"--out", "a", "--at"}, "option '--at' needs a value"},
        {{"stray"}, "unexpected argument 'stray'"},
        {{"--at", "1", "stray"}, "unexpected argument 'stray'"},
        {{"--"}, "unexpected argument '--'"},
        {{"-at", "1"}, "unexpected argument '-at'"},
        {{"--at", "1", "--at", "2"}, "option '--at' given more than once"},
        {{"--AT", "1"}, "unknown option '--AT'"},
    };
    for (const Case& c : cases) {
        const Options options = Options::Parse(c.args, kKnown);
        EXPECT_FALSE(options.ok());
        EXPECT_EQ(options.error(), c.error);
    }
}

}  // namespace
}  // namespace zs::cli
