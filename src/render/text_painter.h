// Label text goes through this small interface so the marker pass stays portable: GDI draws it in
// the program, FreeType in zonescape-cli on Linux. Texts are Windows-1252 bytes, as in the records.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "render/frame_layout.h"
#include "render/raster.h"

namespace zs {

struct TextFontMetrics {
    int averageCharWidth = 0;
    int height = 0;   // ascent plus descent: one line of text
    int descent = 0;  // below the baseline
};

struct TextExtent {
    int width = 0;
    int height = 0;
};

class TextPainter {
public:
    virtual ~TextPainter() = default;

    // Nothing when the font's metrics cannot be read.
    virtual std::optional<TextFontMetrics> Metrics() const = 0;
    // The text's box: every column its ink reaches (a glyph standing past its advance or before its
    // origin included), at least the advances' sum wide, one line high.
    virtual TextExtent Measure(std::string_view text) const = 0;
    // Writes slot into every pixel the text covers, all within the box Measure gives with (left,
    // top) its top left;
    // no anti-aliasing, so no other slot is ever written. Clipped to the raster.
    virtual void Draw(const Raster8& raster, int left, int top, std::string_view text, std::uint8_t slot) const = 0;
};

// The label margins around the globe are counted in the label font's characters.
inline LabelFontMetrics LabelMetricsOf(const TextPainter* painter) {
    if (painter == nullptr) {
        return {};
    }
    const auto metrics = painter->Metrics();
    return metrics ? LabelFontMetrics{metrics->averageCharWidth, metrics->height} : LabelFontMetrics{};
}

}  // namespace zs
