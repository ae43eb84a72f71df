#include "geo/angles.h"

#include <cmath>

namespace zs {

double WrapDegrees180(double degrees) {
    double r = std::fmod(degrees, 360.0);  // keeps the sign of degrees
    if (r > 180.0) {
        r -= 360.0;
    } else if (r < -180.0) {
        r += 360.0;
    }
    return r;
}

}  // namespace zs
