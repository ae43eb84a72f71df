// Every change to the program's state, one small struct per kind, and what a change asks of the
// window once it is made. The model applies edits (ProgramModel::Apply); the main window acts on
// the effects.
#pragma once

#include <cstdint>
#include <variant>

#include "dialogs/sheet_values.h"
#include "geo/projection.h"
#include "geo/raster_geometry.h"
#include "geo/sun.h"
#include "geo/view_rotation.h"
#include "settings/settings_record.h"
#include "timezones/collections.h"
#include "timezones/records.h"

namespace zs {
namespace edits {

// The settings file as read at start.
struct LoadSettings {
    SettingsRecord settings;
};
// The data files as read at start; locationsLoaded: the list holds the user's own (it loaded).
struct LoadData {
    CTimeZones zones;
    CLocations locations;
    bool locationsLoaded = false;
};
// A command of the one-setting table (interaction/commands: display toggles, view from,
// projection, the 12/24-hour bit).
struct FlipSetting {
    unsigned command = 0;
};
struct SetWindowLevel {
    WindowLevel level = WindowLevel::AlwaysOnTop;
};
// Maximise and restore, and the resize by the mouse: the Earth at this size.
struct SetMagnification {
    double magnification = 0.0;
};
// The keys' steps, within 5 ... 100; nothing at a limit.
struct StepMagnification {
    double step = 0.0;
};
// The keys and the wheel; drawn is the centre of the frame on screen.
struct NudgeView {
    ViewCentre drawn;
    double latitudeStep = 0.0;
    double longitudeStep = 0.0;
};
// A Ctrl-press on the globe's disc: a view that follows the sun stays where it was drawn.
struct FixView {
    ViewCentre drawn;
};
// A Ctrl-drag of the globe from grab to cursor over the frame drawn with geometry and rotation.
struct TurnView {
    RasterGeometry geometry;
    ViewRotation rotation;
    PixelPoint grab;
    PixelPoint cursor;
};
// Where the window stands now (its top-left corner on the screen).
struct PlaceWindow {
    std::int32_t x = 0;
    std::int32_t y = 0;
};
// A globe that cannot be given its shape (found while an update runs) falls back to the map.
struct ShowMap {};
// Without layered windows there is no shadow of the Earth to draw.
struct DropEarthShadow {};
// The shown moment moves by seconds (negative: back).
struct StepMoment {
    std::int64_t seconds = 0;
};
struct BackToNow {};
// A click on the Time Display page: the choices take effect at once, whatever ends the sheet.
struct TimeDisplay {
    dialogs::TimeDisplayChoices choices;
};
// The settings sheet closed: its pages' values when it ended with OK, and the page last active.
struct CloseSheet {
    dialogs::SheetOutcome outcome;
};
// The place taken in Add a City: added to the user's list, or ticked where it is there already.
struct AddOrTickPlace {
    LocationRecord place;
};

}  // namespace edits

using Edit = std::variant<edits::LoadSettings, edits::LoadData, edits::FlipSetting, edits::SetWindowLevel,
                          edits::SetMagnification, edits::StepMagnification, edits::NudgeView, edits::FixView,
                          edits::TurnView, edits::PlaceWindow, edits::ShowMap, edits::DropEarthShadow,
                          edits::StepMoment, edits::BackToNow, edits::TimeDisplay, edits::CloseSheet,
                          edits::AddOrTickPlace>;

// How the picture is to be drawn again.
enum class Redraw {
    None,
    WithWaitCursor,
    WithoutWaitCursor,  // while the user turns the globe: every move redraws
    // Once the update under way is over (with the window level): asked for from inside an update,
    // which does not run again while it runs.
    Queued,
};

// What an edit asks of the window, done in this order: save, redraw (which also renews the
// notification icon's tip), the window level, the information window's text.
struct Effects {
    Redraw redraw = Redraw::None;
    bool save = false;         // the settings and the user's locations are written now
    bool settingsOnly = false;  // with save: the list on disk is the one shown, so it is not rewritten
    bool windowLevel = false;  // the window level and taskbar button are set from the settings
    bool infoText = false;     // the information window's text is composed anew
    bool tip = false;          // the notification icon's tip tells another moment

    friend bool operator==(const Effects&, const Effects&) = default;
};

}  // namespace zs
