// zonescape-cli render (its options and usage text: subcommands.cpp)
// Draws one frame through the same pipeline as the window and writes it as an 8-bit BMP (exactly
// the window's bitmap) or as an indexed PNG of the same pixels. The markers and labels are those of
// the locations and zones in the data folder, through the window's scene builder. --hits then prints the marker rectangles the
// window's hover lookup would search, one per line: left top right bottom location-index; --labels
// the text box of every label drawn, in the same window coordinates (after the hits when both are
// asked for): x0 y0 x1 y1 location-index. --dpi draws the labels and markers as the window does on
// a screen of that DPI (96 by default). --threads shares the frame's row stages among up to N
// threads (default: one per core, at most 8; a small frame takes fewer, one per 250 000 pixels;
// the pixels are the same with any number); --repeat draws the
// frame K times and prints the median and least time of one frame on standard error, to time the
// frame with the real data. The data, the settings and the output file are all checked before the
// frame is drawn; --out - writes the PNG to standard output instead of a file.
#include <algorithm>
#include <array>
#include <charconv>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <cstdio>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.h"
#include "cli/data_dir.h"
#include "cli/options.h"
#include "cli/subcommand.h"
#include "clock/civil_time.h"
#include "fileio/replace_file.h"
#include "geo/error.h"
#include "render/frame.h"
#include "render/frame_layout.h"
#include "render/device_scale.h"
#include "render/image_file.h"
#include "render/worker_pool.h"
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

constexpr std::string_view kCommand = "zonescape-cli render: ";
constexpr int kMaxScreenSide = 100000;
// The View page's limits.
constexpr double kLeastMagnification = 0.0;
constexpr double kMostMagnification = 100.0;
constexpr int kMinDpi = 48;
constexpr int kMaxDpi = 960;
constexpr int kMaxRepeat = 100000;

constexpr std::string_view kStandardOutput = "-";

// A font height in the settings is taken as given for a 96-DPI screen.
std::unique_ptr<TextPainter> MakeLabelPainter(const FontSpec& textFont, int dpi) {
#ifdef _WIN32
    return GdiTextPainter::CreateLabelPainter(textFont, dpi, kStandardDpi);
#else
    return OpenLabelFont(textFont, dpi);
#endif
}

std::optional<double> ParseNumber(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

struct ScreenSize {
    int width = 1024;
    int height = 768;
};

std::optional<ScreenSize> ParseScreen(std::string_view text) {
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos) {
        return std::nullopt;
    }
    const auto width = ParseInt(text.substr(0, x));
    const auto height = ParseInt(text.substr(x + 1));
    if (!width || !height || *width < 1 || *height < 1 || *width > kMaxScreenSide || *height > kMaxScreenSide) {
        return std::nullopt;
    }
    return ScreenSize{*width, *height};
}

enum class ImageKind { kBmp, kPng };

std::optional<ImageKind> ImageKindOf(const std::filesystem::path& path) {
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    if (extension == ".bmp") {
        return ImageKind::kBmp;
    }
    if (extension == ".png") {
        return ImageKind::kPng;
    }
    return std::nullopt;
}

// The single options laid over the settings. Returns a
// message for the first bad option.
std::optional<std::string> ApplyOptions(const Options& options, SettingsRecord& settings) {
    if (const auto projection = options.Get("projection")) {
        if (*projection == "globe") {
            settings.Projection = Projection::Globe;
        } else if (*projection == "mercator") {
            settings.Projection = Projection::Mercator;
        } else {
            return "invalid projection '" + std::string(*projection) + "', expected globe or mercator";
        }
    }
    if (const auto view = options.Get("view")) {
        if (*view == "sun") {
            settings.ViewFrom = ViewFrom::Sun;
        } else {
            const std::size_t comma = view->find(',');
            const auto latitude = comma == std::string_view::npos ? std::nullopt : ParseNumber(view->substr(0, comma));
            const auto longitude =
                comma == std::string_view::npos ? std::nullopt : ParseNumber(view->substr(comma + 1));
            if (!latitude || !longitude || std::abs(*latitude) > 180.0 || std::abs(*longitude) > 360.0) {
                return "invalid view '" + std::string(*view) +
                       "', expected sun or LAT,LON in degrees (latitude -180 ... 180)";
            }
            settings.ViewFrom = ViewFrom::FixedPosition;
            settings.Latitude = *latitude;
            settings.Longitude = *longitude;
        }
    }
    if (const auto magnification = options.Get("magnification")) {
        const auto value = ParseNumber(*magnification);
        if (!value || *value < kLeastMagnification || *value > kMostMagnification) {
            return "invalid magnification '" + std::string(*magnification) + "', expected a percentage from 0 to 100";
        }
        settings.Magnification = *value;
    }
    return std::nullopt;
}

