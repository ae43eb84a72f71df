/*
 * Pads the names of tabbed menu texts with spaces until each one measures at least the widest name
 * plus one space, using the caller's measure function. A first pass finds the widest name among
 * the texts that contain a tab. A second pass appends spaces one at a time, measuring again after
 * each.
 */
#include "iconmenu/tab_columns.h"

#include <algorithm>

namespace zs {

void PadTabColumns(std::vector<std::u16string>& texts, const MeasureText& measure) {
    const int spaceWidth = measure(u" ");
    if (spaceWidth <= 0) {
        return;
    }
    int widest = -1;
    for (const std::u16string& text : texts) {
        const std::size_t tab = text.find(u'\t');
        if (tab != std::u16string::npos) {
            widest = std::max(widest, measure(std::u16string_view(text).substr(0, tab)));
        }
    }
    if (widest < 0) {
        return;
    }
    const int column = widest + spaceWidth;
    for (std::u16string& text : texts) {
        const std::size_t tab = text.find(u'\t');
        if (tab == std::u16string::npos) {
            continue;
        }
        // For example, with a space of 4 and a widest name of 40 the column is 44, and a name of
        // 30 gets 4 spaces to reach 46. The loop allows at most column / spaceWidth + 1 spaces.
        std::u16string name = text.substr(0, tab);
        // Enough spaces for the column if widths add up; the bound keeps an odd font from looping.
        for (int spaces = 0; measure(name) < column && spaces <= column / spaceWidth; ++spaces) {
            name.push_back(u' ');
        }
        text = name + text.substr(tab);
    }
}

}  // namespace zs
