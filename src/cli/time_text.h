// The local-time form the subcommands print: "YYYY-MM-DD HH:MM:SS".
#pragma once

#include <string>

#include "timezones/zone_time.h"

namespace zs::cli {

std::string FormatLocalTime(LocalSeconds local);

}  // namespace zs::cli
