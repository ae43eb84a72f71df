/*
 * Turns the places a frame shows into the list a screen reader reads. Each place gets a spoken
 * name from its label and information lines, and the window gets a name from the place count and
 * the shown moment in UTC. The places are sorted into rows from the top down, each row left to
 * right. BuildAccessibleList ties these together, and CompareAccessibleLists compares two built
 * lists position by position so the caller knows which events to raise.
 */
#include "access/accessible_places.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace zs {
namespace {

// Line breaks (the "\r\n" of a window's text) read as spaces.
std::string OneLine(std::string_view text) {
    // A run of breaks such as "\r\n" collapses to one space, and a break at the start adds
    // nothing. Trailing spaces are removed, even ones the text had, while leading spaces stay.
    // Example: "Paris\r\n10:00 " gives "Paris 10:00".
    std::string line;
    line.reserve(text.size());
    for (const char c : text) {
        if (c == '\r' || c == '\n') {
            if (!line.empty() && line.back() != ' ') {
                line.push_back(' ');
            }
        } else {
            line.push_back(c);
        }
    }
    while (!line.empty() && line.back() == ' ') {
        line.pop_back();
    }
    return line;
}

// Whether every space-separated word of words occurs in text: then the label says nothing the
// information does not, and a reader hears it once.
bool SaysEveryWordOf(std::string_view text, std::string_view words) {
    std::size_t start = 0;
    while (start < words.size()) {
        std::size_t end = words.find(' ', start);
        if (end == std::string_view::npos) {
            end = words.size();
        }
        // A word counts as said when it occurs anywhere in text, even inside a longer word; the
        // end > start test skips the empty words that doubled spaces make.
        if (end > start && text.find(words.substr(start, end - start)) == std::string_view::npos) {
            return false;
        }
        start = end + 1;
    }
    return true;
}

// Twice the centre, so that odd sizes compare exactly.
int CentreX2(const PixelRect& r) { return r.left + r.right; }
int CentreY2(const PixelRect& r) { return r.top + r.bottom; }

}  // namespace

std::string AccessiblePlaceName(std::string_view label, std::span<const std::string> informationLines) {
    std::vector<std::string> lines;
    for (const std::string& raw : informationLines) {
        std::string line = OneLine(raw);
        // Lines are compared after flattening, so two lines that differ only in their breaks count
        // as repeated, and the first keeps its place.
        if (!line.empty() && std::find(lines.begin(), lines.end(), line) == lines.end()) {
            lines.push_back(std::move(line));
        }
    }
    std::string name;
    const std::string labelLine = OneLine(label);
    // Only the first kept line is checked. Example: label "Paris 10:00" with lines "Paris 10:00
    // CET" and "Sunny" gives "Paris 10:00 CET, Sunny", while label "Lyon" gives "Lyon, Paris 10:00
    // CET, Sunny".
    if (!labelLine.empty() && !(lines.empty() ? false : SaysEveryWordOf(lines.front(), labelLine))) {
        name = labelLine;
    }
    for (const std::string& line : lines) {
        if (!name.empty()) {
            name += ", ";
        }
        name += line;
    }
    return name;
}

std::string AccessibleWindowName(std::size_t placeCount, UtcSeconds shownMoment) {
    static constexpr std::array<const char*, 7> kWeekdays{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                          "Thursday", "Friday", "Saturday"};
    static constexpr std::array<const char*, 12> kMonths{"January", "February", "March",     "April",
                                                         "May",     "June",     "July",      "August",
                                                         "September", "October", "November", "December"};
    std::string name = "Zonescape: ";
    if (placeCount == 0) {
        name += "no cities";
    } else if (placeCount == 1) {
        name += "1 city";
    } else {
        name += std::to_string(placeCount) + " cities";
    }
    const CivilTime civil = CivilFromSeconds(shownMoment);
    // The weekday indexes a table that starts at Sunday and the month one that starts at January
    // (month 1 is index 0); at throws on an index outside either table.
    const int weekday = WeekdayFromDays(DaysFromCivil(civil.year, civil.month, civil.day));
    std::array<char, 64> moment{};
    std::snprintf(moment.data(), moment.size(), ", %s %d %s %d, %02d:%02d UTC",
                  kWeekdays.at(static_cast<std::size_t>(weekday)), civil.day,
                  kMonths.at(static_cast<std::size_t>(civil.month - 1)), civil.year, civil.hour, civil.minute);
    name.append(moment.data());
    return name;
}

