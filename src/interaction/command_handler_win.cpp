#include "interaction/command_handler_win.h"

#include "model/commands.h"
#include "model/navigation.h"
#include "resources/resource.h"

namespace zs {

// The fixed ids are handled in the switch. Others are looked up in order as a time step, a window
// level, then a setting to flip, and only an id matching none returns false.
bool CCommandHandler::Execute(UINT command) {
    switch (command) {
        case ID_APP_EXIT:
            ::PostMessageW(host_.Window(), WM_CLOSE, 0, 0);
            return true;
        case ID_UPDATE_NOW:
        case ID_TIME_NOW:
            // "Update Now" means the present too.
            host_.Apply(edits::BackToNow{});
            return true;
        case ID_SETTINGS:
            host_.OpenSettings();
            return true;
        case ID_ADD_CITY:
            host_.AddCity();
            return true;
        case ID_APP_ABOUT:
            host_.ShowAbout();
            return true;
        case ID_HELP_TOPICS:
        case ID_HELP:
            host_.ShowHelp();
            return true;
        case ID_MAGNIFY_UP:
            ChangeMagnificationBy(kMagnificationStep);
            return true;
        case ID_MAGNIFY_DOWN:
            ChangeMagnificationBy(-kMagnificationStep);
            return true;
        case ID_LATITUDE_UP:
        case ID_LATITUDE_DOWN:
        case ID_LONGITUDE_LEFT:
        case ID_LONGITUDE_RIGHT:
            Nudge(command);
            return true;
        default:
            break;
    }
    if (const auto step = TimeStepOfCommand(command)) {
        StepTime(*step);
        return true;
    }
    if (const auto level = WindowLevelOfCommand(command)) {
        host_.Apply(edits::SetWindowLevel{*level});
        return true;
    }
    if (IsSettingCommand(command)) {
        host_.Apply(edits::FlipSetting{command});
        return true;
    }
    return false;
}

void CCommandHandler::AfterSystemCommand(WPARAM command) {
    // The low four bits of a system command are the system's own, so they are masked off before
    // comparing.
    const WPARAM id = command & 0xFFF0;
    if (id == SC_MAXIMIZE) {
        // The magnification before maximising, so restoring can bring it back.
        savedMagnification_ = model_.Settings().Magnification;
        host_.Apply(edits::SetMagnification{kMaximumMagnification});
    } else if (id == SC_RESTORE && savedMagnification_ > 0.0) {
        host_.Apply(edits::SetMagnification{savedMagnification_});
    }
}

void CCommandHandler::StepTime(std::int64_t seconds) {
    host_.Apply(edits::StepMoment{seconds});
}

void CCommandHandler::ChangeMagnificationBy(double step) {
    // Without a frame there is nothing to zoom from.
    if (host_.Frame() != nullptr) {
        host_.Apply(edits::StepMagnification{step});
    }
}

void CCommandHandler::Nudge(UINT command) {
    const CFrameRenderer* frame = host_.Frame();
    if (frame == nullptr) {
        return;
    }
    // Each arrow moves on one axis only: ID_LATITUDE_UP gives +kNudgeDegrees latitude and 0
    // longitude, ID_LONGITUDE_LEFT gives 0 and -kNudgeDegrees.
    const double latitudeStep = command == ID_LATITUDE_UP     ? kNudgeDegrees
                                : command == ID_LATITUDE_DOWN ? -kNudgeDegrees
                                                              : 0.0;
    const double longitudeStep = command == ID_LONGITUDE_RIGHT  ? kNudgeDegrees
                                 : command == ID_LONGITUDE_LEFT ? -kNudgeDegrees
                                                                : 0.0;
    // The nudge starts from the centre the frame was drawn at, so it is measured from what is on
    // screen.
    host_.Apply(edits::NudgeView{DrawnCentre(*frame), latitudeStep, longitudeStep});
}

}  // namespace zs
