/*
 * Reads and writes the little-endian byte forms of the data files: unsigned integers, counted
 * texts and record counts, pulled from any ByteSource (a memory buffer or an open file) and
 * appended to a byte vector. A counted text's length prefix grows in steps: one byte; or 0xFF then
 * 16 bits; or 0xFF, 0xFFFF, then 32 bits. On reading, a 16-bit value of 0xFFFE marks UTF-16 text,
 * which is turned into Windows-1252. Each reader returns false as soon as the source runs short.
 */
#include "timezones/byte_io.h"

#include <algorithm>
#include <array>
#include <limits>

#include "text/windows1252.h"

namespace zs {
namespace {

constexpr std::uint8_t kLongText = 0xFF;
// In the 16-bit length slot this value is not a length but the marker of UTF-16 text, so a writer
// never uses it as a length.
constexpr std::uint16_t kWideText = 0xFFFE;
// As a 16-bit length or record count, this value says a 32-bit value follows.
constexpr std::uint16_t kLong32 = 0xFFFF;
constexpr std::size_t kChunkBytes = 4096;

// The length part of a counted text, after any UTF-16 marker.
bool ReadTextLength(ByteSource& source, std::uint32_t& length, bool& wide) {
    wide = false;
    std::uint8_t shortLength = 0;
    if (!ReadU8(source, shortLength)) {
        return false;
    }
    if (shortLength != kLongText) {
        length = shortLength;
        return true;
    }
    std::uint16_t mediumLength = 0;
    if (!ReadU16(source, mediumLength)) {
        return false;
    }
    // Example: the bytes FF FE FF 05 give the marker, then a short prefix of 5, so 5 UTF-16 units
    // (10 bytes) follow.
    if (mediumLength == kWideText) {
        // A second prefix of the same form follows, counting 16-bit units.
        wide = true;
        if (!ReadU8(source, shortLength)) {
            return false;
        }
        if (shortLength != kLongText) {
            length = shortLength;
            return true;
        }
        if (!ReadU16(source, mediumLength)) {
            return false;
        }
    }
    // In the wide branch this is the second prefix's 16-bit value, where 0xFFFE is an ordinary
    // length of 65534 units.
    if (mediumLength != kLong32) {
        length = mediumLength;
        return true;
    }
    return ReadU32(source, length);
}

// Reads exactly count bytes, in chunks, keeping the first keep of them: memory follows what is kept,
// never the count a file claims.
bool ReadBytes(ByteSource& source, std::uint64_t count, std::vector<std::uint8_t>& bytes, std::uint64_t keep) {
    bytes.clear();
    std::array<std::uint8_t, kChunkBytes> chunk{};
    while (count > 0) {
        const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(count, chunk.size()));
        if (!ReadExact(source, std::span(chunk).first(want))) {
            return false;
        }
        // Once keep bytes are held, kept is 0 and the rest is read and dropped, so the source
        // still ends past the whole text. With count 10000 and keep 5000, the chunks of 4096, 4096
        // and 1808 keep 4096, 904 and 0 bytes.
        const std::size_t kept = static_cast<std::size_t>(std::min<std::uint64_t>(want, keep - bytes.size()));
        bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(kept));
        count -= want;
    }
    return true;
}

}  // namespace

std::size_t MemorySource::Read(std::span<std::uint8_t> into) {
    // The count stops at the bytes left, so position_ stops at the end and Read then returns 0.
    const std::size_t count = std::min(into.size(), bytes_.size() - position_);
    std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(position_), count, into.begin());
    position_ += count;
    return count;
}

FileSource::FileSource(const std::filesystem::path& path) {
#ifdef _WIN32
    file_.reset(_wfopen(path.c_str(), L"rb"));  // wide, so any folder name opens
#else
    file_.reset(std::fopen(path.c_str(), "rb"));
#endif
}

std::size_t FileSource::Read(std::span<std::uint8_t> into) {
    // An unopened file reads as empty, so every read from it fails.
    if (!file_ || into.empty()) {
        return 0;
    }
    return std::fread(into.data(), 1, into.size(), file_.get());
}

