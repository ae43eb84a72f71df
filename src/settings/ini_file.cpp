/*
 * Keeps an INI file as a list of lines, each tagged with the section above it, so reads and writes
 * touch single lines and every other line survives unchanged. Parse strips a UTF-8 byte-order mark
 * or decodes UTF-16 to UTF-8, records the first line break's style and splits the text into lines.
 * Serialize joins the lines with that break and re-encodes them behind the same mark. FindKey
 * matches section and key case-insensitively and takes the first hit; WriteString replaces that
 * line, inserts after the section's last non-blank line, or appends a new section.
 */
#include "settings/ini_file.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "fileio/replace_file.h"
#include "text/trim.h"
#include "text/windows1252.h"

namespace zs {
namespace {


char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

bool IsHeader(std::string_view trimmed) {
    return !trimmed.empty() && trimmed.front() == '[';
}

// Returns the trimmed text between '[' and the first ']'; a header with no ']' takes the rest of
// the line, so '[ View' gives 'View'.
std::string_view HeaderName(std::string_view trimmed) {
    trimmed.remove_prefix(1);
    const auto close = trimmed.find(']');
    return TrimBlanks(close == std::string_view::npos ? trimmed : trimmed.substr(0, close));
}

// The key is everything before the first '=', trimmed; a line with no '=' is its own key.
std::string_view KeyName(std::string_view trimmed) {
    const auto eq = trimmed.find('=');
    return TrimBlanks(eq == std::string_view::npos ? trimmed : trimmed.substr(0, eq));
}

std::string_view KeyValue(std::string_view trimmed) {
    const auto eq = trimmed.find('=');
    if (eq == std::string_view::npos) {
        return {};
    }
    std::string_view value = TrimBlanks(trimmed.substr(eq + 1));
    // Strips one pair of matching quotes, so "a b" gives a b, while a lone leading quote or
    // mismatched quotes stay as they are.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    return value;
}

int DigitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'z') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'Z') {
        return c - 'A' + 10;
    }
    // 99 exceeds every base, so ParseProfileInt stops at any non-digit.
    return 99;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

constexpr char32_t kReplacement = 0xFFFD;

// UTF-16 bytes (after the mark) to UTF-8; an unpaired surrogate or an odd last byte becomes U+FFFD.
std::string Utf8FromUtf16Bytes(std::string_view bytes, bool bigEndian) {
    auto unit = [&](std::size_t i) {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        return static_cast<char32_t>(bigEndian ? (a << 8) | b : (b << 8) | a);
    };
    std::string out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    for (; i + 1 < bytes.size(); i += 2) {
        const char32_t first = unit(i);
        // A high surrogate combines with a following low one when both bytes of the next unit
        // exist, e.g. D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        if (first >= 0xD800 && first < 0xDC00 && i + 3 < bytes.size()) {
            const char32_t second = unit(i + 2);
            if (second >= 0xDC00 && second < 0xE000) {
                AppendUtf8(out, 0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00));
                i += 2;
                continue;
            }
        }
        AppendUtf8(out, first >= 0xD800 && first < 0xE000 ? kReplacement : first);
    }
    // An odd byte count leaves one byte after the loop.
    if (i < bytes.size()) {
        AppendUtf8(out, kReplacement);
    }
    return out;
}

// The next code point of UTF-8 text; a byte that starts no valid sequence is U+FFFD.
char32_t NextCodePoint(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    // The lead byte's top bits give the count of continuation bytes: 110xxxxx one, 1110xxxx two,
    // 11110xxx three; a stray continuation byte or 0xF8 and above gives -1.
    const int extra = lead < 0x80 ? 0 : (lead >> 5) == 6 ? 1 : (lead >> 4) == 14 ? 2 : (lead >> 3) == 30 ? 3 : -1;
    if (extra < 0) {
        return kReplacement;
    }
    // Masks off the length bits: 0x3F >> 1 = 0x1F keeps five bits of a two-byte lead, >> 2 keeps
    // four, >> 3 keeps three.
    char32_t c = extra == 0 ? char32_t{lead} : char32_t{lead} & (char32_t{0x3F} >> extra);
    for (int k = 0; k < extra; ++k) {
        // A truncated or broken sequence yields U+FFFD, and the byte that broke it is not
        // consumed, so it is read again as a new lead.
        if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            return kReplacement;
        }
        c = (c << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    }
    return c > 0x10FFFF ? kReplacement : c;
}

