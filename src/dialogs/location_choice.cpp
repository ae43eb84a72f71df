/*
 * Builds the two lists of the Select Location dialog from a location list: the country filter's
 * entries, and the items under one chosen filter, each carrying the position of its record in the
 * list.
 */
#include "dialogs/location_choice.h"

#include <algorithm>
#include <unordered_set>

namespace zs::dialogs {

std::vector<std::string> CountryChoices(const std::vector<LocationRecord>& locations) {
    std::vector<std::string> countries{kAllCountries};
    // Each country once, looked up by its folded name: a list of 100,000 is one pass.
    std::unordered_set<std::string> folded{FoldedCase(kAllCountries)};
    for (const LocationRecord& location : locations) {
        const std::string_view country = TextOf(location.Country);
        // insert reports true only for a folded name not yet seen, so the first spelling met in
        // record order is the one kept.
        if (folded.insert(FoldedCase(country)).second) {
            countries.emplace_back(country);
        }
    }
    return countries;
}

std::vector<LocationChoice> LocationChoices(const std::vector<LocationRecord>& locations, std::string_view filter) {
    std::vector<LocationChoice> choices;
    if (filter.empty()) {
        return choices;
    }
    const bool all = filter == kAllCountries;
    for (std::size_t i = 0; i < locations.size(); ++i) {
        const LocationRecord& location = locations[i];
        const int index = static_cast<int>(i);
        if (all) {
            // Under "<All>" the country is appended so that cities with the same name in different
            // countries stay apart.
            choices.push_back({std::string(TextOf(location.Name)) + ", " + std::string(TextOf(location.Country)), index});
        } else if (TextOf(location.Country) == filter) {
            choices.push_back({std::string(TextOf(location.Name)), index});
        }
    }
    return choices;
}

}  // namespace zs::dialogs
