/*
 * Plans one day on the user's clock. MomentOfLocal turns the day's two local midnights into UTC,
 * and PlanTheDay cuts that span into steps, builds each city's row of cells, and counts for every
 * slot of the asked length the cities at work throughout it. AtWorkThroughout splits an interval
 * wherever the city's offset changes, using FirstChange's bisection to find the change. It then
 * checks each piece with AtWorkOnOneOffset against the city's hours and weekdays on that piece's
 * offset.
 */
#include "planner/slot_finder.h"

#include <algorithm>

namespace zs {

namespace {

constexpr std::int64_t kSecondsPerMinute = 60;

std::int64_t OffsetAt(const ZoneClock& clock, UtcSeconds t) { return clock.At(t).minutes; }

// The first moment in (from, to] whose offset differs from from's; the offsets differ at the ends.
UtcSeconds FirstChange(const ZoneClock& clock, UtcSeconds from, UtcSeconds to) {
    // Bisection keeps the offset at from equal to before and the offset at to different, halving
    // the gap until to is one second past from. A day-long span takes about 17 probes.
    const std::int64_t before = OffsetAt(clock, from);
    while (to - from > 1) {
        const UtcSeconds middle = from + (to - from) / 2;
        if (OffsetAt(clock, middle) == before) {
            from = middle;
        } else {
            to = middle;
        }
    }
    return to;
}

// [start, end) on one offset: its local readings lie in one working span of one working day.
bool AtWorkOnOneOffset(const PlanCity& city, UtcSeconds start, UtcSeconds end) {
    const std::int64_t offset = OffsetAt(city.clock, start);
    const LocalSeconds first = LocalTimeAt(start, offset);
    const LocalSeconds last = LocalTimeAt(end, offset);  // excluded
    // The working day is the first reading's day, so a piece that runs past that day's endMinute
    // fails, such as one crossing midnight when the hours end before 24:00. With 09:00-17:00, a
    // piece from 16:00 to 17:00 passes because its end is excluded.
    const std::int64_t day = FloorDiv(first, kSecondsPerDay);
    const LocalSeconds midnight = day * kSecondsPerDay;
    return city.hours.WorksOn(WeekdayFromDays(day)) &&
           first >= midnight + city.hours.startMinute * kSecondsPerMinute &&
           last <= midnight + city.hours.endMinute * kSecondsPerMinute;
}

bool AtNight(LocalSeconds local) {
    // FloorMod keeps the minute of the day in 0 to 1439 for readings before 1970.
    const std::int64_t minute = FloorMod(local, kSecondsPerDay) / kSecondsPerMinute;
    return minute >= kNightStartsMinute || minute < kNightEndsMinute;
}

std::int64_t DayOf(LocalSeconds local) { return FloorDiv(local, kSecondsPerDay); }

std::vector<PlanCell> RowOf(const PlanCity& city, const PlanDay& day, std::int64_t plannedDay,
                            std::int64_t stepSeconds) {
    std::vector<PlanCell> row;
    row.reserve(day.steps.size());
    for (std::size_t i = 0; i < day.steps.size(); ++i) {
        const UtcSeconds t = day.steps[i];
        const ZoneTime time = city.clock.LocalAt(t);
        PlanCell cell;
        cell.local = time.local;
        cell.dayDifference = static_cast<int>(DayOf(time.local) - plannedDay);
        // The last step can be cut short by the day's end.
        if (AtWorkThroughout(city, t, std::min(t + stepSeconds, day.end))) {
            cell.kind = CellKind::Work;
        } else {
            cell.kind = AtNight(time.local) ? CellKind::Night : CellKind::Outside;
        }
        if (i > 0) {
            const UtcSeconds previous = day.steps[i - 1];
            cell.dateChanged = DayOf(city.clock.LocalAt(previous).local) != DayOf(time.local);
            cell.offsetChanged = OffsetAt(city.clock, previous) != time.offset.minutes;
        }
        row.push_back(cell);
    }
    return row;
}

}  // namespace

UtcSeconds MomentOfLocal(const ZoneClock& clock, LocalSeconds local) {
    // UTC = local + offset; the offset is the one in force at the answer, found by trying the
    // offsets in force a day either side (no zone changes twice within two days).
    const std::int64_t earlier = OffsetAt(clock, local - kSecondsPerDay);
    // On the day clocks go forward, a reading inside the gap fits neither offset and falls through
    // to the earlier one. In a repeated hour both offsets fit, and the earlier one is tried first.
    const std::int64_t later = OffsetAt(clock, local + kSecondsPerDay);
    for (const std::int64_t offset : {earlier, later}) {
        const UtcSeconds t = local + offset * kSecondsPerMinute;
        if (OffsetAt(clock, t) == offset) {
            return t;
        }
    }
    return local + earlier * kSecondsPerMinute;  // a gap
}

bool AtWorkThroughout(const PlanCity& city, UtcSeconds start, UtcSeconds end) {
    while (start < end) {
        UtcSeconds pieceEnd = end;
        // The end is excluded, so the interval's last second decides whether a change falls inside
        // it. An empty interval counts as at work.
        if (OffsetAt(city.clock, end - 1) != OffsetAt(city.clock, start)) {
            pieceEnd = FirstChange(city.clock, start, end - 1);
        }
        if (!AtWorkOnOneOffset(city, start, pieceEnd)) {
            return false;
        }
        start = pieceEnd;
    }
    return true;
}

std::optional<PlanDay> PlanTheDay(const PlanRequest& request) {
    if (request.stepMinutes <= 0 || request.lengthMinutes <= 0 || request.lengthMinutes > kMinutesPerDay) {
        return std::nullopt;
    }
    const std::int64_t stepSeconds = request.stepMinutes * kSecondsPerMinute;
    const std::int64_t lengthSeconds = request.lengthMinutes * kSecondsPerMinute;
    const std::int64_t plannedDay = DaysFromCivil(request.date.year, request.date.month, request.date.day);

    PlanDay day;
    // Both midnights go through the clock, so the day of a change of clocks has 23 or 25 hours of
    // steps. The last step may be shorter than stepMinutes.
    day.start = MomentOfLocal(request.dayClock, plannedDay * kSecondsPerDay);
    day.end = MomentOfLocal(request.dayClock, (plannedDay + 1) * kSecondsPerDay);
    for (UtcSeconds t = day.start; t < day.end; t += stepSeconds) {
        day.steps.push_back(t);
    }
    for (const PlanCity& city : request.cities) {
        day.cells.push_back(RowOf(city, day, plannedDay, stepSeconds));
    }

    for (const UtcSeconds start : day.steps) {
        const UtcSeconds end = start + lengthSeconds;
        // Steps ascend, so once one slot overruns the day every later one does too.
        if (end > day.end) {
            break;
        }
        const auto atWork = std::count_if(request.cities.begin(), request.cities.end(),
                                          [&](const PlanCity& city) { return AtWorkThroughout(city, start, end); });
        day.slots.push_back(PlanSlot{start, end, static_cast<int>(atWork)});
    }
    // With no cities, everyone is 0, every slot matches it, and all slots are kept as if all were
    // at work.
    const int everyone = static_cast<int>(request.cities.size());
    day.everyoneAtWork = std::any_of(day.slots.begin(), day.slots.end(),
                                     [everyone](const PlanSlot& slot) { return slot.citiesAtWork == everyone; });
    if (day.everyoneAtWork) {
        std::erase_if(day.slots, [everyone](const PlanSlot& slot) { return slot.citiesAtWork != everyone; });
    } else {
        // Fewest outside their hours first, then earliest: the slots are in time order already.
        std::stable_sort(day.slots.begin(), day.slots.end(),
                         [](const PlanSlot& a, const PlanSlot& b) { return a.citiesAtWork > b.citiesAtWork; });
    }
    return day;
}

}  // namespace zs
