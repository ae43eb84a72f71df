// PlaceZones.dat: the IANA zone of every installed location and gazetteer place, beside the
// files whose record layouts stay as they are. Layout, little-endian: a counted identification
// text; a record count of names, each a counted text; a record count and one 16-bit name index
// per Location.dat record, in its order; the same for Gazetteer.dat's places.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zs {

inline constexpr std::string_view kPlaceZonesFileName = "PlaceZones.dat";
inline constexpr std::uintmax_t kMaxPlaceZonesFileBytes = 4 * 1024 * 1024;

class PlaceZones {
public:
    // Empty unless the bytes are one whole file of this layout with every index naming a name.
    static std::optional<PlaceZones> Parse(std::span<const std::uint8_t> bytes);

    // Empty when the index is beyond the list.
    std::string_view OfLocation(std::size_t locationIndex) const { return Of(locations_, locationIndex); }
    std::string_view OfPlace(std::size_t placeIndex) const { return Of(places_, placeIndex); }
    std::size_t LocationCount() const { return locations_.size(); }
    std::size_t PlaceCount() const { return places_.size(); }

private:
    std::string_view Of(const std::vector<std::uint16_t>& list, std::size_t i) const {
        return i < list.size() ? std::string_view{names_[list[i]]} : std::string_view{};
    }

    std::string identification_;
    std::vector<std::string> names_;
    std::vector<std::uint16_t> locations_;
    std::vector<std::uint16_t> places_;
};

// Reads dataDir/PlaceZones.dat; empty when it is missing, unreadable or damaged (the places then
// keep the zone records of TimeZone.dat).
std::optional<PlaceZones> LoadPlaceZones(const std::filesystem::path& dataDir);

// The whole of a data file of at most maxBytes; empty when missing, larger or unreadable.
std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& path, std::uintmax_t maxBytes);

}  // namespace zs
