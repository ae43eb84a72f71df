// One-pixel solid lines into the frame's raster, with the system's line conventions: a pen with a
// current position, MoveTo, and LineTo that draws up to but not including its end pixel and then
// moves the pen there. Coordinates are 64-bit: the Mercator poles project far outside the bitmap,
// and only the pixels inside it are visited.
#pragma once

#include <cstdint>

#include "render/raster.h"

namespace zs {

struct PenPoint {
    std::int64_t x = 0;
    std::int64_t y = 0;
    friend bool operator==(const PenPoint&, const PenPoint&) = default;
};

class LinePen {
public:
    LinePen(const Raster8& raster, std::uint8_t slot) : raster_(raster), slot_(slot) {}

    void MoveTo(PenPoint p) { position_ = p; }
    void LineTo(PenPoint p);
    PenPoint Position() const { return position_; }

private:
    void Plot(std::int64_t x, std::int64_t y) const;

    Raster8 raster_;
    std::uint8_t slot_;
    PenPoint position_;
};

}  // namespace zs
