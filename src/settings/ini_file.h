// An INI file held in memory, read and written with the semantics of the Windows private-profile
// functions that the settings file has always been used with: case-insensitive sections and keys,
// values trimmed and unquoted, first match wins, unknown lines kept as they are, new keys appended
// to their section and new sections to the file. Bytes are Windows-1252 and are not interpreted,
// unless the file begins with a byte-order mark: a UTF-8 or UTF-16 file is read as such (its values
// reach the caller as Windows-1252) and written back in the same form. Lines may end in CR LF, LF or
// CR; a saved file keeps the line ends it came with.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fileio/replace_file.h"

namespace zs {

class IniFile {
public:
    // Files larger than this are not read as settings (a settings file is a few kilobytes).
    static constexpr std::uintmax_t kMaxFileBytes = 16u * 1024u * 1024u;

    enum class LoadResult { Loaded, Missing, Unreadable };

    // How the file's text is stored, kept from reading to writing.
    enum class Encoding { Windows1252, Utf8WithBom, Utf16LittleEndian, Utf16BigEndian };

    IniFile() = default;

    static IniFile Parse(std::string_view bytes);
    // A missing file gives an empty INI; an unreadable or oversized one too, reported as such.
    static IniFile Load(const std::filesystem::path& path, LoadResult* result = nullptr);

    // The value as the profile functions see it (trimmed, one pair of enclosing quotes removed), or
    // nothing when the section or key is absent.
    std::optional<std::string> Value(std::string_view section, std::string_view key) const;

    // GetPrivateProfileString: the value, or the default when absent, cut to bufferSize - 1 bytes.
    std::string GetProfileString(std::string_view section, std::string_view key, std::string_view defaultValue,
                                 std::size_t bufferSize) const;
    // GetPrivateProfileInt: the default when the key is absent or empty; otherwise the leading
    // integer of the text (optional sign, decimal or 0x/0o/0b prefix), 0 when there is none.
    std::int32_t GetProfileInt(std::string_view section, std::string_view key, std::int32_t defaultValue) const;

    // WritePrivateProfileString: replaces the first matching key or appends it to its section.
    void WriteString(std::string_view section, std::string_view key, std::string_view value);

    // The file's bytes, in the encoding and with the line ends it was read with (a new file:
    // Windows-1252 and CR LF).
    std::string Serialize() const;
    Encoding TextEncoding() const { return encoding_; }
    // Writes a new file beside the target and replaces the target with it, so a crash or a full
    // disk never leaves a truncated file. On failure the old file is intact.
    WriteResult Save(const std::filesystem::path& path) const;

private:
    struct Line {
        std::string text;     // the line as it stands in the file, without its line break
        std::string section;  // the section this line belongs to ("" before the first header)
        bool isHeader = false;
    };

    std::optional<std::size_t> FindKey(std::string_view section, std::string_view key) const;
    std::optional<std::size_t> FindLastLineOfSection(std::string_view section) const;

    bool Unicode() const { return encoding_ != Encoding::Windows1252; }

    std::vector<Line> lines_;  // Windows-1252, or UTF-8 for a file with a byte-order mark
    Encoding encoding_ = Encoding::Windows1252;
    std::string lineEnd_ = "\r\n";
};

// Leading-integer parse with the rules of the profile functions (see GetProfileInt).
std::int32_t ParseProfileInt(std::string_view text);

}  // namespace zs
