// SHA-256 of a block of bytes, for telling the installed data files from damaged ones.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace zs {

using Sha256Digest = std::array<std::uint8_t, 32>;

Sha256Digest Sha256(std::span<const std::uint8_t> bytes);

// Lower-case hexadecimal, as CMake's file(SHA256) writes it.
std::string HexOf(const Sha256Digest& digest);

}  // namespace zs
