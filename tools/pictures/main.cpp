// zs-pictures: makes the program's small pictures from their sources.
//   zs-pictures pictures SOURCE OUTDIR    the bitmaps, strips and cursors drawn in SOURCE
//   zs-pictures globe ICON.ico ABOUT.bmp   the program icon and the About box picture
//   zs-pictures preview SOURCE OUT.png    everything enlarged on one sheet, to look at
#include <array>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "bitmap_files.h"
#include "globe_pictures.h"
#include "picture_source.h"
#include "render/image_file.h"

namespace {

using namespace zs::pictures;

// Each size is rendered separately; MakePreview treats the last entry as the large globe.
constexpr std::array kIconSizes{16, 20, 24, 32, 48, 256};
constexpr int kAboutSide = 88;
// The About box makes the picture's corner colour transparent.
constexpr Rgba kAboutKey{255, 0, 255, 255};

// Reads in binary, so line endings arrive unchanged; the parser drops a carriage return itself.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("cannot read " + path.string());
    }
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void Write(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    if (!zs::WriteFileBytes(path, bytes)) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

// The whole source is parsed before the loop, so a parse error throws before any file is written.
void MakePictures(const std::filesystem::path& source, const std::filesystem::path& outDir) {
    for (const SourcePicture& picture : ParsePictureSource(ReadText(source))) {
        Write(outDir / picture.file, EncodePicture(picture));
    }
}

// The About picture is its own render at kAboutSide, keyed so its edge has no blend with the key
// colour.
void MakeGlobes(const std::filesystem::path& icon, const std::filesystem::path& about) {
    std::vector<RgbaImage> images;
    for (const int size : kIconSizes) {
        images.push_back(RenderGlobePicture(size));
    }
    Write(icon, EncodeIcon(images));
    Write(about, EncodeBmp24(OnKeyColour(RenderGlobePicture(kAboutSide), kAboutKey)));
}

// A sheet to look at: pictures side by side, enlarged, on the menu's grey; globes also at 1:1.
class PreviewSheet {
public:
    explicit PreviewSheet(int width) : sheet_{width, 0, {}} {}

    // The row is as tall as its tallest scaled image. The sheet grows by a gap plus that height,
    // and new pixels are filled with kFace. Images are placed left to right with kGap before each
    // one.
    void AddRow(const std::vector<std::pair<const RgbaImage*, int>>& row) {
        int height = 0;
        for (const auto& [image, scale] : row) {
            height = std::max(height, image->height * scale);
        }
        const int top = sheet_.height + kGap;
        sheet_.height = top + height;
        sheet_.pixels.resize(static_cast<std::size_t>(sheet_.width) * static_cast<std::size_t>(sheet_.height), kFace);
        int left = kGap;
        for (const auto& [image, scale] : row) {
            Blit(*image, scale, left, top);
            left += image->width * scale + kGap;
        }
    }

    const RgbaImage& Image() {
        sheet_.height += kGap;
        sheet_.pixels.resize(static_cast<std::size_t>(sheet_.width) * static_cast<std::size_t>(sheet_.height), kFace);
        return sheet_;
    }

private:
    static constexpr int kGap = 12;
    static constexpr Rgba kFace{212, 208, 200, 255};

    // Nearest-neighbour enlargement: each sheet pixel reads image pixel (x / scale, y / scale).
    // Columns past the sheet's width are cut off; rows need no check because AddRow already made
    // the sheet tall enough.
    void Blit(const RgbaImage& image, int scale, int left, int top) {
        for (int y = 0; y < image.height * scale; ++y) {
            for (int x = 0; x < image.width * scale && left + x < sheet_.width; ++x) {
                const Rgba& p = image.At(x / scale, y / scale);
                Rgba& d = sheet_.At(left + x, top + y);
                // Integer alpha blend over what lies underneath: a 200, b 100 and alpha 128 give
                // (25600 + 12700) / 255 = 150.
                const auto mix = [&](std::uint8_t a, std::uint8_t b) {
                    return static_cast<std::uint8_t>((a * p.alpha + b * (255 - p.alpha)) / 255);
                };
                d = Rgba{mix(p.red, d.red), mix(p.green, d.green), mix(p.blue, d.blue), 255};
            }
        }
    }

    RgbaImage sheet_;
};

// For the sheet only: inverting cursor pixels show as magenta, and bitmap index 0 (the first
// legend character) becomes transparent.
RgbaImage AsRgba(const SourcePicture& picture) {
    const std::vector<Rgba> colours = LegendColours();
    if (picture.kind == SourcePicture::Kind::kCursor) {
        const CursorImage& cursor = picture.cursor;
        RgbaImage image{cursor.width, cursor.height, {}};
        for (const CursorPixel pixel : cursor.pixels) {
            switch (pixel) {
                case CursorPixel::kTransparent: image.pixels.push_back({0, 0, 0, 0}); break;
                case CursorPixel::kBlack: image.pixels.push_back({0, 0, 0, 255}); break;
                case CursorPixel::kWhite: image.pixels.push_back({255, 255, 255, 255}); break;
                case CursorPixel::kInvert: image.pixels.push_back({255, 0, 255, 255}); break;
            }
        }
        return image;
    }
    RgbaImage image{picture.bitmap.width, picture.bitmap.height, {}};
    for (const std::uint8_t index : picture.bitmap.pixels) {
        image.pixels.push_back(index == 0 ? Rgba{0, 0, 0, 0} : colours[index]);
    }
    return image;
}

void MakePreview(const std::filesystem::path& source, const std::filesystem::path& out) {
    const auto pictures = ParsePictureSource(ReadText(source));
    std::vector<RgbaImage> drawn;
    for (const SourcePicture& picture : pictures) {
        drawn.push_back(AsRgba(picture));
    }
    std::vector<RgbaImage> globes;
    for (const int size : kIconSizes) {
        globes.push_back(RenderGlobePicture(size));
    }
    const RgbaImage about = OnKeyColour(RenderGlobePicture(kAboutSide), kAboutKey);

    PreviewSheet sheet(1400);
    std::vector<std::pair<const RgbaImage*, int>> row;
    for (const RgbaImage& image : drawn) {
        // Pictures larger than 16 in both directions are enlarged 4 times, the others 8 times,
        // seven to a row; seven 16-pixel pictures reach column 12 + 7 * (128 + 12) = 992 of the
        // 1400.
        row.emplace_back(&image, image.width > 16 && image.height > 16 ? 4 : 8);
        if (row.size() == 7) {
            sheet.AddRow(row);
            row.clear();
        }
    }
    if (!row.empty()) {
        sheet.AddRow(row);
    }
    row.clear();
    for (const RgbaImage& image : drawn) {
        row.emplace_back(&image, 1);
    }
    sheet.AddRow(row);
    row.clear();
    // Next come the globes and the About picture at 1:1, then every globe but the largest at 6
    // times, then the largest at 2 and the About picture at 4.
    for (const RgbaImage& globe : globes) {
        row.emplace_back(&globe, 1);
    }
    row.emplace_back(&about, 1);
    sheet.AddRow(row);
    row.clear();
    for (std::size_t i = 0; i + 1 < globes.size(); ++i) {
        row.emplace_back(&globes[i], 6);
    }
    sheet.AddRow(row);
    row.clear();
    row.emplace_back(&globes.back(), 2);
    row.emplace_back(&about, 4);
    sheet.AddRow(row);
    Write(out, EncodePngRgba(sheet.Image()));
}

}  // namespace

// Exactly three arguments are accepted. The program returns 2 after printing the usage, 1 after
// any thrown error and 0 on success.
int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    try {
        if (args.size() == 3 && args[0] == "pictures") {
            MakePictures(args[1], args[2]);
        } else if (args.size() == 3 && args[0] == "globe") {
            MakeGlobes(args[1], args[2]);
        } else if (args.size() == 3 && args[0] == "preview") {
            MakePreview(args[1], args[2]);
        } else {
            std::cerr << "usage: zs-pictures pictures SOURCE OUTDIR | globe ICON.ico ABOUT.bmp | preview SOURCE OUT.png\n";
            return 2;
        }
    } catch (const std::exception& error) {
        std::cerr << "zs-pictures: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
