// POSIX TZ rule parser on arbitrary text; every rule it accepts must be evaluable over the years.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "timezones/posix_tz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto rule = zs::ParsePosixTz(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!rule) {
        return 0;
    }
    for (zs::UtcSeconds t = 0; t < 4102444800; t += 86400 * 61 + 3607) {
        (void)zs::PosixTzStateAt(*rule, t);
    }
    return 0;
}
