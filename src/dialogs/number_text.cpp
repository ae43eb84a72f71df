#include "dialogs/number_text.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace zs::dialogs {
namespace {

constexpr std::size_t kMaxEditChars = 31;
constexpr std::size_t kMaxBuddyChars = 39;
constexpr int kSignificantDigits = 15;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Large enough for any double in either form: "%.*f" of 1e308 has 309 digits before the point.
constexpr std::size_t kFormatBuffer = 400;

std::string Trimmed(const char* text, int length) {
    if (length < 0) {
        return {};
    }
    return std::string(text, std::min(static_cast<std::size_t>(length), kFormatBuffer - 1));
}

// The length of the decimal number at the start of text (sign, digits, fraction, exponent), 0 when
// there is none. An exponent counts only when digits follow its letter.
std::size_t ScanDecimal(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    std::size_t digits = 0;
    while (i < text.size() && IsDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0) {
        return 0;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            ++j;
        }
        if (j < text.size() && IsDigit(text[j])) {
            while (j < text.size() && IsDigit(text[j])) {
                ++j;
            }
            i = j;
        }
    }
    return i;
}

// The value of a scanned decimal number; out-of-range magnitudes become infinity or zero as the C
// library's conversion makes them.
double DecimalValue(std::string_view number) {
    const std::string copy(number);
    return std::strtod(copy.c_str(), nullptr);
}

// The number at the start of text after white space, 0 when there is none (the C library's atof
// restricted to decimal numbers).
double LeadingNumber(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && IsSpace(text[start])) {
        ++start;
    }
    const std::string_view rest = text.substr(start);
    const std::size_t length = ScanDecimal(rest);
    return length == 0 ? 0.0 : DecimalValue(rest.substr(0, length));
}

}  // namespace

std::string FormatFixed(double value, int decimals) {
    char text[kFormatBuffer];
    return Trimmed(text, std::snprintf(text, sizeof text, "%.*f", decimals, value));
}

std::string FormatSignificant(double value) {
    char text[kFormatBuffer];
    return Trimmed(text, std::snprintf(text, sizeof text, "%.*g", kSignificantDigits, value));
}

std::optional<double> ParseEditNumber(std::string_view text) {
    text = text.substr(0, std::min(text.size(), kMaxEditChars));
    std::size_t start = 0;
    while (start < text.size() && IsBlank(text[start])) {
        ++start;
    }
    const std::string_view rest = text.substr(start);
    const std::size_t length = ScanDecimal(rest);
    const double value = length == 0 ? 0.0 : DecimalValue(rest.substr(0, length));
    if (value == 0.0 && (rest.empty() || rest.front() != '0')) {
        return std::nullopt;
    }
    for (const char c : rest.substr(length)) {
        if (!IsBlank(c)) {
            return std::nullopt;
        }
    }
    return value;
}

std::optional<std::string> CheckRange(double value, double low, double high) {
    if (value >= low && value <= high) {
        return std::nullopt;
    }
    return "Please enter a number between " + FormatSignificant(low) + " and " + FormatSignificant(high) + ".";
}

int SliderPositionFromText(std::string_view text, int low, int high) {
    std::size_t i = 0;
    while (i < text.size() && IsSpace(text[i])) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Digits beyond any slider's range only need to stay beyond it.
    long long value = 0;
    constexpr long long kSaturated = std::numeric_limits<int>::max();
    while (i < text.size() && IsDigit(text[i])) {
        value = std::min(kSaturated, value * 10 + (text[i] - '0'));
        ++i;
    }
    if (negative) {
        value = -value;
    }
    return static_cast<int>(std::clamp(value, static_cast<long long>(low), static_cast<long long>(high)));
}

std::string StepUpDown(std::string_view buddyText, int cursorY, int clientHeight, const UpDownRule& rule) {
    const double current = LeadingNumber(buddyText.substr(0, std::min(buddyText.size(), kMaxBuddyChars)));
    const bool upper = 2LL * cursorY < static_cast<long long>(clientHeight);
    const double stepped = upper ? current + rule.step : current - rule.step;
    // NaN cannot come out of a decimal text; an infinite one is clamped like any other.
    return FormatFixed(std::clamp(stepped, rule.low, rule.high), rule.decimals);
}

}  // namespace zs::dialogs
