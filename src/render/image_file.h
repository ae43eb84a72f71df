// A finished frame as a file: an 8-bit bottom-up BMP exactly as the window's bitmap holds it, or
// the same pixels as an indexed PNG, deflated with zlib.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "render/palette.h"
#include "render/raster.h"

namespace zs {

std::vector<std::uint8_t> EncodeBmp(const Raster8& raster, const Palette& palette);
std::vector<std::uint8_t> EncodePng(const Raster8& raster, const Palette& palette);

// Writes bytes to path, replacing it; false when the file cannot be written.
bool WriteFileBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

}  // namespace zs
