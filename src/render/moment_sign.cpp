#include "render/moment_sign.h"

#include <algorithm>
#include <vector>

#include "render/palette.h"

namespace zs {
namespace {

// Clear of the window's edge, with room for the shadow one pixel down and right.
constexpr int kInset = 3;

int ShownWidth(const FrameLayout& layout) {
    return layout.globe ? layout.width : layout.PictureRect().Width();
}

// The whole text, or the moment and its offset ("(+3 h)") on two lines where one is too wide.
std::vector<std::string_view> SignLines(const FrameLayout& layout, const TextPainter& painter, std::string_view text) {
    const std::size_t offset = text.rfind(" (");
    if (offset == std::string_view::npos || painter.Measure(text).width <= ShownWidth(layout) - 2 * kInset) {
        return {text};
    }
    return {text.substr(0, offset), text.substr(offset + 1)};
}

}  // namespace

PixelRect MomentSignRect(const FrameLayout& layout, const TextPainter& painter, std::string_view text) {
    int width = 0;
    int height = 0;
    for (const std::string_view line : SignLines(layout, painter, text)) {
        const TextExtent extent = painter.Measure(line);
        width = std::max(width, extent.width);
        height += extent.height;
    }
    const int left = layout.SourceX() + kInset;
    const int top = layout.height - kInset - height;
    return {left, top, left + width, top + height};
}

void DrawMomentSign(const Raster8& raster, const FrameLayout& layout, const TextPainter& painter,
                    std::string_view text) {
    if (text.empty()) {
        return;
    }
    const PixelRect rect = MomentSignRect(layout, painter, text);
    int top = rect.top;
    for (const std::string_view line : SignLines(layout, painter, text)) {
        painter.Draw(raster, rect.left + kMomentSignShadow, top + kMomentSignShadow, line, kSlotShadow);
        painter.Draw(raster, rect.left, top, line, kSlotLabelText);
        top += painter.Measure(line).height;
    }
}

}  // namespace zs
