/*
 * Turns the bytes of Gazetteer.dat into a Gazetteer, or into a status saying why it could not.
 * LoadGazetteerFile reads the file under a size cap and passes the bytes to ReadGazetteer.
 * ReadGazetteer walks them once with a Cursor, in the order header, identification, country and
 * region tables, then places. ReadPlace checks each place's indexes against the tables already
 * read. Any short read or bad value ends the load as Damaged with an empty gazetteer, never a
 * partial one.
 */
#include "places/gazetteer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <system_error>

namespace zs {
namespace {

constexpr std::array<std::uint8_t, 4> kTag = {'Z', 'S', 'G', 'Z'};
constexpr std::uint16_t kVersion = 1;
constexpr std::size_t kMaxText = 31;
// A stored 4512345 reads as 45.12345 degrees.
constexpr double kCoordinateScale = 1e5;

// Reads forward through the bytes; every read checks what is left, so no fault reads past them.
class Cursor {
public:
    explicit Cursor(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool AtEnd() const { return position_ == bytes_.size(); }
    std::size_t Left() const { return bytes_.size() - position_; }

    // Little-endian: byte i lands at bit 8*i, so 01 02 read with width 2 gives 513. Callers pass
    // widths of 1, 2 or 4 to fit the 32 bits. A short input leaves the position unchanged.
    std::optional<std::uint32_t> Unsigned(std::size_t width) {
        if (Left() < width) {
            return std::nullopt;
        }
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < width; ++i) {
            value |= static_cast<std::uint32_t>(bytes_[position_ + i]) << (8U * i);
        }
        position_ += width;
        return value;
    }

    std::optional<std::int32_t> Signed32() {
        const auto value = Unsigned(4);
        if (!value) {
            return std::nullopt;
        }
        // Two's complement, so FF FF FF FF gives -1, and southern and western coordinates come out
        // negative.
        return static_cast<std::int32_t>(*value);
    }

    std::optional<std::span<const std::uint8_t>> Bytes(std::size_t count) {
        if (Left() < count) {
            return std::nullopt;
        }
        const auto part = bytes_.subspan(position_, count);
        position_ += count;
        return part;
    }

    // A short text: u8 length, 1 to 31 bytes, none of them NUL (the names end up in C strings).
    std::optional<std::string> ShortText() {
        const auto length = Unsigned(1);
        if (!length || *length == 0 || *length > kMaxText) {
            return std::nullopt;
        }
        const auto part = Bytes(*length);
        if (!part || std::memchr(part->data(), 0, part->size()) != nullptr) {
            return std::nullopt;
        }
        return std::string(part->begin(), part->end());
    }

