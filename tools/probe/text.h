#pragma once
// Text and number conversions at the probe's command-line and output boundary.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zs::probe {

// UTF-16 from the Windows APIs to UTF-8 for the console output (the tests run under Linux shells).
std::string Utf8FromWide(std::wstring_view text);
std::wstring WideFromUtf8(std::string_view text);

// Parses a decimal ("-12", "32776") or hexadecimal ("0x8008") 64-bit number; the whole text must be
// consumed. Negative decimals are accepted so that lParam values such as -1 can be passed.
std::optional<std::int64_t> ParseNumber(std::wstring_view text);

// "0x%08llX"-style hexadecimal text of a value.
std::string Hex(std::uint64_t value, int digits = 8);

}  // namespace zs::probe
