// How light the sky is at a place, by the sun's height: day, the three twilights, night. The
// bands are the almanacs' ones for the sun's centre below the geometric horizon.
#pragma once

namespace zs {

enum class TwilightBand {
    Day,           // the sun at or above the horizon
    Civil,         // 0 to 6 degrees below it
    Nautical,      // 6 to 12 degrees below
    Astronomical,  // 12 to 18 degrees below
    Night,         // lower still
};

// The band of a sun altitude in degrees (geo/sun_times.h's SunAltitude). A band holds its upper
// edge: at exactly -6 degrees civil twilight ends. An altitude that is not a number is night.
TwilightBand TwilightBandOf(double sunAltitudeDegrees);

}  // namespace zs