std::string Utf16BytesFromUtf8(std::string_view text, bool bigEndian) {
    std::string out;
    out.reserve(text.size() * 2);
    auto put = [&](char32_t u) {
        const char high = static_cast<char>((u >> 8) & 0xFF);
        const char low = static_cast<char>(u & 0xFF);
        out += bigEndian ? high : low;
        out += bigEndian ? low : high;
    };
    for (std::size_t i = 0; i < text.size();) {
        const char32_t c = NextCodePoint(text, i);
        // Code points above U+FFFF become a surrogate pair, e.g. U+1F600 gives D83D DE00.
        if (c >= 0x10000) {
            put(0xD800 + ((c - 0x10000) >> 10));
            put(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            put(c);
        }
    }
    return out;
}

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigMark = "\xFE\xFF";

}  // namespace

std::int32_t ParseProfileInt(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && static_cast<unsigned char>(text[i]) <= ' ') {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    unsigned base = 10;
    // A prefix needs a character after the '0', so a lone '0' stays decimal; '0x1F' gives 31,
    // '0b101' gives 5, and a bare '0o' gives 0.
    if (i + 1 < text.size() && text[i] == '0') {
        const char p = LowerAscii(text[i + 1]);
        base = p == 'x' ? 16u : p == 'o' ? 8u : p == 'b' ? 2u : 10u;
        if (base != 10) {
            i += 2;
        }
    }
    std::uint32_t value = 0;  // wraps like the 32-bit conversion of the profile functions
    for (; i < text.size(); ++i) {
        const int digit = DigitValue(text[i]);
        // Stops at the first character that isn't a digit of the base, so '12ab' in decimal gives
        // 12.
        if (digit >= static_cast<int>(base)) {
            break;
        }
        value = value * base + static_cast<std::uint32_t>(digit);
    }
    if (negative) {
        // Unsigned negation, so '-5' gives 0xFFFFFFFB, which casts to -5 without signed overflow.
        value = 0u - value;
    }
    return static_cast<std::int32_t>(value);
}

IniFile IniFile::Parse(std::string_view bytes) {
    IniFile ini;
    std::string decoded;
    if (bytes.starts_with(kUtf8Mark)) {
        ini.encoding_ = Encoding::Utf8WithBom;
        bytes.remove_prefix(kUtf8Mark.size());
    } else if (bytes.starts_with(kUtf16LittleMark) || bytes.starts_with(kUtf16BigMark)) {
        const bool big = bytes.starts_with(kUtf16BigMark);
        ini.encoding_ = big ? Encoding::Utf16BigEndian : Encoding::Utf16LittleEndian;
        // bytes now views decoded, so decoded must stay alive for the rest of the parse.
        decoded = Utf8FromUtf16Bytes(bytes.substr(2), big);
        bytes = decoded;
    }
    // The first break decides the line end used when saving; a file with none keeps the default CR
    // LF.
    if (const auto firstBreak = bytes.find_first_of("\r\n"); firstBreak != std::string_view::npos) {
        const bool crlf = bytes[firstBreak] == '\r' && firstBreak + 1 < bytes.size() && bytes[firstBreak + 1] == '\n';
        ini.lineEnd_ = crlf ? "\r\n" : std::string(1, bytes[firstBreak]);
    }
    std::string section;
    while (!bytes.empty()) {
        const auto end = bytes.find_first_of("\r\n");
        const std::string_view raw = bytes.substr(0, end);
        if (end == std::string_view::npos) {
            bytes = {};
        } else {
            const bool crlf = bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n';
            // CR LF counts as one break and a lone CR or LF each ends a line, so 'a\r\rb' gives
            // 'a', '' and 'b'; a final break adds no empty last line.
            bytes.remove_prefix(end + (crlf ? 2 : 1));
        }
        const std::string_view trimmed = TrimBlanks(raw);
        // Each line records the section in force above it, and a header records its own name.
        Line line{std::string(raw), section, IsHeader(trimmed)};
        if (line.isHeader) {
            section = std::string(HeaderName(trimmed));
            line.section = section;
        }
        ini.lines_.push_back(std::move(line));
    }
    return ini;
}

