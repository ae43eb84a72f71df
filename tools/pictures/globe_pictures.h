// The program's icon and the About box picture: the Earth as the program itself draws it (the
// frame renderer on the built-in map), a shaded globe with the night side, smoothed down to each
// size from a frame many times larger.
#pragma once

#include "bitmap_files.h"

namespace zs::pictures {

// The globe, size x size pixels, transparent around the disc (alpha from the disc's coverage).
RgbaImage RenderGlobePicture(int size);

// The same picture on a plain key colour for a picture control that treats its corner colour as
// transparent: every pixel is the globe or the key, with no blend between them.
RgbaImage OnKeyColour(const RgbaImage& picture, Rgba key);

}  // namespace zs::pictures