std::vector<std::size_t> ReadingOrder(std::span<const ReadablePlace> places, int rowHeight) {
    // Example: markers 12 and 18 pixels tall give rowHeight 18; with no places, or only markers of
    // zero or negative height, it becomes 1.
    if (rowHeight <= 0) {
        rowHeight = 0;
        for (const ReadablePlace& place : places) {
            rowHeight = std::max(rowHeight, place.marker.bottom - place.marker.top);
        }
        rowHeight = std::max(rowHeight, 1);
    }
    std::vector<std::size_t> order(places.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    const auto byCentre = [&](std::size_t a, std::size_t b, auto first, auto second) {
        const PixelRect& ra = places[a].marker;
        const PixelRect& rb = places[b].marker;
        if (first(ra) != first(rb)) {
            return first(ra) < first(rb);
        }
        if (second(ra) != second(rb)) {
            return second(ra) < second(rb);
        }
        // The location index breaks ties, so equal markers sort the same way every time.
        return places[a].locationIndex < places[b].locationIndex;
    };
    // Top down first, then each row left to right.
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return byCentre(a, b, CentreY2, CentreX2); });
    auto rowStart = order.begin();
    while (rowStart != order.end()) {
        const int firstCentre = CentreY2(places[*rowStart].marker);
        // Centres are doubled, so the limit is too. Example: rowHeight 10 with the first centre at
        // y 20 (40): a centre at y 29 (58, gap 18) joins the row, one at y 30 (60, gap 20) starts
        // the next. Each row is measured from its own first marker.
        auto rowEnd = std::find_if(rowStart, order.end(), [&](std::size_t i) {
            return CentreY2(places[i].marker) - firstCentre >= 2 * rowHeight;
        });
        // Re-sorting a row by x only reorders inside that slice, so rows keep their top-down
        // order.
        std::sort(rowStart, rowEnd, [&](std::size_t a, std::size_t b) { return byCentre(a, b, CentreX2, CentreY2); });
        rowStart = rowEnd;
    }
    return order;
}

AccessibleList BuildAccessibleList(std::span<const ReadablePlace> places, UtcSeconds shownMoment, int rowHeight) {
    AccessibleList list;
    list.name = AccessibleWindowName(places.size(), shownMoment);
    list.places.reserve(places.size());
    // Positions in list.places follow reading order, not the order of places.
    for (const std::size_t i : ReadingOrder(places, rowHeight)) {
        const ReadablePlace& place = places[i];
        list.places.push_back({place.locationIndex, AccessiblePlaceName(place.label, place.informationLines),
                               place.marker});
    }
    return list;
}

AccessibleChanges CompareAccessibleLists(const AccessibleList& before, const AccessibleList& after) {
    AccessibleChanges changes;
    changes.windowNameChanged = before.name != after.name;
    // Sizes are compared first, so std::equal never reads past the end of after. A place added,
    // removed or moved to another position counts as reordered.
    changes.reordered = before.places.size() != after.places.size() ||
                        !std::equal(before.places.begin(), before.places.end(), after.places.begin(),
                                    [](const AccessiblePlace& a, const AccessiblePlace& b) {
                                        return a.locationIndex == b.locationIndex;
                                    });
    if (changes.reordered) {
        return changes;
    }
    // Each position is checked for a new name and for a moved marker separately, so one place may
    // appear in both vectors.
    for (std::size_t i = 0; i < after.places.size(); ++i) {
        if (before.places[i].name != after.places[i].name) {
            changes.namesChanged.push_back(i);
        }
        if (before.places[i].marker != after.places[i].marker) {
            changes.locationsChanged.push_back(i);
        }
    }
    return changes;
}

}  // namespace zs