    // The data files' counted text in its byte form: u8 length, or FF and u16, or FF FFFF and u32.
    std::optional<std::string> CountedText() {
        // FF 2C 01 is a length of 300, and FF FF FF followed by four bytes is a 32-bit length. No
        // 31-byte cap or NUL check applies here; only Bytes refuses a length that runs past the
        // end.
        auto length = Unsigned(1);
        if (length && *length == 0xFF) {
            length = Unsigned(2);
            if (length && *length == 0xFFFF) {
                length = Unsigned(4);
            }
        }
        if (!length) {
            return std::nullopt;
        }
        const auto part = Bytes(*length);
        if (!part) {
            return std::nullopt;
        }
        return std::string(part->begin(), part->end());
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
};

// One bad text fails the whole table. Texts are added only as they are read, so a large count on a
// short input stops at the first missing byte.
std::optional<std::vector<std::string>> ReadTextTable(Cursor& cursor) {
    const auto count = cursor.Unsigned(2);
    if (!count) {
        return std::nullopt;
    }
    std::vector<std::string> texts;
    for (std::uint32_t i = 0; i < *count; ++i) {
        auto text = cursor.ShortText();
        if (!text) {
            return std::nullopt;
        }
        texts.push_back(std::move(*text));
    }
    return texts;
}

// For latitude the scaled limit is 9,000,000: a stored -9000000 passes and 9000001 fails.
bool InRange(std::int32_t scaled, double limit) {
    return std::abs(static_cast<double>(scaled)) <= limit * kCoordinateScale;
}

// All fixed fields are read before any is checked, so a truncated place fails at once. into
// supplies only the table sizes for the index checks.
std::optional<Place> ReadPlace(Cursor& cursor, const Gazetteer& into) {
    Place place;
    auto name = cursor.ShortText();
    const auto country = cursor.Unsigned(2);
    const auto region = cursor.Unsigned(2);
    const auto latitude = cursor.Signed32();
    const auto longitude = cursor.Signed32();
    const auto population = cursor.Unsigned(4);
    const auto zone = cursor.Unsigned(2);
    const auto others = cursor.Unsigned(1);
    if (!name || !country || !region || !latitude || !longitude || !population || !zone || !others) {
        return std::nullopt;
    }
    // kNoRegion passes even with an empty region table, since RegionOf never indexes with it.
    if (*country >= into.countries.size() || (*region != kNoRegion && *region >= into.regions.size()) ||
        !InRange(*latitude, 90.0) || !InRange(*longitude, 180.0)) {
        return std::nullopt;
    }
    place.name = std::move(*name);
    place.country = static_cast<std::uint16_t>(*country);
    place.region = static_cast<std::uint16_t>(*region);
    place.latitude = *latitude / kCoordinateScale;
    place.longitude = *longitude / kCoordinateScale;
    place.population = *population;
    place.zoneIndex = static_cast<std::uint16_t>(*zone);
    for (std::uint32_t i = 0; i < *others; ++i) {
        auto other = cursor.ShortText();
        if (!other) {
            return std::nullopt;
        }
        place.otherNames.push_back(std::move(*other));
    }
    return place;
}

// A fresh empty gazetteer, so nothing read before the fault reaches the caller.
GazetteerLoad Damaged() { return {GazetteerStatus::Damaged, {}}; }

}  // namespace

GazetteerLoad ReadGazetteer(std::span<const std::uint8_t> bytes) {
    Cursor cursor(bytes);
    const auto tag = cursor.Bytes(kTag.size());
    const auto version = cursor.Unsigned(2);
    // version is an optional, so an input too short to hold it compares unequal to kVersion and is
    // Damaged too.
    if (!tag || !std::equal(tag->begin(), tag->end(), kTag.begin()) || version != kVersion) {
        return Damaged();
    }
    GazetteerLoad load{GazetteerStatus::Ok, {}};
    Gazetteer& gazetteer = load.gazetteer;
    auto id = cursor.CountedText();
    auto countries = ReadTextTable(cursor);
    // Regions are read only after the countries succeed, which keeps the cursor in file order.
    // Every part is checked before any of it is used.
    auto regions = countries ? ReadTextTable(cursor) : std::nullopt;
    const auto count = cursor.Unsigned(4);
    if (!id || !countries || !regions || !count) {
        return Damaged();
    }
    gazetteer.dataFileId = std::move(*id);
    gazetteer.countries = std::move(*countries);
    gazetteer.regions = std::move(*regions);
    // The list grows only as places are read, so a huge count in a short file costs nothing.
    for (std::uint32_t i = 0; i < *count; ++i) {
        auto place = ReadPlace(cursor, gazetteer);
        if (!place) {
            return Damaged();
        }
        gazetteer.places.push_back(std::move(*place));
    }
    // Leftover bytes make the file Damaged, so the place count must cover the whole file.
    if (!cursor.AtEnd()) {
        return Damaged();
    }
    return load;
}

GazetteerLoad LoadGazetteerFile(const std::filesystem::path& path) {
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
#ifdef _WIN32
    // On Windows the path's native form is wide, hence _wfopen. Closer closes the file on every
    // return.
    std::unique_ptr<std::FILE, Closer> file(_wfopen(path.c_str(), L"rb"));
#else
    std::unique_ptr<std::FILE, Closer> file(std::fopen(path.c_str(), "rb"));
#endif
    if (!file) {
        return {GazetteerStatus::Missing, {}};
    }
    std::vector<std::uint8_t> bytes;
    std::array<std::uint8_t, 64 * 1024> block{};
    for (;;) {
        const std::size_t got = std::fread(block.data(), 1, block.size(), file.get());
        // The cap is checked before appending, so the buffer never exceeds kMaxGazetteerBytes. A
        // file of exactly that size still loads, because the next read is empty and adds nothing.
        if (bytes.size() + got > kMaxGazetteerBytes) {
            return Damaged();
        }
        bytes.insert(bytes.end(), block.begin(), block.begin() + static_cast<std::ptrdiff_t>(got));
        if (got < block.size()) {
            break;
        }
    }
    // A short read means either end of file or an error. Only an error makes the load Missing
    // instead of parsed.
    if (std::ferror(file.get()) != 0) {
        return {GazetteerStatus::Missing, {}};
    }
    return ReadGazetteer(bytes);
}

std::string_view GazetteerStatusText(GazetteerStatus status) {
    switch (status) {
        case GazetteerStatus::Ok:
            return {};
        case GazetteerStatus::Missing:
            return "The list of places (Gazetteer.dat) is missing";
        case GazetteerStatus::Damaged:
            return "The list of places (Gazetteer.dat) is damaged";
    }
    // Reached only for a value outside the three enumerators.
    return {};
}

}  // namespace zs
