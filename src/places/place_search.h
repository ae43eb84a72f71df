// The finder's search: a typed text against every place's name and other names, with case and
// diacritics ignored. Best first: a whole name equal to the text, then a name that begins with it,
// then a word inside a name that begins with it ("york" finds New York); within each, the more
// populous place first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "places/gazetteer.h"

namespace zs {

enum class MatchKind : std::uint8_t { Exact, Prefix, WordPrefix };

struct PlaceMatch {
    std::size_t place = 0;  // index into Gazetteer::places
    MatchKind kind = MatchKind::Exact;
    // The other name that matched (empty when the place's own name did), so a list can say
    // "Mumbai (Bombay)".
    std::string_view otherName;
};

// Windows-1252 text folded for comparison: lower case, letters without their diacritics
// ('Ü' -> "u", 'ß' -> "ss", 'Æ' -> "ae"), hyphens and curly apostrophes as a space and a plain
// apostrophe, runs of spaces as one and none at either end.
std::string FoldForSearch(std::string_view windows1252);

// The folded names of a gazetteer, made once when it is loaded.
class PlaceIndex {
public:
    explicit PlaceIndex(const Gazetteer& gazetteer);

    // At most limit matches, best first; none for a text that folds to nothing.
    std::vector<PlaceMatch> Search(std::string_view windows1252Text, std::size_t limit) const;

private:
    struct Key {
        std::string folded;
        std::uint32_t place;
        std::int32_t otherName;  // -1: the place's own name
    };
    const Gazetteer& gazetteer_;
    std::vector<Key> keys_;
};

}  // namespace zs
