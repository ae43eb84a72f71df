// The frame's pixels: one palette slot index per pixel, laid out like a bottom-up 8-bit DIB, so on
// Windows the raster is the DIB section's own memory and elsewhere a plain buffer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace zs {

struct Raster8 {
    int width = 0;
    int height = 0;
    int stride = 0;  // bytes per stored row, a multiple of 4
    std::uint8_t* pixels = nullptr;

    static constexpr int StrideFor(int width) { return ((width * 8 + 31) & ~31) / 8; }

    // Row 0 is the top of the picture; it is stored last.
    std::uint8_t* Row(int row) const {
        return pixels + static_cast<std::ptrdiff_t>(stride) * (height - 1 - row);
    }
    std::size_t ByteCount() const { return static_cast<std::size_t>(stride) * static_cast<std::size_t>(height); }
};

}  // namespace zs
