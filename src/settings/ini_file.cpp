#include "settings/ini_file.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "fileio/replace_file.h"
#include "text/trim.h"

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

std::string_view HeaderName(std::string_view trimmed) {
    trimmed.remove_prefix(1);
    const auto close = trimmed.find(']');
    return TrimBlanks(close == std::string_view::npos ? trimmed : trimmed.substr(0, close));
}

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
    return 99;
}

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
        if (digit >= static_cast<int>(base)) {
            break;
        }
        value = value * base + static_cast<std::uint32_t>(digit);
    }
    if (negative) {
        value = 0u - value;
    }
    return static_cast<std::int32_t>(value);
}

IniFile IniFile::Parse(std::string_view bytes) {
    IniFile ini;
    std::string section;
    while (!bytes.empty()) {
        const auto nl = bytes.find('\n');
        std::string_view raw = bytes.substr(0, nl);
        bytes = nl == std::string_view::npos ? std::string_view{} : bytes.substr(nl + 1);
        if (!raw.empty() && raw.back() == '\r') {
            raw.remove_suffix(1);
        }
        const std::string_view trimmed = TrimBlanks(raw);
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
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    report(LoadResult::Loaded);
    return Parse(bytes);
}

std::optional<std::size_t> IniFile::FindKey(std::string_view section, std::string_view key) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const Line& line = lines_[i];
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
    return std::string(KeyValue(TrimBlanks(lines_[*index].text)));
}

std::string IniFile::GetProfileString(std::string_view section, std::string_view key, std::string_view defaultValue,
                                      std::size_t bufferSize) const {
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
    if (!value || value->empty()) {
        return defaultValue;
    }
    return ParseProfileInt(*value);
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    std::string text = std::string(key) + "=" + std::string(value);
    if (const auto index = FindKey(section, key)) {
        lines_[*index].text = std::move(text);
        return;
    }
    if (const auto last = FindLastLineOfSection(section)) {
        const std::string name = lines_[*last].section;
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(*last + 1), Line{std::move(text), name, false});
        return;
    }
    if (!lines_.empty() && !TrimBlanks(lines_.back().text).empty()) {
        lines_.push_back(Line{"", lines_.back().section, false});
    }
    const std::string name(section);
    lines_.push_back(Line{"[" + name + "]", name, true});
    lines_.push_back(Line{std::move(text), name, false});
}

std::string IniFile::Serialize() const {
    std::string out;
    for (const Line& line : lines_) {
        out += line.text;
        out += "\r\n";
    }
    return out;
}

WriteResult IniFile::Save(const std::filesystem::path& path) const {
    return WriteFileReplacing(path, Serialize());
}

}  // namespace zs
