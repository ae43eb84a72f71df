// Angle units. Settings and everything the user sees are in degrees; the geometry works in radians.
#pragma once

namespace zs {

inline constexpr double kDegreesToRadians = 0.017453292519943295;  // pi / 180
inline constexpr double kRadiansToDegrees = 57.29577951308232;     // 180 / pi

// The same angle in -180 ... +180 degrees. Both ends can come out: 180 stays 180 and -540 gives
// -180, because only remainders beyond +-180 are shifted.
double WrapDegrees180(double degrees);

}  // namespace zs
