// Bounded little-endian reading and writing of the data files' primitive parts: integers,
// counted texts and record counts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <cstdio>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zs {

// Where a reader's bytes come from: a file or a buffer.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Fills the front of into; returns how many bytes it filled, fewer than asked only at the
    // end of the data or when reading failed.
    virtual std::size_t Read(std::span<std::uint8_t> into) = 0;
    // True once reading has failed for a reason other than reaching the end.
    virtual bool Failed() const = 0;
};

class MemorySource final : public ByteSource {
public:
    explicit MemorySource(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    std::size_t Read(std::span<std::uint8_t> into) override;
    bool Failed() const override { return false; }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
};

// C stdio rather than iostreams: it tells a read error from the end of the file.
class FileSource final : public ByteSource {
public:
    explicit FileSource(const std::filesystem::path& path);
    bool IsOpen() const { return file_ != nullptr; }
    std::size_t Read(std::span<std::uint8_t> into) override;
    bool Failed() const override;

private:
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::unique_ptr<std::FILE, Closer> file_;
};

// Each returns false when the source ends (or fails) before the value is complete.
bool ReadExact(ByteSource& source, std::span<std::uint8_t> into);
bool ReadU8(ByteSource& source, std::uint8_t& value);
bool ReadU16(ByteSource& source, std::uint16_t& value);
bool ReadU32(ByteSource& source, std::uint32_t& value);

// A counted text: length prefix 1, 3 or 7 bytes, then the bytes. Also accepts the UTF-16 form
// (prefix FF FE FF, a second prefix counting 16-bit units) and converts it to Windows-1252.
// Storage grows only as bytes actually arrive, so a huge length in a short file costs nothing, and
// only the first kMaxCountedTextLength characters are kept (the rest are read past): the text only
// names the file.
inline constexpr std::size_t kMaxCountedTextLength = 255;
bool ReadCountedText(ByteSource& source, std::string& text);
// Record count: 16-bit, or FFFF and then 32-bit.
bool ReadRecordCount(ByteSource& source, std::uint32_t& count);

void AppendU16(std::vector<std::uint8_t>& out, std::uint16_t value);
void AppendU32(std::vector<std::uint8_t>& out, std::uint32_t value);
// Fail (writing nothing) only for lengths beyond 32 bits.
bool AppendCountedText(std::vector<std::uint8_t>& out, std::string_view text);
bool AppendRecordCount(std::vector<std::uint8_t>& out, std::size_t count);

}  // namespace zs
