// Any bytes as the text typed into Add a City's finder, searched in the installed gazetteer as the
// dialog does at every keystroke, each result row made as it is shown and as a location record.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "dialogs/place_finder.h"
#include "timezones/data_files.h"

namespace {

struct Installed {
    zs::dialogs::PlaceFinder finder{std::filesystem::path(ZS_FUZZ_DATA_DIR) / "Gazetteer.dat"};
    zs::CTimeZones zones;
    Installed() { zs::LoadTimeZones(ZS_FUZZ_DATA_DIR, zones); }
};

const Installed& Data() {
    static const Installed installed;
    return installed;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view typed(reinterpret_cast<const char*>(data), std::min<std::size_t>(size, 200));
    const Installed& installed = Data();
    const auto rows = installed.finder.Rows(typed, installed.zones.Zones, 1797336000);
    for (const auto& row : rows) {
        if (row.place && *row.place < installed.finder.Places().places.size()) {
            (void)zs::dialogs::RecordOfPlace(installed.finder.Places(), installed.finder.Places().places[*row.place]);
        }
    }
    return 0;
}
