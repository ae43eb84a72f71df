/*
 * Converts time-zone and location records to and from their fixed-size file bytes, numbers least
 * significant byte first. Each Encode and Decode function drives a FieldWriter or FieldReader
 * through the record's fields in one fixed order, and each helper advances its own position past
 * every field. Encode and Decode must keep the same order field for field, or decoding reads one
 * field's bytes as another's.
 */
#include "timezones/record_codec.h"

#include <algorithm>
#include <bit>
#include <cstddef>

namespace zs {
namespace {

// Walks a record's bytes in order, one field at a time.
class FieldWriter {
public:
    // The position starts at 0, and callers pass spans whose fixed size equals the sum of the
    // fields they write, so the last field ends exactly at the span's end.
    explicit FieldWriter(std::span<std::uint8_t> out) : out_(out) {}

    void Text(const RecordText& text) {
        for (const char c : text) {
            out_[pos_++] = static_cast<std::uint8_t>(c);
        }
    }
    void U16(std::uint16_t v) { Unsigned(v, 2); }
    void U32(std::uint32_t v) { Unsigned(v, 4); }
    // The cast keeps the two's-complement bits: -60 is written as C4 FF FF FF.
    void I32(std::int32_t v) { Unsigned(static_cast<std::uint32_t>(v), 4); }
    // The double's bit pattern goes out as an 8-byte integer, so the reader gets back exactly the
    // same bits.
    void F64(double v) { Unsigned(std::bit_cast<std::uint64_t>(v), 8); }
    void Rule(const TransitionRule& r) {
        for (const std::uint16_t v : {r.wYear, r.wMonth, r.wDayOfWeek, r.wDay, r.wHour, r.wMinute, r.wSecond,
                                      r.wMilliseconds}) {
            U16(v);
        }
    }

private:
    void Unsigned(std::uint64_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            // Byte i holds bits 8i ... 8i+7: for 0x1234 with bytes 2, 34 is written and then 12.
            out_[pos_++] = static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF);
        }
    }
    std::span<std::uint8_t> out_;
    std::size_t pos_ = 0;
};

class FieldReader {
public:
    explicit FieldReader(std::span<const std::uint8_t> in) : in_(in) {}

    void Text(RecordText& text) {
        for (char& c : text) {
            c = static_cast<char>(in_[pos_++]);
        }
        // Whatever the file holds, the text ends within its field.
        text.back() = '\0';
    }
    std::uint16_t U16() { return static_cast<std::uint16_t>(Unsigned(2)); }
    std::uint32_t U32() { return static_cast<std::uint32_t>(Unsigned(4)); }
    // Reverses I32's cast, so the bytes C4 FF FF FF read back as -60.
    std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
    double F64() { return std::bit_cast<double>(Unsigned(8)); }
    TransitionRule Rule() {
        TransitionRule r;
        r.wYear = U16();
        r.wMonth = U16();
        r.wDayOfWeek = U16();
        r.wDay = U16();
        r.wHour = U16();
        r.wMinute = U16();
        r.wSecond = U16();
        r.wMilliseconds = U16();
        return r;
    }

private:
    std::uint64_t Unsigned(int bytes) {
        std::uint64_t v = 0;
        for (int i = 0; i < bytes; ++i) {
            v |= static_cast<std::uint64_t>(in_[pos_++]) << (8 * i);
        }
        return v;
    }
    std::span<const std::uint8_t> in_;
    std::size_t pos_ = 0;
};

}  // namespace

// 32 name bytes, three 4-byte biases and two 16-byte rules give 76 bytes, kTimeZoneRecordBytes.
void EncodeRecord(const TimeZoneRecord& zone, std::span<std::uint8_t, kTimeZoneRecordBytes> out) {
    FieldWriter w(out);
    w.Text(zone.Name);
    w.I32(zone.Bias);
    w.I32(zone.StandardBias);
    w.I32(zone.DaylightBias);
    w.Rule(zone.StandardDate);
    w.Rule(zone.DaylightDate);
}

// Two 32-byte texts, two 8-byte doubles and two 4-byte integers give 88 bytes,
// kLocationRecordBytes.
void EncodeRecord(const LocationRecord& location, std::span<std::uint8_t, kLocationRecordBytes> out) {
    FieldWriter w(out);
    w.Text(location.Country);
    w.Text(location.Name);
    w.F64(location.Latitude);
    w.F64(location.Longitude);
    w.U32(location.Flags);
    w.I32(location.TimeZoneIndex);
}

// Reads the fields in the same order that EncodeRecord writes them.
TimeZoneRecord DecodeTimeZoneRecord(std::span<const std::uint8_t, kTimeZoneRecordBytes> in) {
    FieldReader r(in);
    TimeZoneRecord zone;
    r.Text(zone.Name);
    zone.Bias = r.I32();
    zone.StandardBias = r.I32();
    zone.DaylightBias = r.I32();
    zone.StandardDate = r.Rule();
    zone.DaylightDate = r.Rule();
    return zone;
}

LocationRecord DecodeLocationRecord(std::span<const std::uint8_t, kLocationRecordBytes> in) {
    FieldReader r(in);
    LocationRecord location;
    r.Text(location.Country);
    r.Text(location.Name);
    location.Latitude = r.F64();
    location.Longitude = r.F64();
    location.Flags = r.U32();
    location.TimeZoneIndex = r.I32();
    return location;
}

}  // namespace zs