IniFile IniFile::Load(const std::filesystem::path& path, LoadResult* result) {
    auto report = [result](LoadResult r) {
        if (result != nullptr) {
            *result = r;
        }
    };
    std::error_code ec;
    // An error from exists means the file could not be checked, which is reported as unreadable
    // rather than missing.
    if (!std::filesystem::exists(path, ec)) {
        report(ec ? LoadResult::Unreadable : LoadResult::Missing);
        return {};
    }
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec || size > kMaxFileBytes) {
        report(LoadResult::Unreadable);
        return {};
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        report(LoadResult::Unreadable);
        return {};
    }
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(size));
    // Shrinks to what was actually read, in case the file got shorter after its size was taken.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    report(LoadResult::Loaded);
    return Parse(bytes);
}

std::optional<std::size_t> IniFile::FindKey(std::string_view section, std::string_view key) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const Line& line = lines_[i];
        // Lines before the first header carry an empty section, so section "" finds keys there.
        if (line.isHeader || !EqualNoCase(line.section, section)) {
            continue;
        }
        const std::string_view trimmed = TrimBlanks(line.text);
        if (!trimmed.empty() && EqualNoCase(KeyName(trimmed), key)) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<std::size_t> IniFile::FindLastLineOfSection(std::string_view section) const {
    std::optional<std::size_t> last;
    bool inside = false;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const Line& line = lines_[i];
        if (line.isHeader) {
            // Only the first section of a name is written to, as the profile functions do.
            if (inside) {
                break;
            }
            inside = EqualNoCase(line.section, section);
            if (inside) {
                last = i;
            }
        } else if (inside && !TrimBlanks(line.text).empty()) {
            last = i;
        }
    }
    return last;
}

std::optional<std::string> IniFile::Value(std::string_view section, std::string_view key) const {
    const auto index = FindKey(section, key);
    if (!index) {
        return std::nullopt;
    }
    const std::string_view value = KeyValue(TrimBlanks(lines_[*index].text));
    return Unicode() ? CommandLineToWindows1252(value) : std::string(value);
}

std::string IniFile::GetProfileString(std::string_view section, std::string_view key, std::string_view defaultValue,
                                      std::size_t bufferSize) const {
    // A zero bufferSize gives an empty string; otherwise the text is cut to bufferSize - 1 bytes,
    // so 30 keeps at most 29.
    if (bufferSize == 0) {
        return {};
    }
    const auto value = Value(section, key);
    const std::string_view text = value ? std::string_view(*value) : defaultValue;
    return std::string(text.substr(0, std::min(text.size(), bufferSize - 1)));
}

std::int32_t IniFile::GetProfileInt(std::string_view section, std::string_view key,
                                    std::int32_t defaultValue) const {
    const auto value = Value(section, key);
    // An empty value gives the default, but a non-numeric one gives 0 from ParseProfileInt.
    if (!value || value->empty()) {
        return defaultValue;
    }
    return ParseProfileInt(*value);
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    // The key is written as given, without trimming or case change; only the value is converted
    // for a marked file.
    std::string text = std::string(key) + "=" + (Unicode() ? Windows1252ToUtf8(value) : std::string(value));
    if (const auto index = FindKey(section, key)) {
        lines_[*index].text = std::move(text);
        return;
    }
    if (const auto last = FindLastLineOfSection(section)) {
        const std::string name = lines_[*last].section;
        // The new line takes the section name as stored, keeping the file's own case.
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(*last + 1), Line{std::move(text), name, false});
        return;
    }
    // A blank line separates a new section from a non-blank end of the file.
    if (!lines_.empty() && !TrimBlanks(lines_.back().text).empty()) {
        lines_.push_back(Line{"", lines_.back().section, false});
    }
    const std::string name(section);
    lines_.push_back(Line{"[" + name + "]", name, true});
    lines_.push_back(Line{std::move(text), name, false});
}

std::string IniFile::Serialize() const {
    std::string text;
    for (const Line& line : lines_) {
        text += line.text;
        text += lineEnd_;
    }
    // Lines are joined as UTF-8 for marked files and re-encoded whole here, so the mark is written
    // once at the start.
    switch (encoding_) {
        case Encoding::Windows1252:
            return text;
        case Encoding::Utf8WithBom:
            return std::string(kUtf8Mark) + text;
        case Encoding::Utf16LittleEndian:
            return std::string(kUtf16LittleMark) + Utf16BytesFromUtf8(text, false);
        case Encoding::Utf16BigEndian:
            return std::string(kUtf16BigMark) + Utf16BytesFromUtf8(text, true);
    }
    return text;
}

WriteResult IniFile::Save(const std::filesystem::path& path) const {
    return WriteFileReplacing(path, Serialize());
}

}  // namespace zs
