# Writes the SHA-256 of the installed data files into a header, at build time, so the program
# knows the files it was built with (run by src/timezones whenever a data file changes).
# -DDATA=<data folder> -DOUT=<header>
file(SHA256 "${DATA}/TimeZone.dat" zone_digest)
file(SHA256 "${DATA}/Location.dat" location_digest)
set(text "// Generated at build time from data/ by cmake/write_data_digests.cmake: do not edit.
#pragma once

#include <string_view>

namespace zs {

inline constexpr std::string_view kBuiltTimeZoneDigest = \"${zone_digest}\";
inline constexpr std::string_view kBuiltLocationDigest = \"${location_digest}\";

}  // namespace zs
")
# Rewritten only when it changes, so an unchanged data folder rebuilds nothing.
if(EXISTS "${OUT}")
  file(READ "${OUT}" old)
endif()
if(NOT old STREQUAL text)
  file(WRITE "${OUT}" "${text}")
endif()
