// The program's state in one place: the settings, the user's locations, the time zones and the
// moment shown. Everyone else reads it through a const reference; it changes only by Apply, which
// answers with what the change asks of the window (Effects). Portable: the main window acts on
// the effects, and tests apply edits natively.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "clock/civil_time.h"
#include "clock/displayed_moment.h"
#include "model/edits.h"
#include "settings/settings_record.h"
#include "timezones/collections.h"

namespace zs {

// The computer's clock as milliseconds since 1970 (UTC); tests give a clock of their own.
using ClockSource = std::function<std::int64_t()>;
// The system's clock: the program's one read of it.
std::int64_t SystemClockMilliseconds();

class ProgramModel {
public:
    explicit ProgramModel(ClockSource clock = SystemClockMilliseconds);

    const SettingsRecord& Settings() const { return settings_; }
    const CLocations& Locations() const { return locations_; }
    const CTimeZones& Zones() const { return zones_; }
    // False while the list holds nothing of the user's (it did not load and was never handed
    // back): saving it then would hide the installed list behind an empty one.
    bool LocationsAreUsers() const { return locationsAreUsers_; }
    const DisplayedMoment& Moment() const { return moment_; }

    // The real clock, now.
    UtcSeconds Now() const;
    std::int64_t NowMilliseconds() const { return clock_(); }
    // The moment shown now: the present plus the offset the user stepped to.
    UtcSeconds ShownMoment() const { return moment_.At(Now()); }
    // A source of the shown moment for those who ask for it again later (dialogs, previews); valid
    // while the model lives.
    MomentSource ShownMomentSource() const {
        return [this] { return ShownMoment(); };
    }

    Effects Apply(Edit edit);

private:
    Effects ApplyEdit(edits::LoadSettings& edit);
    Effects ApplyEdit(edits::LoadData& edit);
    Effects ApplyEdit(const edits::FlipSetting& edit);
    Effects ApplyEdit(const edits::SetWindowLevel& edit);
    Effects ApplyEdit(const edits::SetMagnification& edit);
    Effects ApplyEdit(const edits::StepMagnification& edit);
    Effects ApplyEdit(const edits::NudgeView& edit);
    Effects ApplyEdit(const edits::FixView& edit);
    Effects ApplyEdit(const edits::TurnView& edit);
    Effects ApplyEdit(const edits::PlaceWindow& edit);
    Effects ApplyEdit(const edits::ShowMap& edit);
    Effects ApplyEdit(const edits::DropEarthShadow& edit);
    Effects ApplyEdit(const edits::StepMoment& edit);
    Effects ApplyEdit(const edits::BackToNow& edit);
    Effects ApplyEdit(const edits::TimeDisplay& edit);
    Effects ApplyEdit(const edits::CloseSheet& edit);
    Effects ApplyEdit(const edits::AddOrTickPlace& edit);

    ClockSource clock_;
    SettingsRecord settings_ = SettingsRecord::Defaults();
    CLocations locations_;
    CTimeZones zones_;
    bool locationsAreUsers_ = false;
    DisplayedMoment moment_;
};

}  // namespace zs
