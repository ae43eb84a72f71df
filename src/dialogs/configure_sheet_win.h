// The settings sheet "Zonescape Configure": the View, Colours, Time Display and Locations pages
// over copies of the program's settings and locations, handed back only on OK (Outcome). Beside OK and
// Cancel it has "E&xit", which ends the program without copying anything back; a toolbar and the
// system menu lead to help and the About box, and F1 to the active page's help topic.
#pragma once

#include <windows.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

#include "clock/displayed_moment.h"
#include "dialogs/colour_page_win.h"
#include "dialogs/location_page_win.h"
#include "dialogs/marker_page_win.h"
#include "dialogs/view_page_win.h"
#include "settings/settings_record.h"
#include "timezones/collections.h"
#include "winui/handles.h"
#include "winui/property_sheet.h"

namespace zs {

// How the sheet opens the help file; the program's own help lookup stands behind it.
class SheetHelp {
public:
    virtual ~SheetHelp() = default;
    virtual void ShowContents(HWND owner) = 0;
    virtual void ShowTopic(HWND owner, unsigned topic) = 0;
};

// What the sheet shares with the program while it is open.
struct TimeDisplayLink {
    // The moment the program shows, whose times the Time Display preview and Find... tell.
    MomentSource shownMoment;
    // The Time Display page's choices at each click: they take effect at once, and Cancel keeps them.
    CMarkerPage::ChoicesChanged changed;
};

class CConfigurePropertySheet final : public winui::PropertySheet {
public:
    // The result of "E&xit".
    static constexpr INT_PTR kExitResult = 1126;
    static constexpr int kViewPage = 0;
    static constexpr int kLocationsPage = 3;

    // The pages start from settings and locations, copied; locations and zones must outlive the
    // sheet (the View page's picker and the About box read them). The sheet writes no file and no
    // record of its caller's: whoever runs it takes the Outcome and saves. dataDirectory holds the
    // installed locations.
    CConfigurePropertySheet(const SettingsRecord& settings, const CLocations& locations, const CTimeZones& zones,
                            const std::filesystem::path& dataDirectory, SheetHelp& help, TimeDisplayLink link);

    // IDOK, IDCANCEL, kExitResult, or -1.
    INT_PTR Run(HWND owner);
    // The moment the picture shows, at which the Locations page tells a zone's offset; before Run.
    void ShowZonesAt(UtcSeconds moment) { locationPage_.values.moment = moment; }
    // How the sheet ended with Run's result: the pages' values after IDOK (none otherwise), and the
    // page active when it closed (ActivePage of the settings), however it closed.
    dialogs::SheetOutcome Outcome(INT_PTR result) const;
    // The help topic of a page: 0x20000 plus its template number; 0 for no page.
    unsigned HelpTopic(int pageIndex) const;

protected:
    void OnInitDialog() override;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    int FirstPage() const;
    void AddSystemMenuItems() const;
    void AddExitButton() const;
    void AddToolbar();
    // The toolbar's pictures and buttons at the scale of dpi (winui::PictureScaleForDpi).
    void SetToolbarPictures(int dpi);
    // Moves the pages and buttons below the toolbar and grows the sheet to match its height.
    void MakeRoomForToolbar();
    void OnDpiChanged(int dpi);
    void ShowAbout() const;
    bool OnCommand(WORD id);
    bool OnToolTip(NMHDR& header) const;

    const CLocations& locations_;
    const CTimeZones& zones_;
    const std::optional<std::int32_t> storedPage_;  // the settings' ActivePage as the sheet opened
    std::optional<std::int32_t> activePage_;        // the page active when it closed
    SheetHelp& help_;
    winui::UniqueBitmap picker_;
    CViewPage viewPage_;
    CColourPage colourPage_;
    CMarkerPage markerPage_;
    CLocationPage locationPage_;
    HWND toolbar_ = nullptr;  // a child of the sheet, destroyed with it
    winui::UniqueBitmap toolbarStrip_;       // the bar's pictures at 96 DPI
    winui::UniqueImageList toolbarPictures_;  // the same at the sheet's DPI, shown by the bar
    SIZE toolbarButton_{};                    // a button's size at 96 DPI
    int toolbarRoom_ = 0;                     // how far the pages were moved down for the bar
};

}  // namespace zs
