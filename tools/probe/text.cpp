/*
 * Converts between the UTF-16 of the Windows APIs and UTF-8, parses command-line numbers and
 * formats hexadecimal text. Both conversions first ask the API for the output size, then fill a
 * string of exactly that size. Empty input or a failed size query gives an empty string.
 */
#include "text.h"

#include <windows.h>

#include <climits>
#include <cstdio>

namespace zs::probe {

std::string Utf8FromWide(std::wstring_view text) {
  // One UTF-16 unit becomes at most three UTF-8 bytes, so this limit keeps both the input length
  // and the byte count the API returns within int.
  if (text.empty() || text.size() > static_cast<std::size_t>(INT_MAX / 4)) {
    return {};
  }
  const int length = static_cast<int>(text.size());
  const int needed = WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
  if (needed <= 0) {
    return {};
  }
  std::string result(static_cast<std::size_t>(needed), '\0');
  // With an explicit input length the API writes no terminating NUL, so the string ends at the
  // last converted byte.
  WideCharToMultiByte(CP_UTF8, 0, text.data(), length, result.data(), needed, nullptr, nullptr);
  return result;
}

std::wstring WideFromUtf8(std::string_view text) {
  if (text.empty() || text.size() > static_cast<std::size_t>(INT_MAX)) {
    return {};
  }
  const int length = static_cast<int>(text.size());
  const int needed = MultiByteToWideChar(CP_UTF8, 0, text.data(), length, nullptr, 0);
  if (needed <= 0) {
    return {};
  }
  std::wstring result(static_cast<std::size_t>(needed), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), length, result.data(), needed);
  return result;
}

std::optional<std::int64_t> ParseNumber(std::wstring_view text) {
  bool negative = false;
  if (!text.empty() && text.front() == L'-') {
    negative = true;
    text.remove_prefix(1);
  }
  unsigned base = 10;
  if (text.size() > 2 && text[0] == L'0' && (text[1] == L'x' || text[1] == L'X')) {
    base = 16;
    text.remove_prefix(2);
  }
  // Rejects "-" and "-0x10". A bare "0x" is too short for the prefix check, so it is read as
  // decimal and fails on the x.
  if (text.empty() || (negative && base == 16)) {
    return std::nullopt;
  }
  std::uint64_t value = 0;
  for (const wchar_t c : text) {
    unsigned digit = 0;
    if (c >= L'0' && c <= L'9') {
      digit = static_cast<unsigned>(c - L'0');
    } else if (base == 16 && c >= L'a' && c <= L'f') {
      digit = static_cast<unsigned>(c - L'a') + 10;
    } else if (base == 16 && c >= L'A' && c <= L'F') {
      digit = static_cast<unsigned>(c - L'A') + 10;
    } else {
      return std::nullopt;
    }
    // The check comes before multiplying: with base 10 and digit 5, value may be at most
    // (UINT64_MAX - 5) / 10, so value * base + digit cannot wrap.
    if (value > (UINT64_MAX - digit) / base) {
      return std::nullopt;
    }
    value = value * base + digit;
  }
  if (negative) {
    // A magnitude of 2^63 is allowed so that "-9223372036854775808" yields INT64_MIN.
    if (value > static_cast<std::uint64_t>(INT64_MAX) + 1) {
      return std::nullopt;
    }
    // The unsigned subtraction wraps: for "-12", 0 - 12 is 2^64 - 12, whose two's-complement bit
    // pattern is -12.
    return static_cast<std::int64_t>(0 - value);
  }
  // Hexadecimal handles and masks may use the top bit; keep their bit pattern.
  return static_cast<std::int64_t>(value);
}

std::string Hex(std::uint64_t value, int digits) {
  char buffer[32];
  // Zero-pads to `digits` but never cuts a longer value: Hex(255) is "0x000000FF", and
  // Hex(0x123456789, 8) is "0x123456789".
  std::snprintf(buffer, sizeof buffer, "0x%0*llX", digits, static_cast<unsigned long long>(value));
  return buffer;
}

}  // namespace zs::probe
