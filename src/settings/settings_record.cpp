#include "settings/settings_record.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <span>
#include <string>
#include <type_traits>
#include <variant>

namespace zs {
namespace {

enum class Kind { Bool, Int, Colour, Double, OptionalInt };

using Field = std::variant<std::int32_t SettingsRecord::*, ColourRef SettingsRecord::*, double SettingsRecord::*,
                           Projection SettingsRecord::*, ViewFrom SettingsRecord::*, WindowLevel SettingsRecord::*,
                           std::optional<std::int32_t> SettingsRecord::*>;

// The fields stored as the file's integers: plain ones and the enums, which keep their numbers.
template <typename T>
constexpr bool kIsIntegerField = std::is_same_v<T, std::int32_t> || std::is_enum_v<T>;

template <typename T>
std::int32_t AsInt(T value) {
    return static_cast<std::int32_t>(value);
}

// The values a key may hold; anything else read from the file is put back to the default. Bools
// take any integer (non-zero is on), so they need no range.
struct Range {
    double low;
    double high;
};
constexpr Range kAnyInt{-2147483648.0, 2147483647.0};
constexpr Range kPercent{0.0, 100.0};
constexpr Range kColour{0.0, 16777215.0};  // 0x00BBGGRR: the top byte is never a colour's
constexpr Range kByteBits{0.0, 255.0};

struct Key {
    const char* section;
    const char* name;
    Kind kind;
    Field field;
    double defaultValue;
    Range range = kAnyInt;
};

// One row per key, in the order the file is written. Reading uses the same rows.
const Key kKeys[] = {
    {"View", "DayShadePercentage", Kind::Double, &SettingsRecord::DayShadePercentage, 85.0, kPercent},
    {"View", "NightShadePercentage", Kind::Double, &SettingsRecord::NightShadePercentage, 15.0, kPercent},
    // Kept at the single-precision values the program has always stored.
    {"View", "Latitude", Kind::Double, &SettingsRecord::Latitude, static_cast<double>(-34.93f), {-180.0, 180.0}},
    {"View", "Longitude", Kind::Double, &SettingsRecord::Longitude, static_cast<double>(138.58f), {-180.0, 180.0}},
    {"View", "UseShading", Kind::Bool, &SettingsRecord::UseShading, 1},
    {"View", "DisplayDateLine", Kind::Bool, &SettingsRecord::DisplayDateLine, 1},
    {"View", "DisplayGreenwichMeridian", Kind::Bool, &SettingsRecord::DisplayGreenwichMeridian, 1},
    {"View", "DisplayEarthShadow", Kind::Bool, &SettingsRecord::DisplayEarthShadow, 0},
    {"View", "DisplayTimeZonesSea", Kind::Bool, &SettingsRecord::DisplayTimeZonesSea, 1},
    {"View", "DisplayEquator", Kind::Bool, &SettingsRecord::DisplayEquator, 1},
    {"View", "DisplayTimeZonesLand", Kind::Bool, &SettingsRecord::DisplayTimeZonesLand, 1},
    {"View", "DisplayTime", Kind::Bool, &SettingsRecord::DisplayTime, 1},
    {"View", "AlwaysDisplayTaskbarButton", Kind::Bool, &SettingsRecord::AlwaysDisplayTaskbarButton, 0},
    {"Colour", "WaterColour", Kind::Colour, &SettingsRecord::WaterColour, 0xFF0000, kColour},
    {"Colour", "LandColour", Kind::Colour, &SettingsRecord::LandColour, 0x00C800, kColour},
    {"Colour", "TextColour", Kind::Colour, &SettingsRecord::TextColour, 0xFFFFFF, kColour},
    {"Colour", "DateLineColour", Kind::Colour, &SettingsRecord::DateLineColour, 0x33FFFF, kColour},
    {"Colour", "TimeZoneWaterColour", Kind::Colour, &SettingsRecord::TimeZoneWaterColour, 0xC89600, kColour},
    {"Colour", "TimeZoneLandColour", Kind::Colour, &SettingsRecord::TimeZoneLandColour, 0x0073E6, kColour},
    {"Colour", "EquatorColour", Kind::Colour, &SettingsRecord::EquatorColour, 0x0000FF, kColour},
    {"Colour", "UseDefaultColours", Kind::Bool, &SettingsRecord::UseDefaultColours, 1},
    {"Orientation", "XOffset", Kind::Int, &SettingsRecord::XOffset, 0},
    {"Orientation", "YOffset", Kind::Int, &SettingsRecord::YOffset, 0},
    {"Orientation", "Magnification", Kind::Double, &SettingsRecord::Magnification, kDefaultMagnification, {kLowestMagnification, kHighestMagnification}},
    {"Orientation", "Projection", Kind::Int, &SettingsRecord::Projection, 1, {0.0, 1.0}},
    {"Orientation", "ViewFrom", Kind::Int, &SettingsRecord::ViewFrom, 1, {0.0, 1.0}},
    {"Markers", "DisplayMarkers", Kind::Bool, &SettingsRecord::DisplayMarkers, 1},
    {"Markers", "DisplayLocations", Kind::Bool, &SettingsRecord::DisplayLocations, 1},
    {"General", "InfoWindowDisplayOptions", Kind::Int, &SettingsRecord::InfoWindowDisplayOptions, 255, kByteBits},
    {"General", "TimeFormat", Kind::Int, &SettingsRecord::TimeFormat, 1, kByteBits},
    {"General", "CorrectForDST", Kind::Bool, &SettingsRecord::CorrectForDST, 1},
    {"General", "WindowLevel", Kind::Int, &SettingsRecord::WindowLevel, 2, {0.0, 2.0}},
    {"General", "ActivePage", Kind::OptionalInt, &SettingsRecord::ActivePage, 0, {0.0, 3.0}},
    {"General", "TimeAnywhere", Kind::Bool, &SettingsRecord::TimeAnywhere, 1},
    {"General", "DifferenceFromHere", Kind::Bool, &SettingsRecord::DifferenceFromHere, 1},
    {"General", "SunriseSunset", Kind::Bool, &SettingsRecord::SunriseSunset, 1},
};

constexpr const char* kFontSection = "TextFont";
// Buffer sizes the values have always been read with; longer texts are cut to size - 1.
constexpr std::size_t kColourBuffer = 30;
constexpr std::size_t kDoubleBuffer = 40;
constexpr std::size_t kFaceNameBuffer = 33;

std::string_view SkipSpaces(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    return text;
}

// "%lX": optional sign, optional 0x, at least one hex digit; nothing when it needs more than 32 bits.
std::optional<ColourRef> ParseHex(std::string_view text) {
    text = SkipSpaces(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.remove_prefix(2);
    }
    std::uint32_t value = 0;
    std::size_t digits = 0;
    std::size_t significant = 0;  // digits after any leading zeros: more than 8 do not fit
    for (const char c : text) {
        unsigned digit = 0;
        if (c >= '0' && c <= '9') {
            digit = static_cast<unsigned>(c - '0');
        } else if (c >= 'a' && c <= 'f') {
            digit = static_cast<unsigned>(c - 'a' + 10);
        } else if (c >= 'A' && c <= 'F') {
            digit = static_cast<unsigned>(c - 'A' + 10);
        } else {
            break;
        }
        if (digit != 0 || significant != 0) {
            ++significant;
        }
        value = value * 16u + digit;
        ++digits;
    }
    if (digits == 0 || significant > 8) {
        return std::nullopt;
    }
    return negative ? 0u - value : value;
}

// "%lf", independent of the C locale. Non-finite values count as unparseable: nothing downstream
// can use them.
std::optional<double> ParseDouble(std::string_view text) {
    text = SkipSpaces(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    double value = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end == text.data() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::string FormatInt(std::int32_t value) {
    return std::to_string(value);
}

std::string FormatColour(ColourRef value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%06lX", static_cast<unsigned long>(value));
    return buffer;
}

std::string FormatDouble(double value) {
    char buffer[400];  // "%lf" of the largest finite double needs 316 characters
    std::snprintf(buffer, sizeof buffer, "%lf", value);
    return buffer;
}

bool InRange(double value, const Range& range) {
    return value >= range.low && value <= range.high;
}

// Whether the profile functions would find an integer at the start of the text at all.
bool HasLeadingInteger(std::string_view text) {
    text = SkipSpaces(text);
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        text.remove_prefix(1);
    }
    return !text.empty() && text.front() >= '0' && text.front() <= '9';
}

// Reads one key into the record. Returns false when the file holds a value the key cannot take
// (unreadable or out of its range): the field then has its default.
bool LoadKey(SettingsRecord& record, const IniFile& ini, const Key& key) {
    const std::optional<std::string> stored = ini.Value(key.section, key.name);
    const bool present = stored && !stored->empty();
    bool usable = true;
    switch (key.kind) {
        case Kind::Bool:
        case Kind::Int: {
            std::int32_t value = static_cast<std::int32_t>(key.defaultValue);
            if (present) {
                const std::int32_t read = ParseProfileInt(*stored);
                usable = HasLeadingInteger(*stored) && InRange(read, key.range);
                if (usable) {
                    value = key.kind == Kind::Bool ? (read != 0 ? 1 : 0) : read;
                }
            }
            std::visit(
                [&](auto member) {
                    using T = std::remove_reference_t<decltype(record.*member)>;
                    if constexpr (kIsIntegerField<T>) {
                        record.*member = static_cast<T>(value);
                    }
                },
                key.field);
            break;
        }
        case Kind::Colour: {
            auto& field = record.*std::get<ColourRef SettingsRecord::*>(key.field);
            field = static_cast<ColourRef>(key.defaultValue);
            if (present) {
                const std::optional<ColourRef> read = ParseHex(std::string_view(*stored).substr(0, kColourBuffer - 1));
                usable = read && InRange(*read, key.range);
                if (usable) {
                    field = *read;
                }
            }
            break;
        }
        case Kind::OptionalInt: {
            // An empty value counts as absent.
            auto& field = record.*std::get<std::optional<std::int32_t> SettingsRecord::*>(key.field);
            field = std::nullopt;
            if (present) {
                const std::int32_t read = ParseProfileInt(*stored);
                usable = HasLeadingInteger(*stored) && InRange(read, key.range);
                field = usable ? read : static_cast<std::int32_t>(key.defaultValue);
            }
            break;
        }
        case Kind::Double: {
            auto& field = record.*std::get<double SettingsRecord::*>(key.field);
            field = key.defaultValue;
            if (present) {
                const std::optional<double> read = ParseDouble(std::string_view(*stored).substr(0, kDoubleBuffer - 1));
                usable = read && InRange(*read, key.range);
                if (usable) {
                    field = *read;
                }
            }
            break;
        }
    }
    return usable;
}

void SaveKey(const SettingsRecord& record, IniFile& ini, const Key& key) {
    std::string text;
    switch (key.kind) {
        case Kind::Bool:
        case Kind::Int:
            std::visit(
                [&](auto member) {
                    using T = std::remove_cvref_t<decltype(record.*member)>;
                    if constexpr (kIsIntegerField<T>) {
                        text = FormatInt(AsInt(record.*member));
                    }
                },
                key.field);
            break;
        case Kind::Colour:
            text = FormatColour(record.*std::get<ColourRef SettingsRecord::*>(key.field));
            break;
        case Kind::Double:
            text = FormatDouble(record.*std::get<double SettingsRecord::*>(key.field));
            break;
        case Kind::OptionalInt: {
            const auto& field = record.*std::get<std::optional<std::int32_t> SettingsRecord::*>(key.field);
            if (!field) {
                return;  // never known: the file keeps what it has
            }
            text = FormatInt(*field);
            break;
        }
    }
    ini.WriteString(key.section, key.name, text);
}

std::uint8_t LowByte(std::int32_t value) {
    return static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) & 0xFFu);
}

// A label font's height in pixels (negative: the characters', positive: the cells'); anything
// larger could not be drawn in a frame, and the negation of the lowest integer is not defined.
constexpr std::int32_t kMaxFontHeight = 1000;
constexpr std::int32_t kMaxFontWeight = 1000;

// Returns false when the file names a font the program cannot use: then no font is chosen.
bool LoadFont(FontSpec& font, const IniFile& ini) {
    const std::int32_t height = ini.GetProfileInt(kFontSection, "Height", 0);
    if (height == 0) {
        return true;
    }
    const std::int32_t weight = ini.GetProfileInt(kFontSection, "Weight", 0);
    if (height < -kMaxFontHeight || height > kMaxFontHeight || weight < 0 || weight > kMaxFontWeight) {
        font = FontSpec{};
        return false;
    }
    font.lfHeight = height;
    font.lfWeight = weight;
    font.lfItalic = LowByte(ini.GetProfileInt(kFontSection, "Italic", 0));
    font.lfUnderline = LowByte(ini.GetProfileInt(kFontSection, "Underline", 0));
    font.lfPitchAndFamily = LowByte(ini.GetProfileInt(kFontSection, "PitchAndFamily", 0));
    font.lfCharSet = LowByte(ini.GetProfileInt(kFontSection, "CharSet", 0));
    const std::string face = ini.GetProfileString(kFontSection, "FaceName", "", kFaceNameBuffer);
    if (!face.empty()) {
        std::memset(font.lfFaceName, 0, sizeof font.lfFaceName);
        std::memcpy(font.lfFaceName, face.data(), std::min(face.size(), sizeof font.lfFaceName - 1));
    }
    return true;
}

void SaveFont(const FontSpec& font, IniFile& ini) {
    if (font.lfHeight == 0) {
        // No font chosen: the file's other font keys stay, but a height the loader refused goes, or
        // it would be refused (and reported) again at every start.
        if (ini.GetProfileInt(kFontSection, "Height", 0) != 0) {
            ini.WriteString(kFontSection, "Height", "0");
        }
        return;
    }
    ini.WriteString(kFontSection, "Height", FormatInt(font.lfHeight));
    ini.WriteString(kFontSection, "Weight", FormatInt(font.lfWeight));
    ini.WriteString(kFontSection, "Italic", FormatInt(font.lfItalic));
    ini.WriteString(kFontSection, "Underline", FormatInt(font.lfUnderline));
    ini.WriteString(kFontSection, "PitchAndFamily", FormatInt(font.lfPitchAndFamily));
    ini.WriteString(kFontSection, "CharSet", FormatInt(font.lfCharSet));
    ini.WriteString(kFontSection, "FaceName", std::string(font.lfFaceName, ::strnlen(font.lfFaceName, 31)));
}

}  // namespace

