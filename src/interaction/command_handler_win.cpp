#include "interaction/command_handler_win.h"

#include "interaction/commands.h"
#include "interaction/navigation.h"
#include "interaction/screen_placement_win.h"
#include "resources/resource.h"

namespace zs {

bool CCommandHandler::Execute(UINT command) {
    switch (command) {
        case ID_APP_EXIT:
            ::PostMessageW(host_.Window(), WM_CLOSE, 0, 0);
            return true;
        case ID_UPDATE_NOW:
        case ID_TIME_NOW:
            // "Update Now" means the present too.
            moment_.BackToNow();
            host_.UpdateDisplay(true);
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
        // The Earth itself does not change: no redraw.
        settings_.WindowLevel = *level;
        windowLevel_.Apply(settings_);
        return true;
    }
    if (ApplySettingCommand(settings_, command)) {
        host_.UpdateDisplay(true);
        return true;
    }
    return false;
}

void CCommandHandler::AfterSystemCommand(WPARAM command) {
    const WPARAM id = command & 0xFFF0;
    if (id == SC_MAXIMIZE) {
        savedMagnification_ = settings_.Magnification;
        settings_.Magnification = kMaximumMagnification;
        host_.UpdateDisplay(true);
    } else if (id == SC_RESTORE && savedMagnification_ > 0.0) {
        settings_.Magnification = savedMagnification_;
        host_.UpdateDisplay(true);
    }
}

void CCommandHandler::StepTime(std::int64_t seconds) {
    moment_.Step(seconds);
    host_.UpdateDisplay(true);
}

void CCommandHandler::ChangeMagnificationBy(double step) {
    // At a limit the key does nothing at all.
    if (presenter_.Frame() == nullptr || !ChangeMagnification(settings_, step)) {
        return;
    }
    // The refit grows the window from its top-left corner; the globe grows about its centre.
    RECT before{};
    ::GetWindowRect(host_.Window(), &before);
    host_.UpdateDisplay(true);
    if (KeepCentreAfterResize(host_.Window(), before)) {
        presenter_.RecordWindowPlace();
    }
}

void CCommandHandler::Nudge(UINT command) {
    const CFrameRenderer* frame = presenter_.Frame();
    if (frame == nullptr) {
        return;
    }
    const double latitudeStep = command == ID_LATITUDE_UP     ? kNudgeDegrees
                                : command == ID_LATITUDE_DOWN ? -kNudgeDegrees
                                                              : 0.0;
    const double longitudeStep = command == ID_LONGITUDE_RIGHT  ? kNudgeDegrees
                                 : command == ID_LONGITUDE_LEFT ? -kNudgeDegrees
                                                                : 0.0;
    NudgeView(settings_, frame->DrawnCentre(), latitudeStep, longitudeStep);
    host_.UpdateDisplay(true);
}

}  // namespace zs
