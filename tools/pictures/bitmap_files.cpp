/*
 * Encodes in-memory images as BMP, CUR, ICO and PNG byte vectors, appending little-endian fields
 * with the image_bytes helpers. BMP encoders write a file header, an info header through
 * PutInfoHeader, an optional palette and bottom-up rows padded by BmpRowBytes. Cursor and icon
 * images have no file header: their info header doubles the height to cover the colour rows plus
 * the 1-bit AND mask that PutMask writes from a predicate. EncodeIcon uses PNG for images at least
 * 256 wide and the 32-bit bitmap form otherwise, then writes a directory whose offsets follow the
 * 6-byte header and 16-byte entries.
 */
#include "bitmap_files.h"

#include "render/image_bytes.h"

namespace zs::pictures {
namespace {

constexpr int kPngSide = 256;
constexpr std::uint32_t kPixelsPerMetre = 2835;  // 72 dots per inch

// A plain cast, so a negative value wraps around to a large unsigned number.
std::uint32_t U32(int value) { return static_cast<std::uint32_t>(value); }

void PutInfoHeader(std::vector<std::uint8_t>& out, int width, int height, int bitsPerPixel, std::uint32_t imageBytes,
                   std::uint32_t coloursUsed) {
    PutBmpInfoHeader(out, BmpInfo{width, height, bitsPerPixel, imageBytes, coloursUsed, kPixelsPerMetre});
}

// Rows of 1-bit values, bottom-up, each row padded to 32 bits; bit set where set(x, y) holds.
template <typename Predicate>
void PutMask(std::vector<std::uint8_t>& out, int width, int height, Predicate set) {
    // Width 10 needs 2 bytes of bits, padded to a 4-byte row.
    const std::uint32_t rowBytes = BmpRowBytes(width, 1);
    for (int y = height - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(rowBytes, 0);
        for (int x = 0; x < width; ++x) {
            if (set(x, y)) {
                // The leftmost pixel is the most significant bit: x = 9 sets 0x40 in byte 1.
                row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80u >> (x % 8));
            }
        }
        out.insert(out.end(), row.begin(), row.end());
    }
}

// The image's pixels as an icon's 32-bit image: header (double height), BGRA rows, AND mask.
std::vector<std::uint8_t> IconBitmap(const RgbaImage& image) {
    std::vector<std::uint8_t> out;
    // A 32 by 32 image has 4096 colour bytes and 32 mask rows of 4 bytes, 128 in all.
    const std::uint32_t pixelBytes = U32(image.width) * U32(image.height) * 4u;
    const std::uint32_t maskBytes = BmpRowBytes(image.width, 1) * U32(image.height);
    // The doubled height covers both the colour rows and the mask, and the image size counts both.
    PutInfoHeader(out, image.width, image.height * 2, 32, pixelBytes + maskBytes, 0);
    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x) {
            const Rgba& p = image.At(x, y);
            // Rows are bottom-up and in BGRA order; at 4 bytes per pixel they need no padding.
            out.insert(out.end(), {p.blue, p.green, p.red, p.alpha});
        }
    }
    // The AND mask marks only fully transparent pixels.
    PutMask(out, image.width, image.height, [&](int x, int y) { return image.At(x, y).alpha == 0; });
    return out;
}

}  // namespace