// --threads and --repeat: how the frame is drawn and how often, not what it shows.
struct DrawingOptions {
    int threads = WorkerPool::ThreadsForThisMachine();
    int repeat = 1;
    bool timed = false;
};

std::optional<std::string> ParseDrawingOptions(const Options& options, DrawingOptions& drawing) {
    if (const auto text = options.Get("threads")) {
        const auto parsed = ParseInt(*text);
        if (!parsed || *parsed < 1 || *parsed > WorkerPool::kMaxThreads) {
            return "invalid thread count '" + std::string(*text) + "', expected 1 ... " +
                   std::to_string(WorkerPool::kMaxThreads);
        }
        drawing.threads = *parsed;
    }
    if (const auto text = options.Get("repeat")) {
        const auto parsed = ParseInt(*text);
        if (!parsed || *parsed < 1 || *parsed > kMaxRepeat) {
            return "invalid repeat count '" + std::string(*text) + "', expected 1 ... " + std::to_string(kMaxRepeat);
        }
        drawing.repeat = *parsed;
        drawing.timed = true;
    }
    return std::nullopt;
}

// "frame: MEDIAN ms median, MIN ms min" of the frames' times in milliseconds.
std::string FrameTimesLine(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    const std::size_t middle = times.size() / 2;
    const double median = times.size() % 2 != 0 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
    std::array<char, 96> line{};
    std::snprintf(line.data(), line.size(), "frame: %.2f ms median, %.2f ms min", median, times.front());
    return line.data();
}

// The picture's file, opened before the frame is drawn so that a place that cannot be written is
// found at once. The bytes go to "<path>.new", which replaces the file only once it is whole; a
// picture never finished leaves nothing behind.
class PictureFile {
public:
    explicit PictureFile(const std::filesystem::path& path) : path_(path), temporary_(path) {
        temporary_ += ".new";
    }
    PictureFile(const PictureFile&) = delete;
    PictureFile& operator=(const PictureFile&) = delete;

    bool Open(std::string& reason) {
        errno = 0;
        stream_.open(temporary_, std::ios::binary | std::ios::trunc);
        if (!stream_) {
            reason = errno != 0 ? std::strerror(errno) : "the file cannot be created";
            return false;
        }
        open_ = true;
        return true;
    }

    ~PictureFile() {
        if (open_) {
            stream_.close();
            std::error_code ignored;
            std::filesystem::remove(temporary_, ignored);
        }
    }

    bool Commit(const std::vector<std::uint8_t>& bytes, std::string& reason) {
        errno = 0;
        stream_.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        stream_.close();
        if (!stream_) {
            reason = errno != 0 ? std::strerror(errno) : "the write failed";
            return false;
        }
        if (const WriteResult moved = MoveFileOver(temporary_, path_); !moved) {
            reason = WriteFailureReason(moved.failure);
            return false;
        }
        open_ = false;
        return true;
    }

private:
    std::filesystem::path path_;
    std::filesystem::path temporary_;
    std::ofstream stream_;
    bool open_ = false;
};

}  // namespace

