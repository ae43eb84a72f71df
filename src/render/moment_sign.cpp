#include "render/moment_sign.h"

#include "render/palette.h"

namespace zs {
namespace {
// Clear of the window's edge, with room for the shadow one pixel down and right.
constexpr int kInset = 3;
}  // namespace

PixelRect MomentSignRect(const FrameLayout& layout, const TextExtent& extent) {
    const int left = layout.SourceX() + kInset;
    const int top = layout.height - kInset - extent.height;
    return {left, top, left + extent.width, top + extent.height};
}

void DrawMomentSign(const Raster8& raster, const FrameLayout& layout, const TextPainter& painter,
                    std::string_view text) {
    if (text.empty()) {
        return;
    }
    const PixelRect rect = MomentSignRect(layout, painter.Measure(text));
    painter.Draw(raster, rect.left + 1, rect.top + 1, text, kSlotShadow);
    painter.Draw(raster, rect.left, rect.top, text, kSlotLabelText);
}

}  // namespace zs
