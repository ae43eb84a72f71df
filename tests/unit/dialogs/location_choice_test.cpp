/*
 * Checks the two lists the location chooser builds from records. CountryChoices gives "<All>" then
 * each country once, compared without regard to case and spelled as first met. LocationChoices
 * gives, for a filter, each matching record's text together with its index.
 */
#include "dialogs/location_choice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zs::dialogs {
namespace {

// Only name and country are set; every other field keeps its default.
LocationRecord Place(const char* name, const char* country) {
    LocationRecord location;
    SetText(location.Name, name);
    SetText(location.Country, country);
    return location;
}

const std::vector<LocationRecord> kPlaces{
    Place("Niamey", "Niger"),     Place("Lagos", "Nigeria"), Place("Zinder", "Niger"),
    Place("Abuja", "NIGERIA"),    Place("Adelaide", "Australia"),
    Place("Llanfairpwllgwyngyllgogerychwy", "United Kingdom of Great Brita"),
};

TEST(LocationChoice, EachCountryIsOfferedOnceWhateverItsCase) {
    const std::vector<std::string> expected{"<All>", "Niger", "Nigeria", "Australia", "United Kingdom of Great Brita"};
    EXPECT_EQ(CountryChoices(kPlaces), expected);
    EXPECT_EQ(CountryChoices({}), std::vector<std::string>{"<All>"});
}

TEST(LocationChoice, ItemsReadCityAndCountryUnderAllAndTheCityUnderOneCountry) {
    struct Case {
        const char* filter;
        std::vector<LocationChoice> items;
    };
    // "<All>" matches only in that exact spelling. Under it each item reads city then country;
    // under a single country it reads only the city, and the country must match the filter
    // exactly.
    const Case cases[] = {
        {"<All>",
         {{"Niamey, Niger", 0},
          {"Lagos, Nigeria", 1},
          {"Zinder, Niger", 2},
          {"Abuja, NIGERIA", 3},
          {"Adelaide, Australia", 4},
          {"Llanfairpwllgwyngyllgogerychwy, United Kingdom of Great Brita", 5}}},
        {"Niger", {{"Niamey", 0}, {"Zinder", 2}}},  // not Nigeria
        {"Nigeria", {{"Lagos", 1}}},                // the filter compares exactly
        {"NIGERIA", {{"Abuja", 3}}},
        {"<all>", {}},
        {"", {}},
        {"Atlantis", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LocationChoices(kPlaces, c.filter), c.items) << c.filter;
    }
}

}  // namespace
}  // namespace zs::dialogs
