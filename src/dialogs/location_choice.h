// What the Select Location dialog lists: the countries of a location list for its filter, and the
// items under one filter, each with the index of its record. The controls sort what they get.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "timezones/records.h"

namespace zs::dialogs {

inline constexpr char kAllCountries[] = "<All>";

// "<All>" first, then each record's country in record order, leaving out a country already listed
// under any case.
std::vector<std::string> CountryChoices(const std::vector<LocationRecord>& locations);

struct LocationChoice {
    std::string text;  // Windows-1252
    int index = 0;     // of the record in the list
    friend bool operator==(const LocationChoice&, const LocationChoice&) = default;
};

// Under "<All>" every record as "City, Country"; under a country (compared exactly) the city of
// each record of that country; nothing for an empty filter.
std::vector<LocationChoice> LocationChoices(const std::vector<LocationRecord>& locations, std::string_view filter);

}  // namespace zs::dialogs
