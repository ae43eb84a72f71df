// One-pixel solid lines into the frame's raster, with the system's line conventions: a pen with a
// current position, MoveTo, and LineTo that draws up to but not including its end pixel and then
// moves the pen there. Coordinates are 64-bit: the Mercator poles project far outside the bitmap,
// and only the pixels inside it are visited.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "render/raster.h"

namespace zs {

struct PenPoint {
    std::int64_t x = 0;
    std::int64_t y = 0;
    friend bool operator==(const PenPoint&, const PenPoint&) = default;
};

// Line pixels worked out but not yet drawn, in drawing order: another thread can work them out
// while the raster's rows are still being written.
class KeptLinePixels {
public:
    // Raises kKeptLinePixels when the list cannot grow.
    void Add(std::size_t offset, std::uint8_t slot);
    // Draws them all, later ones over earlier ones, as drawing them at once would have.
    void DrawInto(const Raster8& raster) const;

private:
    struct Pixel {
        std::size_t offset;  // from the raster's first pixel
        std::uint8_t slot;
    };
    std::vector<Pixel> pixels_;
};

class LinePen {
public:
    // With kept, the pen keeps its pixels there instead of drawing them.
    LinePen(const Raster8& raster, std::uint8_t slot, KeptLinePixels* kept = nullptr)
        : raster_(raster), slot_(slot), kept_(kept) {}

    void MoveTo(PenPoint p) { position_ = p; }
    void LineTo(PenPoint p);
    PenPoint Position() const { return position_; }

private:
    void Plot(std::int64_t x, std::int64_t y) const;

    Raster8 raster_;
    std::uint8_t slot_;
    KeptLinePixels* kept_;
    PenPoint position_;
};

}  // namespace zs
