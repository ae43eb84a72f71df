#include "geo/twilight.h"

namespace zs {

TwilightBand TwilightBandOf(double sunAltitudeDegrees) {
    // Written as "not below" so that an altitude that is not a number falls through to night.
    if (!(sunAltitudeDegrees < 0.0)) {
        return sunAltitudeDegrees == sunAltitudeDegrees ? TwilightBand::Day : TwilightBand::Night;
    }
    if (sunAltitudeDegrees >= -6.0) {
        return TwilightBand::Civil;
    }
    if (sunAltitudeDegrees >= -12.0) {
        return TwilightBand::Nautical;
    }
    if (sunAltitudeDegrees >= -18.0) {
        return TwilightBand::Astronomical;
    }
    return TwilightBand::Night;
}

}  // namespace zs