bool FileSource::Failed() const {
    // This tells a read error apart from the end of the file; it is false when the file never
    // opened.
    return file_ && std::ferror(file_.get()) != 0;
}

bool ReadExact(ByteSource& source, std::span<std::uint8_t> into) {
    // End of data and a read error both show as a short read here.
    return source.Read(into) == into.size();
}

bool ReadU8(ByteSource& source, std::uint8_t& value) {
    std::array<std::uint8_t, 1> b{};
    if (!ReadExact(source, b)) {
        return false;
    }
    value = b[0];
    return true;
}

bool ReadU16(ByteSource& source, std::uint16_t& value) {
    std::array<std::uint8_t, 2> b{};
    if (!ReadExact(source, b)) {
        return false;
    }
    value = static_cast<std::uint16_t>(b[0] | (b[1] << 8));
    return true;
}

bool ReadU32(ByteSource& source, std::uint32_t& value) {
    std::array<std::uint8_t, 4> b{};
    if (!ReadExact(source, b)) {
        return false;
    }
    value = static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
            (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
    return true;
}

bool ReadCountedText(ByteSource& source, std::string& text) {
    std::uint32_t length = 0;
    bool wide = false;
    if (!ReadTextLength(source, length, wide)) {
        return false;
    }
    std::vector<std::uint8_t> bytes;
    const std::uint64_t unitBytes = wide ? 2 : 1;
    // For wide text the cap counts units, so up to twice as many bytes are kept; a text over the
    // cap is cut, not rejected.
    if (!ReadBytes(source, unitBytes * length, bytes, unitBytes * kMaxCountedTextLength)) {
        return false;
    }
    if (wide) {
        std::u16string units(bytes.size() / 2, u'\0');
        for (std::size_t i = 0; i < units.size(); ++i) {
            units[i] = static_cast<char16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
        }
        text = Utf16ToWindows1252(units);
    } else {
        text.assign(bytes.begin(), bytes.end());
    }
    return true;
}

bool ReadRecordCount(ByteSource& source, std::uint32_t& count) {
    std::uint16_t shortCount = 0;
    if (!ReadU16(source, shortCount)) {
        return false;
    }
    if (shortCount != kLong32) {
        count = shortCount;
        return true;
    }
    return ReadU32(source, count);
}

void AppendU16(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void AppendU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<std::uint8_t>((value >> shift) & 0xFF));
    }
}

bool AppendCountedText(std::vector<std::uint8_t>& out, std::string_view text) {
    const std::size_t n = text.size();
    if (n > std::numeric_limits<std::uint32_t>::max()) {
        return false;
    }
    // Lengths 0 to 254 take one byte, 255 to 65533 take FF plus 16 bits, and from 65534 on (which
    // would read as the wide marker) take FF FF FF plus 32 bits.
    if (n < kLongText) {
        out.push_back(static_cast<std::uint8_t>(n));
    } else if (n < kWideText) {
        out.push_back(kLongText);
        AppendU16(out, static_cast<std::uint16_t>(n));
    } else {
        out.push_back(kLongText);
        AppendU16(out, kLong32);
        AppendU32(out, static_cast<std::uint32_t>(n));
    }
    // Text is always written as its bytes, never in the wide form.
    out.insert(out.end(), text.begin(), text.end());
    return true;
}

bool AppendRecordCount(std::vector<std::uint8_t>& out, std::size_t count) {
    if (count > std::numeric_limits<std::uint32_t>::max()) {
        return false;
    }
    // A count of 65535 would read as the 32-bit marker, so it and larger counts take the long
    // form.
    if (count < kLong32) {
        AppendU16(out, static_cast<std::uint16_t>(count));
    } else {
        AppendU16(out, kLong32);
        AppendU32(out, static_cast<std::uint32_t>(count));
    }
    return true;
}

}  // namespace zs