std::vector<std::uint8_t> EncodeBmp8(const IndexedImage& image, const std::vector<Rgba>& colours) {
    const std::uint32_t rowBytes = BmpRowBytes(image.width, 8);
    const std::uint32_t imageBytes = rowBytes * U32(image.height);
    const auto colourCount = static_cast<std::uint32_t>(colours.size());
    // Pixels start after both headers and 4 bytes per palette entry.
    const std::uint32_t pixelOffset = kBmpFileHeaderSize + kBmpInfoHeaderSize + colourCount * 4u;
    std::vector<std::uint8_t> out;
    PutBmpFileHeader(out, pixelOffset + imageBytes, pixelOffset);
    PutInfoHeader(out, image.width, image.height, 8, imageBytes, colourCount);
    for (const Rgba& colour : colours) {
        // Palette entries are blue, green, red and a zero reserved byte, so any alpha is dropped.
        out.insert(out.end(), {colour.blue, colour.green, colour.red, 0});
    }
    for (int y = image.height - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(rowBytes, 0);
        for (int x = 0; x < image.width; ++x) {
            // One palette index byte per pixel; the padding bytes stay zero.
            row[static_cast<std::size_t>(x)] = image.At(x, y);
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

std::vector<std::uint8_t> EncodeBmp24(const RgbaImage& image) {
    const std::uint32_t rowBytes = BmpRowBytes(image.width, 24);
    const std::uint32_t imageBytes = rowBytes * U32(image.height);
    const std::uint32_t pixelOffset = kBmpFileHeaderSize + kBmpInfoHeaderSize;
    std::vector<std::uint8_t> out;
    PutBmpFileHeader(out, pixelOffset + imageBytes, pixelOffset);
    PutInfoHeader(out, image.width, image.height, 24, imageBytes, 0);
    for (int y = image.height - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(rowBytes, 0);
        for (int x = 0; x < image.width; ++x) {
            const Rgba& p = image.At(x, y);
            // Three bytes per pixel: width 5 fills 15 bytes of a 16-byte row.
            const auto at = static_cast<std::size_t>(x) * 3u;
            row[at] = p.blue;
            row[at + 1] = p.green;
            row[at + 2] = p.red;
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

std::vector<std::uint8_t> EncodeCursor(const CursorImage& cursor) {
    const auto at = [&](int x, int y) { return cursor.pixels[static_cast<std::size_t>(y * cursor.width + x)]; };
    std::vector<std::uint8_t> image;
    const std::uint32_t maskBytes = BmpRowBytes(cursor.width, 1) * U32(cursor.height);
    // A 1-bit image with two colours, whose size is the two masks together.
    PutInfoHeader(image, cursor.width, cursor.height * 2, 1, 2u * maskBytes, 2);
    // The two palette entries: black at index 0, white at index 1.
    image.insert(image.end(), {0, 0, 0, 0, 255, 255, 255, 0});
    // XOR mask: white and inverting pixels; AND mask: transparent and inverting pixels.
    PutMask(image, cursor.width, cursor.height, [&](int x, int y) {
        return at(x, y) == CursorPixel::kWhite || at(x, y) == CursorPixel::kInvert;
    });
    PutMask(image, cursor.width, cursor.height, [&](int x, int y) {
        return at(x, y) == CursorPixel::kTransparent || at(x, y) == CursorPixel::kInvert;
    });
    std::vector<std::uint8_t> out;
    // Reserved 0, type 2 and a count of one image.
    PutLittle16(out, 0);
    PutLittle16(out, 2);  // cursor
    PutLittle16(out, 1);
    // Stored in a byte each, so only sides below 256 keep their value.
    out.push_back(static_cast<std::uint8_t>(cursor.width));
    out.push_back(static_cast<std::uint8_t>(cursor.height));
    out.push_back(2);
    out.push_back(0);
    // In a cursor entry the two fields that an icon uses for planes and bit count hold the hotspot
    // instead.
    PutLittle16(out, U32(cursor.hotX));
    PutLittle16(out, U32(cursor.hotY));
    PutLittle32(out, static_cast<std::uint32_t>(image.size()));
    // The single image begins at 22: the 6-byte header plus one 16-byte entry.
    PutLittle32(out, 6 + 16);
    out.insert(out.end(), image.begin(), image.end());
    return out;
}

std::vector<std::uint8_t> EncodePngRgba(const RgbaImage& image) {
    std::vector<std::uint8_t> raw;
    for (int y = 0; y < image.height; ++y) {
        // Each PNG scanline begins with a filter type byte; rows run top-down in RGBA order,
        // unlike the BMP forms.
        raw.push_back(0);  // no filter
        for (int x = 0; x < image.width; ++x) {
            const Rgba& p = image.At(x, y);
            raw.insert(raw.end(), {p.red, p.green, p.blue, p.alpha});
        }
    }
    std::vector<std::uint8_t> out = PngStart(image.width, image.height, kPngRgba);
    PutPngChunk(out, "IDAT", Deflate(raw));
    PutPngChunk(out, "IEND", {});
    return out;
}

std::vector<std::uint8_t> EncodeIcon(const std::vector<RgbaImage>& images) {
    std::vector<std::vector<std::uint8_t>> blobs;
    for (const RgbaImage& image : images) {
        // Images 256 or more wide are stored as PNG, the others as 32-bit bitmaps with masks.
        blobs.push_back(image.width >= kPngSide ? EncodePngRgba(image) : IconBitmap(image));
    }
    std::vector<std::uint8_t> out;
    PutLittle16(out, 0);
    PutLittle16(out, 1);  // icon
    PutLittle16(out, static_cast<std::uint32_t>(images.size()));
    // Data starts after the directory: three images start at 6 + 48 = 54.
    std::uint32_t offset = 6u + 16u * static_cast<std::uint32_t>(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        // A side of 256 is written as 0.
        out.push_back(static_cast<std::uint8_t>(images[i].width & 0xFF));
        out.push_back(static_cast<std::uint8_t>(images[i].height & 0xFF));
        // Colour count 0 and a reserved 0, then one plane and 32 bits per pixel.
        out.push_back(0);
        out.push_back(0);
        PutLittle16(out, 1);
        PutLittle16(out, 32);
        PutLittle32(out, static_cast<std::uint32_t>(blobs[i].size()));
        PutLittle32(out, offset);
        // The blobs are appended in the same order as the entries, so each offset points at its
        // own image.
        offset += static_cast<std::uint32_t>(blobs[i].size());
    }
    for (const auto& blob : blobs) {
        out.insert(out.end(), blob.begin(), blob.end());
    }
    return out;
}

}  // namespace zs::pictures
