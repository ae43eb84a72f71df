// Gazetteer.dat reader on arbitrary bytes; a file read whole is searched, which must only give
// places that exist.
#include <cstddef>
#include <cstdint>
#include <span>

#include "places/gazetteer.h"
#include "places/place_search.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto load = zs::ReadGazetteer(std::span<const std::uint8_t>(data, size));
    if (load.status != zs::GazetteerStatus::Ok) {
        // A read that fails must leave no places behind; the check traps if any were kept.
        if (!load.gazetteer.places.empty()) {
            __builtin_trap();
        }
        return 0;
    }
    const zs::PlaceIndex index(load.gazetteer);
    // Queries of one, two and five characters, the last with a space, each capped at 20 matches,
    // run against whatever names the input bytes produced.
    for (const char* text : {"a", "sa", "new y"}) {
        for (const zs::PlaceMatch& match : index.Search(text, 20)) {
            // match.place indexes places, so any value at or past the list's size would make the
            // lookups below read out of bounds.
            if (match.place >= load.gazetteer.places.size()) {
                __builtin_trap();
            }
            (void)load.gazetteer.CountryOf(load.gazetteer.places[match.place]);
            (void)load.gazetteer.RegionOf(load.gazetteer.places[match.place]);
        }
    }
    return 0;
}
