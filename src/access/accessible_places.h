// The globe as a screen reader reads it: one named list whose items are the shown places, each
// named with its label and its information text and located at its marker, in reading order.
// Portable, so the names, the order and what changed from one list to the next are tested
// natively; the Windows object (globe_accessible_win.h) only answers from such a list.
// Texts are Windows-1252 bytes, like every text of the records.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "clock/civil_time.h"
#include "geo/pixel_rect.h"

namespace zs {

// A place as the frame shows it: which location it is, its label's text (may be empty when labels
// are off), the information window's lines for it and its marker.
struct ReadablePlace {
    int locationIndex = 0;
    std::string label;
    std::vector<std::string> informationLines;
    PixelRect marker;  // in the window's client coordinates
};

// An item of the accessible list. locationIndex tells the same place apart from one list to the
// next.
struct AccessiblePlace {
    int locationIndex = 0;
    std::string name;
    PixelRect marker;  // in the window's client coordinates
    friend bool operator==(const AccessiblePlace&, const AccessiblePlace&) = default;
};

struct AccessibleList {
    std::string name;
    std::vector<AccessiblePlace> places;
    friend bool operator==(const AccessibleList&, const AccessibleList&) = default;
};

// A place's name: its label, then each information line, joined by ", " (line breaks inside a
// line become spaces, so a reader reads one sentence). Empty and repeated lines are left out, and
// so is the label when the first information line holds each of its words (the label is the
// name and the time, which the information text usually says too).
std::string AccessiblePlaceName(std::string_view label, std::span<const std::string> informationLines);

// The window's name: "Zonescape: 25 cities, Wednesday 16 December 2026, 21:08 UTC" ("1 city",
// "no cities"), the moment shown in UTC.
std::string AccessibleWindowName(std::size_t placeCount, UtcSeconds shownMoment);

// The reading order of markers: west to east along a row, rows north to south. Markers are taken
// by their centres from the top down; a marker whose centre lies less than rowHeight below the
// centre of its row's first (topmost) marker belongs to that row. Within a row the centres run
// left to right (then top to bottom, then by location index, so equal markers keep one order).
// rowHeight 0 or less means the tallest marker's height. Answers the indices into places.
std::vector<std::size_t> ReadingOrder(std::span<const ReadablePlace> places, int rowHeight = 0);

// The whole list: the window's name and the places in reading order.
AccessibleList BuildAccessibleList(std::span<const ReadablePlace> places, UtcSeconds shownMoment, int rowHeight = 0);

// What a listener must be told between two lists.
struct AccessibleChanges {
    bool windowNameChanged = false;
    // Places came, went or changed their order: the children must be read again.
    bool reordered = false;
    // Places kept in the same position whose name changed: the positions (0-based) in the new
    // list. Empty when reordered (the whole list is read again anyway).
    std::vector<std::size_t> namesChanged;
    // Places kept in the same position whose marker moved.
    std::vector<std::size_t> locationsChanged;
    bool Any() const { return windowNameChanged || reordered || !namesChanged.empty() || !locationsChanged.empty(); }
};

AccessibleChanges CompareAccessibleLists(const AccessibleList& before, const AccessibleList& after);

}  // namespace zs