std::string SettingsResetNotice(const SettingsLoadReport& report, std::string_view fileName) {
    if (report.AllUsable()) {
        return {};
    }
    std::string keys;
    for (const std::string& key : report.resetKeys) {
        keys += (keys.empty() ? "" : ", ") + key;
    }
    return "Some settings in " + std::string(fileName) +
           " could not be used and are back at their defaults:\n" + keys +
           "\n\nThe corrected settings are saved when Zonescape ends.";
}

void SettingsRecord::LeaveViewFromSun(double drawnLatitude, double drawnLongitude) {
    if (!ViewsFromSun()) {
        return;
    }
    Latitude = drawnLatitude;
    Longitude = drawnLongitude;
    ViewFrom = zs::ViewFrom::FixedPosition;
}

SettingsLoadReport SettingsRecord::LoadSettings(const IniFile& ini) {
    SettingsLoadReport report;
    for (const Key& key : kKeys) {
        if (!LoadKey(*this, ini, key)) {
            report.resetKeys.emplace_back(key.name);
        }
    }
    if (!LoadFont(TextFont, ini)) {
        report.resetKeys.emplace_back("TextFont");
    }
    // A window left far off the left or top edge comes back on screen.
    if (XOffset < -100) {
        XOffset = 0;
    }
    if (YOffset < -100) {
        YOffset = 0;
    }
    return report;
}

