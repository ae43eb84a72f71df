#include "model/program_model.h"

#include <utility>

#include "clock/minute_wakeup.h"
#include "dialogs/place_finder.h"
#include "model/commands.h"
#include "model/navigation.h"

namespace zs {
namespace {

constexpr std::int64_t kMillisecondsPerSecond = 1000;

constexpr Effects kRedraw{.redraw = Redraw::WithWaitCursor};
// What the user confirmed is on disk at once (a crash or a power cut later loses nothing), shown,
// and the window level follows it.
constexpr Effects kAccepted{.redraw = Redraw::WithWaitCursor, .save = true, .windowLevel = true};
constexpr Effects kMomentMoved{.redraw = Redraw::WithWaitCursor, .tip = true};

}  // namespace

std::int64_t SystemClockMilliseconds() {
    return CurrentUtcMilliseconds();
}

ProgramModel::ProgramModel(ClockSource clock) : clock_(std::move(clock)) {}

UtcSeconds ProgramModel::Now() const {
    const std::int64_t milliseconds = clock_();
    // Whole seconds towards the past, also before 1970.
    const std::int64_t seconds = milliseconds / kMillisecondsPerSecond;
    return milliseconds % kMillisecondsPerSecond < 0 ? seconds - 1 : seconds;
}

Effects ProgramModel::Apply(Edit edit) {
    return std::visit([this](auto& e) { return ApplyEdit(e); }, edit);
}

Effects ProgramModel::ApplyEdit(edits::LoadSettings& edit) {
    settings_ = std::move(edit.settings);
    return {};
}

Effects ProgramModel::ApplyEdit(edits::LoadData& edit) {
    zones_ = std::move(edit.zones);
    locations_ = std::move(edit.locations);
    locationsAreUsers_ = edit.locationsLoaded;
    return {};
}

Effects ProgramModel::ApplyEdit(const edits::FlipSetting& edit) {
    return ApplySettingCommand(settings_, edit.command) ? kRedraw : Effects{};
}

Effects ProgramModel::ApplyEdit(const edits::SetWindowLevel& edit) {
    // The Earth itself does not change: no redraw.
    settings_.WindowLevel = edit.level;
    return {.windowLevel = true};
}

Effects ProgramModel::ApplyEdit(const edits::SetMagnification& edit) {
    settings_.Magnification = edit.magnification;
    return kRedraw;
}

Effects ProgramModel::ApplyEdit(const edits::StepMagnification& edit) {
    // At a limit the key does nothing at all.
    return ChangeMagnification(settings_, edit.step) ? kRedraw : Effects{};
}

Effects ProgramModel::ApplyEdit(const edits::NudgeView& edit) {
    NudgeView(settings_, edit.drawn, edit.latitudeStep, edit.longitudeStep);
    return kRedraw;
}

Effects ProgramModel::ApplyEdit(const edits::FixView& edit) {
    // Nothing to draw yet: the turn that follows redraws.
    settings_.LeaveViewFromSun(edit.drawn.latitude, edit.drawn.longitude);
    return {};
}

Effects ProgramModel::ApplyEdit(const edits::TurnView& edit) {
    const bool turned =
        settings_.IsGlobe() && TurnByDrag(settings_, edit.geometry, edit.rotation, edit.grab, edit.cursor);
    // Every move redraws; no wait cursor while the user turns the globe.
    return turned ? Effects{.redraw = Redraw::WithoutWaitCursor} : Effects{};
}

Effects ProgramModel::ApplyEdit(const edits::PlaceWindow& edit) {
    settings_.XOffset = edit.x;
    settings_.YOffset = edit.y;
    return {};
}

Effects ProgramModel::ApplyEdit(const edits::ShowMap&) {
    settings_.Projection = Projection::Mercator;
    return {.redraw = Redraw::Queued};
}

Effects ProgramModel::ApplyEdit(const edits::DropEarthShadow&) {
    settings_.DisplayEarthShadow = 0;
    return {};
}

Effects ProgramModel::ApplyEdit(const edits::StepMoment& edit) {
    moment_.Step(edit.seconds);
    return kMomentMoved;
}

Effects ProgramModel::ApplyEdit(const edits::BackToNow&) {
    moment_.BackToNow();
    return kMomentMoved;
}

Effects ProgramModel::ApplyEdit(const edits::TimeDisplay& edit) {
    // Nothing on the Earth changes, only what the information window says.
    edit.choices.StoreInto(settings_);
    return {.infoText = true};
}

Effects ProgramModel::ApplyEdit(const edits::CloseSheet& edit) {
    // The page to reopen on is kept however the sheet ends; it is saved with the rest.
    if (edit.outcome.activePage) {
        settings_.ActivePage = *edit.outcome.activePage;
    }
    if (!edit.outcome.accepted) {
        return {};
    }
    const std::vector<LocationRecord> before = locations_.Locations;
    edit.outcome.accepted->StoreInto(settings_, locations_.Locations);
    if (locations_.Locations != before) {
        // The list is the user's own now, even where the one at start-up never loaded.
        locationsAreUsers_ = true;
        return kAccepted;
    }
    // The list handed back is the one shown: only the settings are written (a long list costs time).
    Effects effects = kAccepted;
    effects.settingsOnly = true;
    return effects;
}

Effects ProgramModel::ApplyEdit(const edits::AddOrTickPlace& edit) {
    dialogs::AddOrTick(locations_.Locations, edit.place);
    locationsAreUsers_ = true;
    return kAccepted;
}

}  // namespace zs
