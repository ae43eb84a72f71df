#include "dialogs/location_choice.h"

#include <algorithm>

namespace zs::dialogs {

std::vector<std::string> CountryChoices(const std::vector<LocationRecord>& locations) {
    std::vector<std::string> countries{kAllCountries};
    for (const LocationRecord& location : locations) {
        const std::string_view country = TextOf(location.Country);
        const bool listed = std::ranges::any_of(
            countries, [country](const std::string& known) { return EqualIgnoringCase(known, country); });
        if (!listed) {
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
            choices.push_back({std::string(TextOf(location.Name)) + ", " + std::string(TextOf(location.Country)), index});
        } else if (TextOf(location.Country) == filter) {
            choices.push_back({std::string(TextOf(location.Name)), index});
        }
    }
    return choices;
}

}  // namespace zs::dialogs