void SettingsRecord::SaveSettings(IniFile& ini) const {
    for (const Key& key : kKeys) {
        SaveKey(*this, ini, key);
    }
    SaveFont(TextFont, ini);
}

SettingsLoadReport SettingsRecord::LoadSettings(const std::filesystem::path& iniPath) {
    return LoadSettings(IniFile::Load(iniPath));
}

WriteResult SettingsRecord::SettingsFileBytes(const std::filesystem::path& iniPath, std::string& bytes) const {
    IniFile::LoadResult result = IniFile::LoadResult::Missing;
    IniFile ini = IniFile::Load(iniPath, &result);
    if (result == IniFile::LoadResult::Unreadable) {
        // Rewriting a file we could not read would drop whatever else it holds.
        return {WriteFailure::Unreadable};
    }
    SaveSettings(ini);
    bytes = ini.Serialize();
    return {};
}

WriteResult SettingsRecord::SaveSettings(const std::filesystem::path& iniPath) const {
    std::string bytes;
    if (const WriteResult made = SettingsFileBytes(iniPath, bytes); !made) {
        return made;
    }
    return WriteFileReplacing(iniPath, bytes);
}

SettingsRecord SettingsRecord::Defaults() {
    SettingsRecord record;
    record.LoadSettings(IniFile{});
    return record;
}

}  // namespace zs
