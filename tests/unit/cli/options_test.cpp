/*
 * Exercises Options::Parse, which splits a command line into known long options and positional
 * arguments against a table of OptionSpec entries. The cases cover values given as the next word
 * or after '=', flags, repeating options gathered in order and the '--' terminator. They also
 * cover the error text for each malformed line, and ExpectArguments, which checks the number of
 * positional arguments and records its error on the Options object.
 */
#include "cli/options.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace zs::cli {
namespace {

// Two options that take a value, and "hits", whose false second field makes it a flag that refuses
// a value, as the error cases show.
constexpr std::array<OptionSpec, 3> kKnown{{{"at"}, {"out"}, {"hits", false}}};

TEST(Options, ReadsValuesInEitherFormAndArgumentsInAnyOrder) {
    struct Case {
        std::vector<std::string_view> args;
        std::string_view at;
        std::string_view out;
        bool hits;
        std::vector<std::string_view> arguments;
    };
    const std::vector<Case> cases{
        {{"--out", "a.bmp", "--at", "2000-01-01T00:00:00Z"}, "2000-01-01T00:00:00Z", "a.bmp", false, {}},
        {{"--out=a.bmp", "--at=x=y"}, "x=y", "a.bmp", false, {}},
        {{"word", "--at", "1", "other", "--hits"}, "1", "", true, {"word", "other"}},
        {{"--hits", "--out", "b.png", "word"}, "", "b.png", true, {"word"}},
        // A value is whatever follows its option, even an empty or dash-led word.
        {{"--at", "-5", "--out", ""}, "-5", "", false, {}},
        {{"--out", "-", "--at="}, "", "-", false, {}},
        // "-" and negative numbers are arguments.
        {{"-23.7", "-", "-.5", "133"}, "", "", false, {"-23.7", "-", "-.5", "133"}},
        // "--" ends the options: what follows is taken as it is.
        {{"--at", "1", "--", "--out", "--hits", "--"}, "1", "", false, {"--out", "--hits", "--"}},
        {{"--"}, "", "", false, {}},
    };
    for (const Case& c : cases) {
        const Options options = Options::Parse(c.args, kKnown);
        ASSERT_TRUE(options.ok()) << options.error();
        // value_or("") treats an absent option like one given an empty value, so absence is
        // checked on its own after the loop.
        EXPECT_EQ(options.Get("at").value_or(""), c.at);
        EXPECT_EQ(options.Get("out").value_or(""), c.out);
        EXPECT_EQ(options.Has("hits"), c.hits);
        EXPECT_EQ(options.arguments(), c.arguments);
    }
    EXPECT_FALSE(Options::Parse({}, kKnown).Get("at").has_value());
}

TEST(Options, ARepeatingOptionKeepsEveryValueInOrder) {
    // "city" has its third field set and is gathered as a repeating option; "at" keeps the
    // defaults and may appear once.
    constexpr std::array<OptionSpec, 2> kWithCity{{{"city", true, true}, {"at"}}};
    const std::vector<std::string_view> args{"--city", "Oslo", "--at", "1", "--city=New York", "--city", "Oslo"};
    const Options options = Options::Parse(args, kWithCity);
    ASSERT_TRUE(options.ok()) << options.error();
    EXPECT_EQ(options.GetAll("city"), (std::vector<std::string_view>{"Oslo", "New York", "Oslo"}));
    // Get on a repeating option yields its first value.
    EXPECT_EQ(options.Get("city").value_or(""), "Oslo");
    EXPECT_TRUE(options.GetAll("at").empty());  // only repeating options gather
    EXPECT_TRUE(Options::Parse({}, kWithCity).GetAll("city").empty());
    const std::vector<std::string_view> twice{"--city", "Oslo", "--at", "1", "--at", "2"};
    // Having a repeating option in the table does not let the others repeat: two "--at" still
    // fail.
    EXPECT_FALSE(Options::Parse(twice, kWithCity).ok());
}

TEST(Options, RejectsMalformedCommandLines) {
    struct Case {
        std::vector<std::string_view> args;
        std::string_view error;
    };
    const Case cases[] = {
        {{"--when", "x"}, "unknown option '--when'"},
        {{"--when=x"}, "unknown option '--when'"},
        {{"--at"}, "option '--at' needs a value"},
        {{"--out", "a", "--at"}, "option '--at' needs a value"},
        {{"-at", "1"}, "unknown option '-at'"},
        {{"--at", "1", "--at", "2"}, "option '--at' given more than once"},
        {{"--at=1", "--at", "2"}, "option '--at' given more than once"},
        {{"--hits", "--hits"}, "option '--hits' given more than once"},
        {{"--hits=yes"}, "option '--hits' takes no value"},
        {{"--AT", "1"}, "unknown option '--AT'"},
    };
    for (const Case& c : cases) {
        const Options options = Options::Parse(c.args, kKnown);
        EXPECT_FALSE(options.ok());
        EXPECT_EQ(options.error(), c.error);
    }
}

TEST(Options, CountsTheArguments) {
    // "1" and "2" are positional; "x" is the value of "--at" and is not counted.
    const std::vector<std::string_view> two{"1", "--at", "x", "2"};
    // Each check parses afresh, because ExpectArguments records its error on the object it is
    // called on.
    Options exact = Options::Parse(two, kKnown);
    EXPECT_TRUE(exact.ExpectArguments(2, "LAT and LON are required"));
    Options fewer = Options::Parse(two, kKnown);
    EXPECT_FALSE(fewer.ExpectArguments(3, "three are required"));
    EXPECT_EQ(fewer.error(), "three are required");
    Options more = Options::Parse(two, kKnown);
    // With too many arguments the given message is not used: the error names the first surplus
    // one, here '2', the second of two where one was expected.
    EXPECT_FALSE(more.ExpectArguments(1, ""));
    EXPECT_EQ(more.error(), "unexpected argument '2'");
}

}  // namespace
}  // namespace zs::cli
