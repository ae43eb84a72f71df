// The meeting planner's day: for each city and each step of a day in a chosen zone, whether the
// city is at work, outside its hours (its evening, or a day off) or at night, and the meeting
// slots ranked: the ones when every city is at work, or, when there are none, the least bad
// (fewest cities outside their hours, then earliest). Every local time comes from the city's
// place clock, so daylight saving and the zone's history are those of the rest of the program.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "clock/civil_time.h"
#include "planner/working_hours.h"
#include "timezones/zone_clock.h"

namespace zs {

// Local hours counted as night, when a call is worse than in the evening.
inline constexpr int kNightStartsMinute = 22 * 60;
inline constexpr int kNightEndsMinute = 7 * 60;

struct PlanCity {
    std::string name;
    ZoneClock clock;
    WorkingHours hours;
};

struct CivilDate {
    int year = 1970;
    int month = 1;
    int day = 1;
    friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

struct PlanRequest {
    std::vector<PlanCity> cities;
    CivilDate date;      // the day planned, on dayClock
    ZoneClock dayClock;  // the user's own zone (UTC on the command line unless told)
    int stepMinutes = 30;
    int lengthMinutes = 60;
};

enum class CellKind { Work, Outside, Night };

struct PlanCell {
    CellKind kind = CellKind::Outside;  // Work only when at work for the whole step
    LocalSeconds local = 0;             // the city's clock at the step's start
    int dayDifference = 0;              // the city's date minus the planned date: -1, 0, +1
    bool dateChanged = false;           // the city's date differs from the previous step's
    bool offsetChanged = false;         // the city's offset differs from the previous step's
};

struct PlanSlot {
    UtcSeconds start = 0;
    UtcSeconds end = 0;
    int citiesAtWork = 0;  // at work for the whole slot
};

struct PlanDay {
    UtcSeconds start = 0;  // the planned day's midnight on dayClock
    UtcSeconds end = 0;    // the next midnight there: 23 or 25 hours later on a change of clocks
    std::vector<UtcSeconds> steps;       // each step's start
    std::vector<std::vector<PlanCell>> cells;  // [city][step]
    bool everyoneAtWork = false;  // the slots below are those when every city is at work
    // Every slot that fits in the day, starting on a step: when everyoneAtWork, those when all are
    // at work, earliest first; otherwise all of them, least bad first.
    std::vector<PlanSlot> slots;
};

// The UTC moment of a wall-clock reading on clock. In a gap (clocks put forward) the moment the
// reading would have had on the offset before the change; in a repeat, the first occurrence.
UtcSeconds MomentOfLocal(const ZoneClock& clock, LocalSeconds local);

// Whether a city works throughout [start, end): every minute of it within its hours on a working
// day of its own calendar, as its clock reads it.
bool AtWorkThroughout(const PlanCity& city, UtcSeconds start, UtcSeconds end);

// Nothing when the step or length is not a positive number of minutes, or the length is longer
// than a day.
std::optional<PlanDay> PlanTheDay(const PlanRequest& request);

}  // namespace zs
