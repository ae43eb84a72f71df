// The gazetteer (Gazetteer.dat): the places the finder searches by name, with country, region,
// coordinates, population, TimeZone.dat zone and the other names people type for them.
// Layout, all little-endian: "ZSGZ", u16 version 1, a counted identification text (as in the
// other data files), the country and region tables (u16 count, then each text as u8 length and
// bytes), u32 place count, then each place: its name (u8 length and bytes), u16 country, u16
// region (FFFF none), i32 latitude and longitude in 1e-5 degrees, u32 population, u16 zone index,
// u8 count of other names, each as u8 length and bytes. Texts are Windows-1252, 1 to 31 bytes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zs {

inline constexpr std::uint16_t kNoRegion = 0xFFFF;
// Far above the real file (under 1 MB, 25,000 places); anything larger is not ours.
inline constexpr std::uintmax_t kMaxGazetteerBytes = 16U * 1024U * 1024U;

struct Place {
    std::string name;
    std::vector<std::string> otherNames;
    double latitude = 0.0;
    double longitude = 0.0;
    std::uint32_t population = 0;
    std::uint16_t country = 0;
    std::uint16_t region = kNoRegion;
    std::uint16_t zoneIndex = 0;
};

struct Gazetteer {
    std::string dataFileId;
    std::vector<std::string> countries;
    std::vector<std::string> regions;
    std::vector<Place> places;

    std::string_view CountryOf(const Place& place) const { return countries[place.country]; }
    std::string_view RegionOf(const Place& place) const {
        return place.region == kNoRegion ? std::string_view{} : std::string_view{regions[place.region]};
    }
};

// What is wrong with a file, for the finder to say in place of its results.
enum class GazetteerStatus {
    Ok,
    Missing,    // no file, or it could not be read
    Damaged,    // not our layout, cut short, an index or a coordinate out of range, bytes left over
};

struct GazetteerLoad {
    GazetteerStatus status = GazetteerStatus::Missing;
    Gazetteer gazetteer;  // empty unless Ok
};

// Parses the whole of bytes; any fault gives Damaged and an empty gazetteer.
GazetteerLoad ReadGazetteer(std::span<const std::uint8_t> bytes);
// Reads at most kMaxGazetteerBytes; a larger file is Damaged.
GazetteerLoad LoadGazetteerFile(const std::filesystem::path& path);

// The message the finder shows for a status other than Ok.
std::string_view GazetteerStatusText(GazetteerStatus status);

}  // namespace zs
