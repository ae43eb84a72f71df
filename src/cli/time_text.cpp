/*
 * Splits a local moment into calendar fields with CivilFromSeconds and prints them zero-padded, so
 * month 3 and day 5 appear as 03 and 05.
 */
#include "cli/time_text.h"

#include <array>
#include <cstdio>

#include "clock/civil_time.h"

namespace zs::cli {

std::string FormatLocalTime(LocalSeconds local) {
    const CivilTime c = CivilFromSeconds(local);
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), "%04d-%02d-%02d %02d:%02d:%02d", c.year, c.month, c.day, c.hour,
                  c.minute, c.second);
    return text.data();
}

}  // namespace zs::cli
