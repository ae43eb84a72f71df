// Sizes in the program are given for a 96-DPI screen; on a denser one they grow with it so that
// text, markers and gaps keep their size to the eye. The one rule for turning a size from one DPI
// into another, for the window code and the portable code alike.
#pragma once

#include <cstdint>

namespace zs {

inline constexpr int kStandardDpi = 96;

// value at fromDpi (96 unless told) at toDpi, rounded to the nearest pixel with halves away from
// zero, as Windows' MulDiv rounds. A fromDpi that is not positive leaves value as it is.
constexpr int ScaleToDpi(int value, int toDpi, int fromDpi = kStandardDpi) {
    if (fromDpi <= 0) {
        return value;
    }
    const std::int64_t product = std::int64_t{value} * toDpi;
    const std::int64_t half = fromDpi / 2;
    return static_cast<int>(product >= 0 ? (product + half) / fromDpi : (product - half) / fromDpi);
}

}  // namespace zs
