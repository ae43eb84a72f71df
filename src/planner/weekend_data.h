// The generated table of the countries whose weekend is not Saturday and Sunday
// (generated/weekend_data.cpp, from CLDR's week data by tools/tzgen/weekend.js).
#pragma once

#include <span>
#include <string_view>

namespace zs::detail {

struct CountryWeekend {
    std::string_view code;  // ISO 3166 two letters
    std::string_view name;  // as the data files spell the country (Windows-1252)
    int first = 6;          // weekdays, 0 = Sunday; the weekend runs from first to last, across Sunday
    int last = 0;
};

std::span<const CountryWeekend> CountryWeekends();

}  // namespace zs::detail
