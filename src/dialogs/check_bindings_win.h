// A settings page's check boxes, each bound to a 0/1 field of the page's values: one table per
// page serves both the showing and the reading back.
#pragma once

#include <windows.h>

#include <cstdint>
#include <span>

#include "winui/controls.h"

namespace zs {

template <typename Values>
struct CheckBinding {
    int id;
    std::int32_t Values::*field;
};

// Ticks each box whose field is not 0.
template <typename Values>
void ShowChecks(HWND page, std::span<const CheckBinding<Values>> checks, const Values& values) {
    for (const CheckBinding<Values>& check : checks) {
        winui::SetChecked(::GetDlgItem(page, check.id), values.*check.field != 0);
    }
}

// Each field 1 for a ticked box, else 0, in the table's order.
template <typename Values>
void ReadChecks(HWND page, std::span<const CheckBinding<Values>> checks, Values& values) {
    for (const CheckBinding<Values>& check : checks) {
        values.*check.field = winui::IsChecked(::GetDlgItem(page, check.id)) ? 1 : 0;
    }
}

}  // namespace zs
