// The commands that only change one setting: which field each one changes and how. One table, so
// that a key, a menu item and a right click that share a command always agree.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <variant>

#include "resources/resource.h"
#include "settings/settings_record.h"

namespace zs {

enum class SettingChange {
    Toggle,          // 0 <-> 1
    FlipLowestBit,  // the 12/24-hour bit of TimeFormat; the other bits stay
};

// A flag of the record: a 0/1 field or one of the two-valued enums.
using SettingField = std::variant<std::int32_t SettingsRecord::*, Projection SettingsRecord::*, ViewFrom SettingsRecord::*>;

struct SettingCommand {
    unsigned command;
    SettingField field;
    SettingChange change;
};

// Every command that flips one setting and then redraws.
std::span<const SettingCommand> SettingCommands();

// True for a command of the table.
bool IsSettingCommand(unsigned command);

// Applies the command's change; false (nothing changed) for a command not in the table.
bool ApplySettingCommand(SettingsRecord& settings, unsigned command);

// How far a command of the Time popup moves the shown moment (seconds, negative: back), or
// nothing for any other command. "Back to Now" is not a step.
std::optional<std::int64_t> TimeStepOfCommand(unsigned command);

// The menu's window-level commands and the level each selects: the menu marks the entry of the
// level in force, the command handler sets the level chosen.
struct WindowLevelCommand {
    unsigned command;
    WindowLevel level;
};
inline constexpr std::array<WindowLevelCommand, 3> kWindowLevelCommands{{
    {ID_LEVEL_TOP, WindowLevel::AlwaysOnTop},
    {ID_LEVEL_BOTTOM, WindowLevel::AlwaysOnBottom},
    {ID_LEVEL_NORMAL, WindowLevel::Normal},
}};

// The window level a window-level command selects, or nothing for any other command.
std::optional<WindowLevel> WindowLevelOfCommand(unsigned command);

}  // namespace zs
