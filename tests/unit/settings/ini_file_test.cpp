/*
 * Checks IniFile: reading values the way the Windows profile functions do, the profile integer
 * rules, writing keys into place while keeping every other line, and recognising the text encoding
 * and line ends and writing back in the same form. The on-disk fixture checks Load and Save
 * against real files in a fresh temporary directory. Parse builds the object from the whole file
 * text. Value and the GetProfile calls read from it, WriteString changes it in place, and
 * Serialize or Save gives back the full text.
 */
#include "settings/ini_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace zs {
namespace {

TEST(IniFile, ReadsValuesAsTheProfileFunctionsDo) {
    // The text mixes CR LF and bare LF lines, and one section name is padded inside its brackets.
    const IniFile ini = IniFile::Parse(
        "; comment\r\n"
        "[View]\r\n"
        "  Spaced  =  some text  \r\n"
        "Quoted=\"in quotes\"\r\n"
        "Single='x'\r\n"
        "Lone=\"\r\n"
        "Empty=\r\n"
        "Dup=first\r\n"
        "Dup=second\n"
        "[ Other ]\n"
        "key=lower\n");
    EXPECT_EQ(ini.Value("View", "Spaced"), "some text");
    // Section and key names match regardless of case.
    EXPECT_EQ(ini.Value("view", "SPACED"), "some text");
    EXPECT_EQ(ini.Value("View", "Quoted"), "in quotes");
    EXPECT_EQ(ini.Value("View", "Single"), "x");
    // Quotes are removed only as a matching pair, so a single quote stays.
    EXPECT_EQ(ini.Value("View", "Lone"), "\"");
    EXPECT_EQ(ini.Value("View", "Empty"), "");
    // With a duplicate key, the first occurrence wins.
    EXPECT_EQ(ini.Value("View", "Dup"), "first");
    EXPECT_EQ(ini.Value("Other", "Key"), "lower");
    EXPECT_FALSE(ini.Value("View", "Missing").has_value());
    EXPECT_FALSE(ini.Value("Missing", "key").has_value());
    // A size of 5 leaves 4 characters, "some", with room for a terminator.
    EXPECT_EQ(ini.GetProfileString("View", "Spaced", "dflt", 5), "some");
    EXPECT_EQ(ini.GetProfileString("View", "Missing", "dflt", 30), "dflt");
}

TEST(IniFile, IntegersFollowTheProfileRules) {
    struct Case {
        const char* text;
        std::int32_t expected;
    };
    // Leading digits are taken ("12abc" gives 12) and text with no digits gives 0. A 0x prefix
    // reads hex ("0x1F" gives 31). Values past 32 bits wrap: 4294967295 gives -1 and 2147483648
    // gives INT32_MIN.
    const Case cases[] = {
        {"-100", -100}, {"12abc", 12}, {"hello", 0}, {"  +7", 7}, {"0x1F", 31},
        {"4294967295", -1}, {"-0", 0}, {"2147483648", INT32_MIN},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseProfileInt(c.text), c.expected) << c.text;
    }
    const IniFile ini = IniFile::Parse("[S]\nempty=\nvalue=5\n");
    // An empty value returns the default, just as a missing key does.
    EXPECT_EQ(ini.GetProfileInt("S", "empty", 9), 9);
    EXPECT_EQ(ini.GetProfileInt("S", "missing", 9), 9);
    EXPECT_EQ(ini.GetProfileInt("S", "value", 9), 5);
}

TEST(IniFile, WritesIntoPlaceAndKeepsEverythingElse) {
    IniFile ini = IniFile::Parse(
        "; kept\r\n"
        "[General]\r\n"
        "ActivePage=2\r\n"
        "\r\n"
        "[View]\r\n"
        "Latitude=1\r\n");
    // The existing key is found regardless of case, and the line is rewritten with the name as
    // written, so the output holds "latitude=2".
    ini.WriteString("View", "latitude", "2");
    // A new key goes after the last key of its section, ahead of the blank line that separates it
    // from the next section.
    ini.WriteString("General", "TimeFormat", "1");
    // A new section goes at the end after a blank line, using the file's own CR LF.
    ini.WriteString("Colour", "LandColour", "00C800");
    EXPECT_EQ(ini.Serialize(),
              "; kept\r\n"
              "[General]\r\n"
              "ActivePage=2\r\n"
              "TimeFormat=1\r\n"
              "\r\n"
              "[View]\r\n"
              "latitude=2\r\n"
              "\r\n"
              "[Colour]\r\n"
              "LandColour=00C800\r\n");
}

// Only single-byte text works here: each byte becomes one code unit with a zero high byte. That
// turns \xE9 into U+00E9, the same letter.
std::string Utf16Le(std::string_view ascii) {
    std::string out = "\xFF\xFE";
    for (const char c : ascii) {
        out += c;
        out += '\0';
    }
    return out;
}

std::string Utf16Be(std::string_view ascii) {
    std::string out = "\xFE\xFF";
    for (const char c : ascii) {
        out += '\0';
        out += c;
    }
    return out;
}