int RunRenderCommand(std::span<const std::string_view> args, std::ostream& output, std::ostream& err) {
    constexpr std::array<OptionSpec, 13> kKnown{{{"out"},
                                                 {"at"},
                                                 {"ini"},
                                                 {"data"},
                                                 {"screen"},
                                                 {"projection"},
                                                 {"view"},
                                                 {"magnification"},
                                                 {"dpi"},
                                                 {"threads"},
                                                 {"repeat"},
                                                 {"hits", false},
                                                 {"labels", false}}};
    Options options = Options::Parse(args, kKnown);
    const bool printHits = options.Has("hits");
    const bool printLabels = options.Has("labels");
    const auto usageError = [&](const std::string& message) {
        err << kCommand << message << '\n';
        return kExitUsage;
    };
    if (!options.ExpectArguments(0, "")) {
        return usageError(options.error());
    }
    const auto out = options.Get("out");
    if (!out) {
        return usageError("--out FILE is required");
    }
    // "-" is standard output, which then holds the picture alone, as a PNG.
    const bool toStandardOutput = *out == kStandardOutput;
    const std::filesystem::path outPath = PathFromArgument(*out);
    const auto kind = toStandardOutput ? std::optional(ImageKind::kPng) : ImageKindOf(outPath);
    if (!kind) {
        return usageError("output file '" + std::string(*out) + "' must end in .bmp or .png");
    }
    if (toStandardOutput && (printHits || printLabels)) {
        return usageError("--hits and --labels print to standard output, which --out - fills with the picture");
    }
    const std::optional<UtcSeconds> moment = MomentOption(options, kCommand, err);
    if (!moment) {
        return kExitUsage;
    }
    const UtcSeconds time = *moment;
    ScreenSize screen;
    if (const auto text = options.Get("screen")) {
        const auto parsed = ParseScreen(*text);
        if (!parsed) {
            return usageError("invalid screen size '" + std::string(*text) + "', expected WxH in pixels");
        }
        screen = *parsed;
    }
    int dpi = kStandardDpi;
    if (const auto text = options.Get("dpi")) {
        const auto parsed = ParseInt(*text);
        if (!parsed || *parsed < kMinDpi || *parsed > kMaxDpi) {
            return usageError("invalid DPI '" + std::string(*text) + "', expected " + std::to_string(kMinDpi) +
                              " ... " + std::to_string(kMaxDpi));
        }
        dpi = *parsed;
    }
    DrawingOptions drawing;
    if (const auto message = ParseDrawingOptions(options, drawing)) {
        return usageError(*message);
    }
    SettingsRecord settings = SettingsRecord::Defaults();
    if (!LoadSettingsOption(options, settings, kCommand, err)) {
        return kExitFailure;
    }
    if (const auto message = ApplyOptions(options, settings)) {
        return usageError(*message);
    }
    // Everything the frame needs is checked before it is drawn: a big frame takes seconds.
    const std::optional<DataFiles> data = LoadDataFiles(options, kCommand, err);
    if (!data) {
        return kExitFailure;
    }
    const FrameScene scene = BuildScene(settings, data->locations.Locations, &data->zones, time);
    const std::unique_ptr<TextPainter> painter = MakeLabelPainter(scene.options.labelFont, dpi);
    if (!painter) {
        err << kCommand << "no label font available; markers are drawn without labels\n";
    }
    const auto layout =
        ComputeFrameLayout(scene.options, screen.width, screen.height, LabelMetricsOf(painter.get()));
    if (!layout) {
        return usageError("the frame for this screen and magnification is too large for a bitmap");
    }
    std::optional<PictureFile> picture;
    if (!toStandardOutput) {
        std::string reason;
        if (!picture.emplace(outPath).Open(reason)) {
            err << kCommand << "cannot write '" << PathText(outPath) << "': " << reason << '\n';
            return kExitFailure;
        }
    }

    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(Raster8::StrideFor(layout->width)) *
                                     static_cast<std::size_t>(layout->height));
    const Raster8 raster{layout->width, layout->height, Raster8::StrideFor(layout->width), pixels.data()};
    Frame frame;
    std::vector<double> frameTimes;
    try {
        WorkerPool workers(drawing.threads);
        FrameRequest request = RequestFor(scene, *layout);
        request.labelPainter = painter.get();
        request.markerSizes = MarkerSizesAt(dpi);
        request.workers = &workers;
        for (int i = 0; i < drawing.repeat; ++i) {
            const auto start = std::chrono::steady_clock::now();
            frame = DrawFrame(request, raster);
            frameTimes.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    } catch (const CZonescapeException& error) {
        err << kCommand << "the frame could not be drawn: " << error.what() << '\n';
        return kExitFailure;
    }
    if (drawing.timed) {
        err << FrameTimesLine(std::move(frameTimes)) << '\n';
    }
    const auto bytes = *kind == ImageKind::kBmp ? EncodeBmp(raster, frame.finalPalette)
                                                : EncodePng(raster, frame.finalPalette);
    if (toStandardOutput) {
        output.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    } else if (std::string reason; !picture->Commit(bytes, reason)) {
        err << kCommand << "cannot write '" << PathText(outPath) << "': " << reason << '\n';
        return kExitFailure;
    }
    if (printHits) {
        for (const MarkerHit& hit : frame.markerHits) {
            output << hit.left << ' ' << hit.top << ' ' << hit.right << ' ' << hit.bottom << ' ' << hit.locationIndex
                << '\n';
        }
    }
    if (printLabels) {
        // Bitmap columns to window columns, as for the hits.
        const int shift = -layout->SourceX();
        for (const PlacedLabel& label : frame.labels) {
            const PixelRect& box = label.text;
            output << box.left + shift << ' ' << box.top << ' ' << box.right + shift << ' ' << box.bottom << ' '
                   << label.locationIndex << '\n';
        }
    }
    return kExitOk;
}

}  // namespace zs::cli
