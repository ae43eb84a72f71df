// Compiled zone file (TZif) reader on arbitrary bytes; whatever parses must answer for any moment,
// through its transitions and its footer's rule.
#include <cstddef>
#include <cstdint>
#include <span>

#include "timezones/tzif.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto zone = zs::ZoneHistory::Parse(std::span<const std::uint8_t>(data, size));
    if (!zone) {
        return 0;
    }
    // 1900, 1970, 2001-07-01, 2038-01-19, 2100 and the moments either side of each transition.
    constexpr zs::UtcSeconds kMoments[] = {-2208988800, 0, 993945600, 2147483648, 4102444800};
    for (const zs::UtcSeconds t : kMoments) {
        (void)zone->StateAt(t);
    }
    for (const std::int64_t t : zone->Transitions()) {
        // Far-off transitions stand for themselves only: the footer's years stay within reach.
        if (t > -100000000000 && t < 100000000000) {
            (void)zone->StateAt(t - 1);
            (void)zone->StateAt(t);
        }
    }
    return 0;
}
