// Menu texts of the form "Name\tShortcut": the names are padded with spaces so that every part
// after a tab starts at one width, the widest name plus a space, measured in the menu's font.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zs {

// Width of a text in the menu font, in pixels.
using MeasureText = std::function<int(std::u16string_view)>;

// Pads, in place, the part before the first tab of every text that has one; texts without a tab
// are left alone. Nothing changes when a space measures no width.
void PadTabColumns(std::vector<std::u16string>& texts, const MeasureText& measure);

}  // namespace zs
