/*
 * Runs the render subcommand end to end into a temporary folder and checks the files and text it
 * produces. RunRender supplies the shipped data folder unless a case names one, and the fixture
 * gives each test a fresh directory that it removes afterwards. The bitmap is compared byte for
 * byte with one drawn directly through ComputeFrameLayout and DrawFrame, and the PNG is unpacked
 * by hand with zlib so that its rows can be compared with the same raster. Further tests cover
 * argument errors, thread counts and --repeat timing, and settings from an ini file. The rest
 * cover DPI scaling and where labels go relative to markers, the window and each other.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "cli/subcommand.h"
#include "render/frame.h"
#include "render/frame_layout.h"
#include "render/device_scale.h"
#include "render/image_file.h"
#include "places/location_ranks.h"
#include "render/label_placement.h"
#include "scene/scene_builder.h"
#include "settings/settings_record.h"
#include "timezones/data_files.h"
#ifdef _WIN32
#include "render/text_painter_gdi_win.h"
#else
#include "render/text_painter_freetype.h"
#endif

namespace zs::cli {
namespace {

struct RenderRun {
    int status;
    std::string err;
    std::string out;
};

// The shipped data folder, given outright: the Windows build's default is the program's own folder.
RenderRun RunRender(std::vector<std::string_view> args) {
    // The data folder is added only when a case gives none, so a test that copies the data
    // elsewhere can point --data at its copy.
    if (std::find(args.begin(), args.end(), "--data") == args.end()) {
        args.insert(args.end(), {"--data", ZS_TEST_DATA_DIR});
    }
    std::ostringstream out;
    std::ostringstream err;
    // Calls the render command directly rather than through RunCli, so stderr holds only the
    // command's own message, without the usage the dispatcher appends.
    const int status = RunRenderCommand(args, out, err);
    return {status, err.str(), out.str()};
}

// Reads the whole file as raw bytes; binary mode leaves line-ending bytes unchanged.
std::vector<std::uint8_t> ReadAll(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Assembles four bytes least significant first, as BMP headers store integers: the bytes 2C 01 00
// 00 give 300.
std::uint32_t Little32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
           (static_cast<std::uint32_t>(b[at + 2]) << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

// Assembles four bytes most significant first, as PNG stores chunk lengths and CRCs.
std::uint32_t Big32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return (static_cast<std::uint32_t>(b[at]) << 24) | (static_cast<std::uint32_t>(b[at + 1]) << 16) |
           (static_cast<std::uint32_t>(b[at + 2]) << 8) | static_cast<std::uint32_t>(b[at + 3]);
}

class RenderCommand : public ::testing::Test {
protected:
    // The random seed and the test name keep each test's folder apart from the others' and from
    // runs with other seeds.
    std::filesystem::path dir_ = std::filesystem::temp_directory_path() /
                                 ("zs-render-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { std::filesystem::create_directories(dir_); }
    void TearDown() override { std::filesystem::remove_all(dir_); }
};

// The file holds exactly what the window's bitmap would: the same pipeline, the same settings.
TEST_F(RenderCommand, TheBmpIsTheFrameTheWindowDrawsAndThePngHoldsTheSamePixels) {
    const std::string bmp = (dir_ / "frame.bmp").string();
    const std::string png = (dir_ / "frame.png").string();
    // Without markers, so that the frame does not depend on the data folder.
    const std::filesystem::path ini = dir_ / "Zonescape.ini";
    // The same ini later feeds LoadSettings, so the command and the direct drawing start from
    // identical settings.
    std::ofstream(ini) << "[Markers]\nDisplayMarkers=0\n";
    // Renders the same frame twice with identical arguments, once as BMP and once as PNG,
    // differing only in the --out name.
    for (const std::string& path : {bmp, png}) {
        const RenderRun run =
            RunRender({"--out", path, "--at", "2026-12-15T12:00:00Z", "--view", "10,-20", "--screen", "300x200",
                       "--projection", "mercator", "--magnification", "40", "--ini", ini.string()});
        ASSERT_EQ(run.status, kExitOk) << run.err;
    }

    SettingsRecord settings;
    settings.LoadSettings(ini);
    // Mirrors --view 10,-20, --projection mercator and --magnification 40 on top of the loaded
    // settings.
    settings.ViewFrom = ViewFrom::FixedPosition;
    settings.Latitude = 10;
    settings.Longitude = -20;
    settings.Projection = Projection::Mercator;
    settings.Magnification = 40;
    const FrameLayout layout = *ComputeFrameLayout(RenderOptionsFrom(settings), 300, 200, LabelFontMetrics{6, 13});
    // Rows of StrideFor(width) bytes each, for the full height.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(Raster8::StrideFor(layout.width) * layout.height));
    const Raster8 raster{layout.width, layout.height, Raster8::StrideFor(layout.width), pixels.data()};
    // 1797336000 is 2026-12-15T12:00:00Z in seconds since 1970: 20802 days times 86400, plus 43200
    // seconds for noon.
    const Frame frame = DrawFrame(FrameRequest{RenderOptionsFrom(settings), layout, 1797336000}, raster);
    EXPECT_EQ(ReadAll(bmp), EncodeBmp(raster, frame.finalPalette));

    const std::vector<std::uint8_t> file = ReadAll(bmp);
    // 54 bytes are the 14-byte file header plus the 40-byte info header, so every field read below
    // lies inside the file.
    ASSERT_GT(file.size(), 54U);
    // The width sits at offset 18 and the height at 22; a positive height means the rows are
    // stored bottom up.
    EXPECT_EQ(Little32(file, 18), static_cast<std::uint32_t>(layout.width));
    EXPECT_EQ(Little32(file, 22), static_cast<std::uint32_t>(layout.height)) << "bottom-up";
    // Offset 28 holds the bits per pixel and offset 46 the number of palette colours.
    EXPECT_EQ(file[28], 8);
    EXPECT_EQ(Little32(file, 46), 256U);

    // The PNG: its IDAT chunks hold one zlib stream of filter byte 0 and the rows top down, deflated.
    const std::vector<std::uint8_t> p = ReadAll(png);
    // The 8-byte signature, the 25-byte IHDR chunk, a palette chunk of 12 bytes plus 256 colours
    // times 3, and one empty chunk of 12.
    ASSERT_GT(p.size(), 8U + 25 + 12 + 768 + 12);
    EXPECT_EQ(std::memcmp(p.data(), "\x89PNG\r\n\x1a\n", 8), 0);
    std::size_t at = 8;
    std::vector<std::uint8_t> stream;
    // Each chunk is a 4-byte length, a 4-byte type, the data and a 4-byte CRC, hence 12 bytes
    // beyond its length.
    while (at + 12 <= p.size()) {
        const std::uint32_t length = Big32(p, at);
        ASSERT_LE(at + 12 + length, p.size());
        const std::string type(p.begin() + static_cast<std::ptrdiff_t>(at + 4), p.begin() + static_cast<std::ptrdiff_t>(at + 8));
        // The CRC covers the type and the data: length + 4 bytes starting at the type.
        EXPECT_EQ(Big32(p, at + 8 + length), ::crc32(0, p.data() + at + 4, length + 4)) << type;
        if (type == "IDAT") {
            // The data of all IDAT chunks is joined before inflating, because a single stream may
            // be split across several chunks.
            stream.insert(stream.end(), p.begin() + static_cast<std::ptrdiff_t>(at + 8),
                          p.begin() + static_cast<std::ptrdiff_t>(at + 8 + length));
        }
        at += 12 + length;
    }
    const std::size_t rowBytes = static_cast<std::size_t>(layout.width) + 1;
    // One byte of room beyond the expected total, so the exact size is shown by the check below
    // and not merely by the buffer's end.
    std::vector<std::uint8_t> scanlines(rowBytes * static_cast<std::size_t>(layout.height) + 1);
    uLongf decoded = static_cast<uLongf>(scanlines.size());
    ASSERT_EQ(::uncompress(scanlines.data(), &decoded, stream.data(), static_cast<uLong>(stream.size())), Z_OK);
    ASSERT_EQ(decoded, rowBytes * static_cast<std::size_t>(layout.height)) << "exactly one filter byte and one row each";
    // A stored stream would be slightly larger than the raw rows, so being under half of them
    // shows real compression.
    EXPECT_LT(stream.size(), decoded / 2) << "deflated, not stored";
    for (int row = 0; row < layout.height; ++row) {
        const std::uint8_t* line = scanlines.data() + rowBytes * static_cast<std::size_t>(row);
        // Filter type 0 keeps each row unchanged, so its bytes can be compared with the raster row
        // directly.
        ASSERT_EQ(line[0], 0);
        ASSERT_EQ(std::memcmp(line + 1, raster.Row(row), static_cast<std::size_t>(layout.width)), 0) << row;
    }
}

TEST_F(RenderCommand, BadArgumentsAreRefusedWithAMessage) {
    const std::string out = (dir_ / "x.png").string();
    const std::string gif = (dir_ / "x.gif").string();
    const std::string missing = (dir_ / "missing.ini").string();
    // Each case is wrong in one way: no arguments, an unsupported extension, malformed or
    // out-of-range values, a stray argument or an unknown option.
    const std::vector<std::vector<std::string_view>> cases = {
        {},
        {"--out", gif},
        {"--out", out, "--at", "2026-12-15"},
        {"--out", out, "--at", "1500-01-01T00:00:00Z"},
        {"--out", out, "--screen", "1024"},
        {"--out", out, "--screen", "0x768"},
        {"--out", out, "--projection", "cylinder"},
        {"--out", out, "--view", "moon"},
        {"--out", out, "--view", "200,0"},
        {"--out", out, "--view", "10,"},
        {"--out", out, "--magnification", "-5"},
        {"--out", out, "--magnification", "1e9"},
        {"--out", out, "--magnification", "100.5"},
        {"--out", out, "stray"},
        {"--out", "-", "--hits"},
        {"--out", out, "--colour", "red"},
        {"--out", out, "--dpi", "0"},
        {"--out", out, "--dpi", "2000"},
        {"--out", out, "--dpi", "high"},
        {"--out", out, "--threads", "0"},
        {"--out", out, "--threads", "9"},
        {"--out", out, "--repeat", "0"},
        {"--out", out, "--repeat", "often"},
    };
    for (const auto& args : cases) {
        const RenderRun run = RunRender(args);
        // args[2] is the option after --out, and it names the failing case.
        EXPECT_EQ(run.status, kExitUsage) << (args.size() > 2 ? args[2] : "");
        // One line that says what is wrong; the dispatcher adds the usage below it.
        EXPECT_TRUE(run.err.starts_with("zonescape-cli render: ")) << run.err;
        // A single newline means exactly one line, with no usage text from the command itself.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
    // All cases share out, and none of them may create it.
    EXPECT_FALSE(std::filesystem::exists(out));
    // A settings file that is not there is a data problem, not a malformed line.
    const RenderRun noSettings = RunRender({"--out", out, "--ini", missing});
    EXPECT_EQ(noSettings.status, kExitFailure);
    EXPECT_EQ(noSettings.err, "zonescape-cli render: settings file '" + missing + "' not found\n");
    EXPECT_FALSE(std::filesystem::exists(out));
}

// Threads change how fast the frame is drawn, never its bytes; --repeat times it on stderr.
TEST_F(RenderCommand, AnyThreadCountWritesTheSameFileAndRepeatPrintsTheFrameTimes) {
    const std::string one = (dir_ / "one.bmp").string();
    const std::string three = (dir_ / "three.bmp").string();
    const std::vector<std::string_view> common = {"--at", "2026-12-15T12:00:00Z", "--screen", "500x400", "--view",
                                                  "35,139"};
    for (const std::string_view projection : {"globe", "mercator"}) {
        std::vector<std::string_view> first = {"--out", one, "--threads", "1", "--projection", projection};
        first.insert(first.end(), common.begin(), common.end());
        const RenderRun single = RunRender(first);
        ASSERT_EQ(single.status, kExitOk) << single.err;
        // Without --repeat no timing line is written.
        EXPECT_EQ(single.err.find("frame:"), std::string::npos) << single.err;

        std::vector<std::string_view> second = {"--out", three, "--threads", "3", "--repeat", "3",
                                                "--projection", projection};
        second.insert(second.end(), common.begin(), common.end());
        const RenderRun repeated = RunRender(second);
        ASSERT_EQ(repeated.status, kExitOk) << repeated.err;
        double median = 0;
        double least = 0;
        char end = 0;
        // Three conversions succeed only if both numbers parse and some character follows "min";
        // that character must be the newline.
        EXPECT_EQ(std::sscanf(repeated.err.c_str(), "frame: %lf ms median, %lf ms min%c", &median, &least, &end), 3)
            << repeated.err;
        EXPECT_EQ(end, '\n');
        // The minimum must be positive and no larger than the median of the three runs.
        EXPECT_GT(least, 0.0);
        EXPECT_LE(least, median);
        // The three-thread file from the repeated run must equal the single-thread file byte for
        // byte.
        EXPECT_EQ(ReadAll(three), ReadAll(one)) << projection;
    }
}

TEST_F(RenderCommand, SettingsComeFromTheIniAndOptionsOverrideThem) {
    const std::filesystem::path ini = dir_ / "Zonescape.ini";
    // With Projection=0 the first render gives the Mercator map checked below; the second render
    // overrides only the projection.
    std::ofstream(ini) << "[Orientation]\nProjection=0\nMagnification=20\n";
    const std::string fromIni = (dir_ / "ini.bmp").string();
    const std::string overridden = (dir_ / "over.bmp").string();
    ASSERT_EQ(RunRender({"--out", fromIni, "--ini", ini.string(), "--at", "2026-06-01T00:00:00Z"}).status, kExitOk);
    ASSERT_EQ(RunRender({"--out", overridden, "--ini", ini.string(), "--projection", "globe", "--at",
                         "2026-06-01T00:00:00Z"})
                  .status,
              kExitOk);
    const std::vector<std::uint8_t> map = ReadAll(fromIni);
    const std::vector<std::uint8_t> globe = ReadAll(overridden);
    // Mercator at 20 per cent of 768: 153 high, 306 wide; the globe adds label margins.
    EXPECT_EQ(Little32(map, 18), 306U);
    EXPECT_EQ(Little32(map, 22), 153U);
    // At the same magnification the width must exceed the 153-pixel globe plus 48 pixels for the
    // two side margins.
    EXPECT_GT(Little32(globe, 18), 153U + 2 * 24);
    EXPECT_GT(Little32(globe, 22), 153U);
}

// A screen of twice the DPI: the label font, and so the room for labels around the globe, twice
// as large, the markers too; at 96 DPI the frame is the one drawn without the option.
TEST_F(RenderCommand, AtTwiceTheDpiLabelsAndMarkersAreTwiceAsLargeAndAt96NothingChanges) {
    // Adds --hits so stdout carries the marker rectangles; returns the file bytes together with
    // that text.
    const auto render = [&](const std::string& name, std::vector<std::string_view> extra) {
        const std::string path = (dir_ / name).string();
        std::vector<std::string_view> args{"--out", path, "--at", "2026-12-15T03:00:00Z", "--hits"};
        args.insert(args.end(), extra.begin(), extra.end());
        const RenderRun run = RunRender(args);
        EXPECT_EQ(run.status, kExitOk) << run.err;
        return std::pair{ReadAll(path), run.out};
    };
    const auto [plain, plainHits] = render("plain.bmp", {});
    const auto [at96, at96Hits] = render("96.bmp", {"--dpi", "96"});
    const auto [at192, at192Hits] = render("192.bmp", {"--dpi", "192"});
    // --dpi 96 must change neither the image nor the hit rectangles.
    EXPECT_EQ(plain, at96);
    EXPECT_EQ(plainHits, at96Hits);

    // The marker rectangles the mouse finds: 6 pixels across at 96 DPI, 12 at 192.
    const auto sides = [](const std::string& hits) {
        std::istringstream lines(hits);
        std::vector<int> widths;
        int left = 0, top = 0, right = 0, bottom = 0, index = 0;
        while (lines >> left >> top >> right >> bottom >> index) {
            EXPECT_EQ(right - left, bottom - top);
            widths.push_back(right - left);
        }
        return widths;
    };
    const std::vector<int> small = sides(plainHits);
    const std::vector<int> large = sides(at192Hits);
    ASSERT_FALSE(small.empty());
    EXPECT_EQ(small.size(), large.size());
    EXPECT_TRUE(std::all_of(small.begin(), small.end(), [](int w) { return w == 6; }));
    EXPECT_TRUE(std::all_of(large.begin(), large.end(), [](int w) { return w == 12; }));

    // The globe (253 pixels on the default 1024 x 768 screen) keeps its size; the label margins,
    // 24 average character widths and half a line, double within the font's rounding.
    constexpr int kGlobe = 253;
    // A margin is what remains of the bitmap's width or height around the 253-pixel globe, split
    // evenly: a 400-pixel width, say, leaves (400 - 253) / 2 = 73.
    const int marginX96 = (static_cast<int>(Little32(plain, 18)) - kGlobe) / 2;
    const int marginX192 = (static_cast<int>(Little32(at192, 18)) - kGlobe) / 2;
    const int marginY96 = (static_cast<int>(Little32(plain, 22)) - kGlobe) / 2;
    const int marginY192 = (static_cast<int>(Little32(at192, 22)) - kGlobe) / 2;
    EXPECT_GT(marginX96, 0);
    // The horizontal margins span 24 character widths, so the font's rounding may shift them by up
    // to 24 pixels; the vertical ones span half a line and may shift by 2.
    EXPECT_NEAR(marginX192, 2 * marginX96, 24);
    EXPECT_NEAR(marginY192, 2 * marginY96, 2);
}

struct Box {
    int left, top, right, bottom, index;
};

// Reads lines of five integers; reading stops at the end or at the first token that is not a
// number.
std::vector<Box> ReadBoxes(const std::string& text) {
    std::istringstream lines(text);
    std::vector<Box> boxes;
    Box box{};
    while (lines >> box.left >> box.top >> box.right >> box.bottom >> box.index) {
        boxes.push_back(box);
    }
    return boxes;
}

bool Overlap(const Box& a, const Box& b) {
    // Edges are half-open: boxes that only share an edge, such as one with right 10 and one with
    // left 10, do not overlap.
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// --labels prints the text box of every label drawn after the hit lines. With the real font and
// the default locations on the default globe, at least nine in ten markers keep their label; no
// label covers another, or another city's marker, or leaves the window.
TEST_F(RenderCommand, LabelsFollowTheHitsCoverNothingAndOnTheGlobeNineInTenMarkersKeepTheirs) {
    const std::string path = (dir_ / "frame.bmp").string();
    for (const std::string_view projection : {"globe", "mercator"}) {
        for (const std::string_view at : {"2026-12-15T03:00:00Z", "2027-06-21T15:00:00Z", "2027-03-01T21:30:00Z"}) {
            // Each run writes to the same path, so the bitmap read after them comes from the last
            // run.
            const auto run = [&](std::vector<std::string_view> flags) {
                std::vector<std::string_view> args{"--out", path, "--at", at, "--projection", projection};
                args.insert(args.end(), flags.begin(), flags.end());
                const RenderRun result = RunRender(args);
                EXPECT_EQ(result.status, kExitOk) << result.err;
                return result.out;
            };
            const std::string hitsText = run({"--hits"});
            const std::string labelsText = run({"--labels"});
            EXPECT_EQ(run({"--labels", "--hits"}), hitsText + labelsText);
            const std::vector<std::uint8_t> bmp = ReadAll(path);
            const int height = static_cast<int>(Little32(bmp, 22));
            // The window: the globe's whole bitmap, or the map's one world width (10/7 of its height).
            const int width = projection == "globe" ? static_cast<int>(Little32(bmp, 18)) : (10 * height + 3) / 7;

            const std::vector<Box> hits = ReadBoxes(hitsText);
            const std::vector<Box> labels = ReadBoxes(labelsText);
            const std::string where = std::string(projection) + " " + std::string(at);
            ASSERT_GE(hits.size(), 8u) << where;
            // The map's default window (361 by 253 pixels) has room for about two thirds of them.
            const std::size_t share = projection == "globe" ? 9 : 5;
            // Compares without dividing: with 20 markers the globe needs at least 18 labels and
            // the map at least 10.
            EXPECT_GE(labels.size() * 10, hits.size() * share)
                << where << ": " << labels.size() << " of " << hits.size();
            for (std::size_t i = 0; i < labels.size(); ++i) {
                const Box& label = labels[i];
                // Because edges are half-open, right and bottom may equal the window's width and
                // height.
                EXPECT_TRUE(label.left >= 0 && label.top >= 0 && label.right <= width && label.bottom <= height)
                    << where << ": label " << label.index;
                for (std::size_t j = i + 1; j < labels.size(); ++j) {
                    EXPECT_FALSE(Overlap(label, labels[j])) << where << ": " << label.index << ", " << labels[j].index;
                }
                for (const Box& hit : hits) {
                    // Each marker is widened by one pixel on every side before labels are tested
                    // against it.
                    const Box marker{hit.left - 1, hit.top - 1, hit.right + 1, hit.bottom + 1, hit.index};
                    // A label may touch its own marker.
                    EXPECT_TRUE(hit.index == label.index || !Overlap(label, marker))
                        << where << ": label " << label.index << " on marker " << hit.index;
                }
            }
        }
    }
}

// The label font zonescape-cli draws with when the settings choose none, at 96 DPI.
std::unique_ptr<TextPainter> DefaultLabelPainter() {
#ifdef _WIN32
    return GdiTextPainter::CreateLabelPainter(FontSpec{}, kStandardDpi, kStandardDpi);
#else
    return OpenLabelFont(FontSpec{}, kStandardDpi);
#endif
}

// A place's size as the installed data knows it (0: not known).
std::uint32_t PopulationOf(const LocationRecord& location) {
    const auto rank = InstalledRankOf(location);
    return rank ? rank->population : 0;
}

// Every installed city shown on the map of a 1280 x 1024 screen: a large city gives the room of its
// name to no smaller place. Where one of the largest has no label, every spot around its marker is
// taken by another marker, the window's edge or the label of a place at least as large.
TEST_F(RenderCommand, WithEveryCityShownTheLargestCitiesGiveTheirNamesRoomToNoSmallerPlace) {
    // Copies the shipped data to a private folder, because saving the locations below writes into
    // that folder.
    const std::filesystem::path data = dir_ / "data";
    std::filesystem::create_directories(data);
    for (const char* file : {"TimeZone.dat", "Location.dat"}) {
        std::filesystem::copy_file(std::filesystem::path(ZS_TEST_DATA_DIR) / file, data / file);
    }
    CLocations locations;
    CTimeZones zones;
    ASSERT_TRUE(LoadLocations(data, locations));
    ASSERT_TRUE(LoadTimeZones(data, zones));
    // Marks every installed location as shown, so all of them compete for room for their labels.
    for (LocationRecord& location : locations.Locations) {
        location.Flags |= kLocationShown;
    }
    ASSERT_TRUE(static_cast<bool>(SaveLocations(data, locations)));  // as Location.usr
    // The same font the command uses, so the measured text matches the labels it places.
    const std::unique_ptr<TextPainter> painter = DefaultLabelPainter();
    ASSERT_TRUE(painter && painter->Metrics());
    const MarkerSizes sizes = MarkerSizesAt(kStandardDpi);
    // Room around a marker, built from the painter's metrics and the marker sizes at 96 DPI;
    // LabelSpot uses it below.
    const LabelRoom room{{}, LabelOffset(*painter->Metrics()), sizes.outerHalf, sizes.line, {}};
    const std::string image = (dir_ / "map.bmp").string();
    const std::string dataDir = data.string();
    constexpr std::string_view at = "2026-12-15T12:00:00Z";
    struct City {
        const char* country;
        const char* name;
    };
    const City largest[] = {{"United Kingdom", "London"}, {"France", "Paris"},   {"Japan", "Tokyo"},
                            {"United States", "New York"}, {"India", "Delhi"},   {"Indonesia", "Jakarta"},
                            {"China", "Beijing"},          {"Egypt", "Cairo"}};
    // The default size, where markers crowd whole countries, and larger ones, where names compete.
    for (const std::string_view magnification : {"33", "66", "100"}) {
        const auto run = [&](std::string_view flag) {
            const RenderRun result = RunRender({"--out", image, "--at", at, "--data", dataDir, "--projection",
                                                "mercator", "--screen", "1280x1024", "--magnification",
                                                magnification, flag});
            EXPECT_EQ(result.status, kExitOk) << result.err;
            return ReadBoxes(result.out);
        };
        const std::vector<Box> hits = run("--hits");
        const std::vector<Box> labels = run("--labels");
        // Settings that match the command line, used to compute the layout and the label text as
        // the command would.
        SettingsRecord settings = SettingsRecord::Defaults();
        settings.Projection = Projection::Mercator;
        settings.Magnification = std::stod(std::string(magnification));
        const auto layout = ComputeFrameLayout(RenderOptionsFrom(settings), 1280, 1024, LabelMetricsOf(painter.get()));
        ASSERT_TRUE(layout);
        // The window spans the picture rectangle's width and the bitmap's full height.
        const Box window{0, 0, layout->PictureRect().Width(), layout->height, -1};
        for (const City& city : largest) {
            const auto found = std::find_if(locations.Locations.begin(), locations.Locations.end(),
                                            [&](const LocationRecord& l) {
                                                return TextOf(l.Country) == city.country && TextOf(l.Name) == city.name;
                                            });
            ASSERT_NE(found, locations.Locations.end()) << city.name;
            // The position within Locations matches the index column of the hit and label lines.
            const int index = static_cast<int>(found - locations.Locations.begin());
            const auto has = [&](const std::vector<Box>& boxes) {
                return std::find_if(boxes.begin(), boxes.end(), [&](const Box& b) { return b.index == index; });
            };
            // A city that has a label needs no further check.
            if (has(labels) != labels.end()) {
                continue;
            }
            const auto hit = has(hits);
            // A city without a label must at least have a marker.
            ASSERT_NE(hit, hits.end()) << city.name << " has no marker at " << magnification << "%";
            const std::string text = LabelText(*found, &zones, settings, *ParseIsoUtc(at));
            const TextExtent extent = painter->Measure(text);
            // Centres the request on the marker, with the label's measured size.
            const LabelRequest request{index, (hit->left + hit->right) / 2, (hit->top + hit->bottom) / 2, extent.width,
                                       extent.height};
            for (int spot = 0; spot < kLabelSpotCount; ++spot) {
                const PixelRect box = LabelSpot(request, spot, room);
                // Each candidate box is extended right and down by one line width, the room its
                // shadow takes.
                const Box covered{box.left, box.top, box.right + sizes.line, box.bottom + sizes.line, index};
                // Any part outside the window makes the spot taken.
                bool taken = covered.left < window.left || covered.top < window.top || covered.right > window.right ||
                             covered.bottom > window.bottom;
                for (const Box& other : hits) {
                    // Other markers grow by one line width on each side; the city's own marker
                    // never blocks a spot.
                    const Box marker{other.left - sizes.line, other.top - sizes.line, other.right + sizes.line,
                                     other.bottom + sizes.line, other.index};
                    taken = taken || (other.index != index && Overlap(covered, marker));
                }
                std::string smaller;
                for (const Box& other : labels) {
                    const Box withShadow{other.left, other.top, other.right + sizes.line, other.bottom + sizes.line,
                                         other.index};
                    if (Overlap(covered, withShadow)) {
                        // A label of a place at least as populous blocks the spot; the names of
                        // smaller places are gathered only for the failure message.
                        if (PopulationOf(locations.Locations[static_cast<std::size_t>(other.index)]) >=
                            PopulationOf(*found)) {
                            taken = true;
                        } else {
                            smaller.append(" ").append(
                                TextOf(locations.Locations[static_cast<std::size_t>(other.index)].Name));
                        }
                    }
                }
                // Every spot must be blocked by the window's edge, by a marker or by the label of
                // a place at least as large; a spot blocked only by smaller places fails.
                EXPECT_TRUE(taken) << city.name << " at " << magnification << "%: spot " << spot
                                   << " is free but for the labels of" << smaller;
            }
        }
    }
}

}  // namespace
}  // namespace zs::cli
