// The Time Display page: what the information window shows, how times are written and whether
// daylight-saving rules apply, with a live preview of a sample location at the moment the program
// shows. Each click hands the choices to the program at once, so the information window follows
// and Cancel keeps them.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>

#include "clock/displayed_moment.h"
#include "dialogs/sheet_values.h"
#include "infowindow/info_look_win.h"
#include "settings/settings_record.h"
#include "timezones/records.h"
#include "winui/property_sheet.h"

namespace zs {

class CMarkerPage final : public winui::PropertyPage {
public:
    static constexpr UINT_PTR kRefreshTimerId = 5;
    static constexpr UINT kRefreshMs = 1000;

    using ChoicesChanged = std::function<void(const dialogs::TimeDisplayChoices&)>;

    // settings: as the sheet opened (the preview's starting point); changed: told of every click.
    CMarkerPage(const SettingsRecord& settings, MomentSource shownMoment, ChoicesChanged changed);

    dialogs::TimeDisplayChoices choices;

protected:
    INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    bool OnCommand(WORD id, WORD notification, HWND control) override;
    void LoadControls() override;
    bool SaveControls() override;
    bool OnSetActive() override;
    bool OnKillActive() override;

private:
    void RefreshPreview();
    void EnableTimeOptions() const;
    void StopTimer();
    void SizePreview();
    void DrawPreview(const DRAWITEMSTRUCT& item) const;

    // The settings the preview is composed from: the sheet's starting point with the choices of the
    // last click, as the program holds them.
    SettingsRecord previewSettings_;
    MomentSource shownMoment_;
    ChoicesChanged changed_;
    // The computer's zone, for the preview's difference from here.
    std::optional<TimeZoneRecord> here_;
    std::wstring preview_;
    CInfoLook look_;
    UINT_PTR timer_ = 0;
};

}  // namespace zs