// Each form a settings file may come in is read, and written back in the same form.
TEST(IniFile, EncodingsAndLineEndsAreReadAndKept) {
    struct Case {
        const char* what;
        std::string file;
        // Holds the expected Serialize output in the file's own encoding and line ends.
        std::string saved;  // after Latitude is set to 2 and a key added
        IniFile::Encoding encoding;
    };
    const Case cases[] = {
        {"plain, CR LF", "[View]\r\nLatitude=1\r\n[Colour]\r\nX=1\r\n",
         "[View]\r\nLatitude=2\r\nNew=\xE9\r\n[Colour]\r\nX=1\r\n", IniFile::Encoding::Windows1252},
        {"plain, LF", "[View]\nLatitude=1\n[Colour]\nX=1\n", "[View]\nLatitude=2\nNew=\xE9\n[Colour]\nX=1\n",
         IniFile::Encoding::Windows1252},
        {"plain, CR", "[View]\rLatitude=1\r[Colour]\rX=1\r", "[View]\rLatitude=2\rNew=\xE9\r[Colour]\rX=1\r",
         IniFile::Encoding::Windows1252},
        {"UTF-8 with a mark", "\xEF\xBB\xBF[View]\r\nLatitude=1\r\n[Colour]\r\nX=1\r\n",
         "\xEF\xBB\xBF[View]\r\nLatitude=2\r\nNew=\xC3\xA9\r\n[Colour]\r\nX=1\r\n", IniFile::Encoding::Utf8WithBom},
        {"UTF-16 little-endian", Utf16Le("[View]\r\nLatitude=1\r\n[Colour]\r\nX=1\r\n"),
         Utf16Le("[View]\r\nLatitude=2\r\nNew=\xE9\r\n[Colour]\r\nX=1\r\n"), IniFile::Encoding::Utf16LittleEndian},
        {"UTF-16 big-endian", Utf16Be("[View]\nLatitude=1\n[Colour]\nX=1\n"),
         Utf16Be("[View]\nLatitude=2\nNew=\xE9\n[Colour]\nX=1\n"), IniFile::Encoding::Utf16BigEndian},
    };
    for (const Case& c : cases) {
        IniFile ini = IniFile::Parse(c.file);
        EXPECT_EQ(ini.TextEncoding(), c.encoding) << c.what;
        EXPECT_EQ(ini.Value("View", "Latitude"), "1") << c.what;
        EXPECT_EQ(ini.Value("Colour", "X"), "1") << c.what;
        ini.WriteString("View", "Latitude", "2");
        // In the UTF-8 file this byte is written as C3 A9. In the UTF-16 files it is written as
        // code unit 00E9, and in the plain files as the byte itself.
        ini.WriteString("View", "New", "\xE9");  // e acute in Windows-1252
        EXPECT_EQ(ini.Serialize(), c.saved) << c.what;
        // Parsing the saved text returns the Windows-1252 byte, so the value round-trips in every
        // encoding.
        EXPECT_EQ(IniFile::Parse(ini.Serialize()).Value("View", "New"), "\xE9") << c.what;
    }
}

// Text beyond Windows-1252 in a Unicode file survives a save; the caller sees it by the record rule.
TEST(IniFile, UnicodeTextOutsideWindows1252IsKeptWhole) {
    // The comment holds characters beyond Windows-1252 and the face name starts with C5 81, an L
    // with stroke. Value gives it back as a plain L. Serialize returns the original bytes because
    // nothing was written.
    const std::string file = "\xEF\xBB\xBF; \xE6\x97\xA5\xE6\x9C\xAC\n[TextFont]\nFaceName=\xC5\x81" "ato\n";
    IniFile ini = IniFile::Parse(file);
    EXPECT_EQ(ini.Value("TextFont", "FaceName"), "Lato");
    EXPECT_EQ(ini.Serialize(), file);
    // Odd bytes and a lone surrogate in UTF-16 do not stop the reading.
    std::string broken = Utf16Le("[A]\nk=v\n");
    broken += "\x00\xD8\x41";
    EXPECT_EQ(IniFile::Parse(broken).Value("A", "k"), "v");
}

class IniFileOnDisk : public ::testing::Test {
protected:
    void SetUp() override {
        // The directory name combines the run's random seed with the test name, and it is cleared
        // before and after each test so that leftovers from an earlier run cannot change a result.
        dir_ = std::filesystem::temp_directory_path() /
               ("zs-ini-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    static std::string ReadAll(const std::filesystem::path& path) {
        // Reading in binary keeps the CR bytes, so the exact line ends can be compared.
        std::ifstream in(path, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }

    std::filesystem::path dir_;
};

TEST_F(IniFileOnDisk, SaveReplacesTheFileWhole) {
    const auto path = dir_ / "Zonescape.ini";
    {
        // The inner scope closes and flushes the stream before Load reads the file.
        std::ofstream(path, std::ios::binary) << "[A]\r\nold=1\r\n";
    }
    // The result is value-initialised so the next check tests what Load stored.
    IniFile::LoadResult result{};
    IniFile ini = IniFile::Load(path, &result);
    EXPECT_EQ(result, IniFile::LoadResult::Loaded);
    ini.WriteString("A", "new", "2");
    ASSERT_TRUE(ini.Save(path));
    EXPECT_EQ(ReadAll(path), "[A]\r\nold=1\r\nnew=2\r\n");
    // Save must leave only the target file: no sibling named Zonescape.ini.new remains.
    EXPECT_FALSE(std::filesystem::exists(dir_ / "Zonescape.ini.new"));
}

TEST_F(IniFileOnDisk, MissingFileLoadsEmptyAndAFailedSaveLeavesNothingBehind) {
    IniFile::LoadResult result{};
    // A missing file is reported as Missing and gives an empty IniFile, not an error.
    const IniFile ini = IniFile::Load(dir_ / "absent.ini", &result);
    EXPECT_EQ(result, IniFile::LoadResult::Missing);
    EXPECT_EQ(ini.Serialize(), "");
    // Saving into a directory that does not exist returns false.
    EXPECT_FALSE(ini.Save(dir_ / "no-such-dir" / "x.ini"));
}

}  // namespace
}  // namespace zs
