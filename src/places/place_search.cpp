/*
 * Matches typed text against a gazetteer's names after folding both to a common form. The
 * PlaceIndex constructor folds every name and other name once into keys grouped by place. Search
 * folds the typed text and keeps each place's best match. It then ranks the matches by kind,
 * population and index and keeps the first few. The index holds a reference to the gazetteer and
 * returns views into its names, so the gazetteer must outlive both the index and its results.
 */
#include "places/place_search.h"

#include <algorithm>
#include <array>
#include <optional>

namespace zs {
namespace {

// What each byte of Windows-1252 folds to; bytes not listed stay as they are, ASCII letters in
// lower case.
constexpr std::string_view FoldedHighByte(unsigned char byte) {
    constexpr std::array<std::string_view, 64> kLatin1Letters = {
        "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",   // C0
        "d", "n", "o", "o", "o", "o", "o", "x", "o", "u", "u", "u", "u", "y", "th", "ss",  // D0
        "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",   // E0
        "d", "n", "o", "o", "o", "o", "o", "/", "o", "u", "u", "u", "u", "y", "th", "y",   // F0
    };
    // Bytes from 0xC0 up index the 64-entry table directly. Lower bytes go through the switch, and
    // any byte it does not list gives an empty view.
    if (byte >= 0xC0) {
        return kLatin1Letters[byte - 0xC0U];
    }
    switch (byte) {
        case 0x8A: case 0x9A: return "s";   // S, s with caron
        case 0x8C: case 0x9C: return "oe";
        case 0x8E: case 0x9E: return "z";   // Z, z with caron
        case 0x9F: return "y";
        case 0x91: case 0x92: case 0xB4: return "'";
        case 0x96: case 0x97: return " ";   // dashes
        case 0xA0: return " ";
        // An empty view tells AppendFolded to apply its own rules instead.
        default: return {};
    }
}

void AppendFolded(std::string& out, unsigned char byte) {
    const std::string_view high = FoldedHighByte(byte);
    if (!high.empty()) {
        out += high;
    } else if (byte >= 'A' && byte <= 'Z') {
        out.push_back(static_cast<char>(byte - 'A' + 'a'));
    } else if (byte == '-' || byte == '\t') {
        out.push_back(' ');
    } else {
        out.push_back(static_cast<char>(byte));
    }
}

std::optional<MatchKind> MatchOf(std::string_view key, std::string_view text) {
    // A key shorter than the text can contain it neither as its own prefix nor as a prefix of one
    // of its words.
    if (key.size() < text.size()) {
        return std::nullopt;
    }
    if (key.starts_with(text)) {
        return key.size() == text.size() ? MatchKind::Exact : MatchKind::Prefix;
    }
    // Tries the part after each space: key "new york" with text "york" fails the whole-key test
    // but matches after the space at position 3, giving WordPrefix.
    for (std::size_t space = key.find(' '); space != std::string_view::npos; space = key.find(' ', space + 1)) {
        if (key.substr(space + 1).starts_with(text)) {
            return MatchKind::WordPrefix;
        }
    }
    return std::nullopt;
}

}  // namespace

std::string FoldForSearch(std::string_view windows1252) {
    std::string folded;
    folded.reserve(windows1252.size());
    for (const char c : windows1252) {
        AppendFolded(folded, static_cast<unsigned char>(c));
    }
    // A second pass squeezes spaces. "  New-York " folds to "  new york " in the first pass and to
    // "new york" here, with leading, doubled and trailing spaces dropped.
    std::string out;
    out.reserve(folded.size());
    for (const char c : folded) {
        if (c == ' ' && (out.empty() || out.back() == ' ')) {
            continue;
        }
        out.push_back(c);
    }
    if (!out.empty() && out.back() == ' ') {
        out.pop_back();
    }
    return out;
}

PlaceIndex::PlaceIndex(const Gazetteer& gazetteer) : gazetteer_(gazetteer) {
    for (std::size_t i = 0; i < gazetteer.places.size(); ++i) {
        const Place& place = gazetteer.places[i];
        keys_.push_back({FoldForSearch(place.name), static_cast<std::uint32_t>(i), -1});
        for (std::size_t j = 0; j < place.otherNames.size(); ++j) {
            keys_.push_back({FoldForSearch(place.otherNames[j]), static_cast<std::uint32_t>(i),
                             static_cast<std::int32_t>(j)});
        }
    }
}

std::vector<PlaceMatch> PlaceIndex::Search(std::string_view windows1252Text, std::size_t limit) const {
    const std::string text = FoldForSearch(windows1252Text);
    std::vector<PlaceMatch> matches;
    if (text.empty() || limit == 0) {
        return matches;
    }
    // A place's best key decides its rank; its keys are adjacent, own name first.
    for (std::size_t k = 0; k < keys_.size();) {
        const std::uint32_t place = keys_[k].place;
        std::optional<PlaceMatch> best;
        for (; k < keys_.size() && keys_[k].place == place; ++k) {
            const auto kind = MatchOf(keys_[k].folded, text);
            // MatchKind is ordered best first. The strict less-than keeps the earlier key on a
            // tie, so the place's own name wins over an other name of the same kind.
            if (kind && (!best || *kind < best->kind)) {
                const std::int32_t other = keys_[k].otherName;
                best = PlaceMatch{place, *kind,
                                  other < 0 ? std::string_view{} : std::string_view{gazetteer_.places[place].otherNames[static_cast<std::size_t>(other)]}};
            }
        }
        if (best) {
            matches.push_back(*best);
        }
    }
    const auto better = [this](const PlaceMatch& a, const PlaceMatch& b) {
        if (a.kind != b.kind) {
            return a.kind < b.kind;
        }
        const std::uint32_t pa = gazetteer_.places[a.place].population;
        const std::uint32_t pb = gazetteer_.places[b.place].population;
        // Within a kind, the more populous place comes first. Equal populations fall back to
        // gazetteer order, so the ranking is deterministic.
        return pa != pb ? pa > pb : a.place < b.place;
    };
    const std::size_t kept = std::min(limit, matches.size());
    // Only the first kept positions are sorted. Matches past them stay unsorted and are then cut
    // off.
    std::partial_sort(matches.begin(), matches.begin() + static_cast<std::ptrdiff_t>(kept), matches.end(), better);
    matches.resize(kept);
    return matches;
}

}  // namespace zs
