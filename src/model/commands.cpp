/*
 * Maps command ids to setting changes through one fixed table, and also to time steps and window
 * levels. ApplySettingCommand finds a command's entry by linear search, then changes the record
 * field through the member pointer held in the entry's variant. The other lookups only translate
 * ids.
 */
#include "model/commands.h"

#include <algorithm>
#include <array>
#include <type_traits>

#include "clock/displayed_moment.h"
#include "model/navigation.h"
#include "resources/resource.h"

namespace zs {
namespace {

// FindSettingCommand returns the first entry with an id, so an id listed twice would only ever
// reach its first entry. Only TimeFormat uses FlipLowestBit.
constexpr std::array kSettingCommands{
    SettingCommand{ID_VIEW_FROM, &SettingsRecord::ViewFrom, SettingChange::Toggle},
    SettingCommand{ID_VIEW_TYPE, &SettingsRecord::Projection, SettingChange::Toggle},
    SettingCommand{ID_TOGGLE_NAMES, &SettingsRecord::DisplayLocations, SettingChange::Toggle},
    SettingCommand{ID_TOGGLE_MARKERS, &SettingsRecord::DisplayMarkers, SettingChange::Toggle},
    SettingCommand{ID_TOGGLE_SHADING, &SettingsRecord::UseShading, SettingChange::Toggle},
    SettingCommand{ID_TOGGLE_SHADOW, &SettingsRecord::DisplayEarthShadow, SettingChange::Toggle},
    SettingCommand{ID_TOGGLE_DATE_LINE, &SettingsRecord::DisplayDateLine, SettingChange::Toggle},
    SettingCommand{ID_TOGGLE_ZONES_SEA, &SettingsRecord::DisplayTimeZonesSea, SettingChange::Toggle},
    SettingCommand{ID_TOGGLE_ZONES_LAND, &SettingsRecord::DisplayTimeZonesLand, SettingChange::Toggle},
    SettingCommand{ID_TOGGLE_EQUATOR, &SettingsRecord::DisplayEquator, SettingChange::Toggle},
    SettingCommand{ID_TOGGLE_24_HOUR, &SettingsRecord::TimeFormat, SettingChange::FlipLowestBit},
};

// Returns null for an id missing from the table, which is how IsSettingCommand and
// ApplySettingCommand reject it.
const SettingCommand* FindSettingCommand(unsigned command) {
    const auto* entry = std::find_if(kSettingCommands.begin(), kSettingCommands.end(),
                                     [command](const SettingCommand& candidate) { return candidate.command == command; });
    return entry != kSettingCommands.end() ? entry : nullptr;
}

}  // namespace

std::span<const SettingCommand> SettingCommands() {
    return kSettingCommands;
}

bool IsSettingCommand(unsigned command) {
    return FindSettingCommand(command) != nullptr;
}

bool ApplySettingCommand(SettingsRecord& settings, unsigned command) {
    const SettingCommand* entry = FindSettingCommand(command);
    if (entry == nullptr) {
        return false;
    }
    // The generic lambda is instantiated for each of the three member-pointer types, and
    // settings.*member reaches that field of this record.
    std::visit(
        [&](auto member) {
            auto& field = settings.*member;
            using T = std::remove_reference_t<decltype(field)>;
            // Toggle works for every alternative through ToggleFlag. The XOR branch is compiled
            // only for the int32 alternative, because the enums cannot be XORed.
            if (entry->change == SettingChange::Toggle) {
                ToggleFlag(field);
            } else if constexpr (std::is_same_v<T, std::int32_t>) {
                // Only bit 0 changes: for example, TimeFormat 2 becomes 3 and 3 becomes 2.
                field ^= 1;
            }
        },
        entry->field);
    return true;
}

std::optional<std::int64_t> TimeStepOfCommand(unsigned command) {
    switch (command) {
        case ID_TIME_LATER_QUARTER: return kQuarterHourStep;
        case ID_TIME_LATER_HOUR: return kHourStep;
        case ID_TIME_LATER_DAY: return kDayStep;
        case ID_TIME_EARLIER_QUARTER: return -kQuarterHourStep;
        case ID_TIME_EARLIER_HOUR: return -kHourStep;
        case ID_TIME_EARLIER_DAY: return -kDayStep;
        default: return std::nullopt;
    }
}

std::optional<WindowLevel> WindowLevelOfCommand(unsigned command) {
    // Reads the same table the menu uses to mark the level in force, so both sides share one list
    // of ids.
    for (const WindowLevelCommand& entry : kWindowLevelCommands) {
        if (entry.command == command) {
            return entry.level;
        }
    }
    return std::nullopt;
}

}  // namespace zs
