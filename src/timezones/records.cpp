#include "timezones/records.h"

#include <algorithm>

namespace zs {
namespace {

// Lower case of a Windows-1252 byte: ASCII, the Latin-1 letters and the four pairs that code
// page 1252 places in 0x80 ... 0x9F.
unsigned char FoldCase(unsigned char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) {
        return static_cast<unsigned char>(c + 0x20);
    }
    switch (c) {
    case 0x8A:  // S caron
    case 0x8C:  // OE
    case 0x8E:  // Z caron
        return static_cast<unsigned char>(c + 0x10);
    case 0x9F:  // Y diaeresis
        return 0xFF;
    default:
        return c;
    }
}

}  // namespace

std::string FoldedCase(std::string_view text) {
    std::string folded(text);
    for (char& c : folded) {
        c = static_cast<char>(FoldCase(static_cast<unsigned char>(c)));
    }
    return folded;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return FoldCase(static_cast<unsigned char>(x)) == FoldCase(static_cast<unsigned char>(y));
    });
}

std::string_view TextOf(const RecordText& field) {
    const auto end = std::find(field.begin(), field.end(), '\0');
    return {field.data(), static_cast<std::size_t>(end - field.begin())};
}

void SetText(RecordText& field, std::string_view text) {
    field.fill('\0');
    const std::size_t count = std::min(text.size(), kRecordTextSize - 1);
    std::copy_n(text.begin(), count, field.begin());
}

bool IsSameLocation(const LocationRecord& a, const LocationRecord& b) {
    return EqualIgnoringCase(TextOf(a.Name), TextOf(b.Name)) &&
           EqualIgnoringCase(TextOf(a.Country), TextOf(b.Country));
}

}  // namespace zs
