// The Add a City dialog: a place found by typing its name. As the text changes (from the second
// character) the list shows the best matches with their zone and local time at the moment the
// program shows; Up and Down in the
// text move the list's selection; OK, Enter or a double click takes the selected place. The
// dialog only finds: what is done with the place is the caller's.
#pragma once

#include <windows.h>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "clock/displayed_moment.h"
#include "dialogs/place_finder.h"
#include "timezones/records.h"
#include "winui/dialog.h"

namespace zs {

class CAddCityDialog final : public winui::Dialog {
public:
    CAddCityDialog(const dialogs::PlaceFinder& finder, std::span<const TimeZoneRecord> zones, MomentSource shownMoment);

    // The place taken with OK; empty after Cancel or when there was nothing to take.
    const std::optional<std::size_t>& Taken() const { return taken_; }

protected:
    BOOL OnInitDialog() override;
    bool OnCommand(WORD id, WORD notification, HWND control) override;

private:
    static LRESULT CALLBACK TextProcedure(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                         DWORD_PTR self);
    void ShowRows();
    void MoveSelection(int step);
    void Take();

    const dialogs::PlaceFinder& finder_;
    std::span<const TimeZoneRecord> zones_;
    MomentSource shownMoment_;
    std::vector<dialogs::FinderRow> rows_;
    std::optional<std::size_t> taken_;
};

// Runs the dialog on the gazetteer beside the program, its local times at shownMoment; the place
// taken, if any, as a location record (see dialogs::RecordOfPlace).
std::optional<LocationRecord> FindPlace(HWND owner, const std::filesystem::path& dataDirectory,
                                        std::span<const TimeZoneRecord> zones, MomentSource shownMoment);

}  // namespace zs
