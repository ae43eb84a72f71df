#!/usr/bin/env python3
"""Reference sunrise and sunset times for sun_times_test.cpp, from the NOAA solar calculator's
equations (NOAA Global Monitoring Laboratory, "General Solar Position Calculations" and the
calculator's spreadsheet NOAA_Solar_Calculations_day.xls, after J. Meeus, "Astronomical
Algorithms"). Independent of the program's own sun model: another orbit, another equation of time.

Each event is iterated at its own instant (declination and equation of time evaluated where the
event falls), as the NOAA web calculator does. The sun's upper limb at the standard refraction:
zenith 90.833 degrees.

Prints one C++ table row per case: local date, offset (minutes, UTC = local + offset), and the
local sunrise and sunset as seconds after local midnight, or -1 (none), with the polar kind.
"""
import math

ZENITH = 90.833


def julian_day(y, m, d):
    if m <= 2:
        y -= 1
        m += 12
    a = y // 100
    b = 2 - a + a // 4
    return math.floor(365.25 * (y + 4716)) + math.floor(30.6001 * (m + 1)) + d + b - 1524.5


def sun(jd):
    """Declination (degrees) and equation of time (minutes) at Julian day jd."""
    t = (jd - 2451545.0) / 36525.0
    l0 = (280.46646 + t * (36000.76983 + t * 0.0003032)) % 360.0
    m = 357.52911 + t * (35999.05029 - 0.0001537 * t)
    e = 0.016708634 - t * (0.000042037 + 0.0000001267 * t)
    mr = math.radians(m)
    c = (math.sin(mr) * (1.914602 - t * (0.004817 + 0.000014 * t)) + math.sin(2 * mr) * (0.019993 - 0.000101 * t)
         + math.sin(3 * mr) * 0.000289)
    true_long = l0 + c
    omega = 125.04 - 1934.136 * t
    app_long = true_long - 0.00569 - 0.00478 * math.sin(math.radians(omega))
    eps0 = 23.0 + (26.0 + ((21.448 - t * (46.815 + t * (0.00059 - t * 0.001813)))) / 60.0) / 60.0
    eps = eps0 + 0.00256 * math.cos(math.radians(omega))
    decl = math.degrees(math.asin(math.sin(math.radians(eps)) * math.sin(math.radians(app_long))))
    y = math.tan(math.radians(eps / 2.0)) ** 2
    l0r = math.radians(l0)
    eqt = 4.0 * math.degrees(y * math.sin(2 * l0r) - 2 * e * math.sin(mr) + 4 * e * y * math.sin(mr) * math.cos(2 * l0r)
                             - 0.5 * y * y * math.sin(4 * l0r) - 1.25 * e * e * math.sin(2 * mr))
    return decl, eqt


def event_utc_minutes(lat, lon, jd0, sign):
    """Minutes after 0h UT of jd0 of sunrise (sign -1) or sunset (+1); None when the sun does not
    cross the horizon, with 'up' or 'down'."""
    minutes = 720.0 - 4.0 * lon  # start at the mean solar noon
    for _ in range(5):
        decl, eqt = sun(jd0 + minutes / 1440.0)
        cos_ha = (math.cos(math.radians(ZENITH)) / (math.cos(math.radians(lat)) * math.cos(math.radians(decl)))
                  - math.tan(math.radians(lat)) * math.tan(math.radians(decl)))
        if cos_ha > 1.0:
            return None, 'down'
        if cos_ha < -1.0:
            return None, 'up'
        ha = math.degrees(math.acos(cos_ha))
        minutes = 720.0 - 4.0 * (lon - sign * ha) - eqt
    return minutes, None


CASES = [
    # name, latitude, longitude, local date, offset in force (UTC = local + offset)
    ("London, midsummer", 51.5074, -0.1278, (2026, 6, 21), -60),
    ("London, midwinter", 51.5074, -0.1278, (2026, 12, 21), 0),
    ("New York, equinox", 40.7128, -74.0060, (2026, 3, 20), 240),
    ("Quito, on the equator", -0.1807, -78.4678, (2026, 9, 23), 300),
    ("Darwin", -12.4634, 130.8456, (2026, 7, 1), -570),
    ("Adelaide, summer time", -34.93, 138.58, (2026, 1, 15), -630),
    ("Kathmandu", 27.7172, 85.3240, (2026, 4, 14), -345),
    ("Anchorage, winter", 61.2181, -149.9003, (2026, 12, 15), 540),
    ("Honolulu", 21.3069, -157.8583, (2026, 8, 1), 600),
    ("Ushuaia", -54.8019, -68.3030, (2026, 6, 21), 180),
    ("Reykjavik, midwinter", 64.1466, -21.9426, (2026, 12, 21), 0),
    ("Tromso, equinox", 69.6492, 18.9553, (2026, 3, 21), -60),
    ("Tromso, midnight sun", 69.6492, 18.9553, (2026, 6, 21), -120),
    ("Tromso, polar night", 69.6492, 18.9553, (2026, 12, 21), -60),
    ("Longyearbyen, polar night", 78.2232, 15.6267, (2026, 1, 10), -60),
    ("McMurdo, midnight sun", -77.8460, 166.6760, (2026, 12, 21), -780),
    ("Tokyo, leap day", 35.6762, 139.6503, (2028, 2, 29), -540),
    ("Kashgar, on Beijing time", 39.4704, 75.9898, (2026, 12, 21), -480),
    ("Auckland, summer time", -36.8485, 174.7633, (2026, 12, 1), -780),
]


def main():
    for name, lat, lon, (y, m, d), offset in CASES:
        # The local date's 0h on the local clock, as minutes after 0h UT of the same date.
        jd0 = julian_day(y, m, d)
        row = []
        kinds = []
        for sign in (-1, 1):
            utc_min, kind = event_utc_minutes(lat, lon, jd0, sign)
            if utc_min is None:
                row.append(-1)
                kinds.append(kind)
            else:
                local_min = utc_min - offset
                # The event of this local date (the solar noon used may lie on the neighbouring UT day).
                if local_min < 0:
                    utc_min, _ = event_utc_minutes(lat, lon, jd0 + 1, sign)
                    local_min = utc_min + 1440 - offset
                elif local_min >= 1440:
                    utc_min, _ = event_utc_minutes(lat, lon, jd0 - 1, sign)
                    local_min = utc_min - 1440 - offset
                row.append(round(local_min * 60))
        polar = {'up': 'kUpAllDay', 'down': 'kDownAllDay'}.get(kinds[0] if kinds else None, 'kRisesAndSets')
        print(f'    {{"{name}", {lat}, {lon}, {{{y}, {m}, {d}}}, {offset}, {polar}, {row[0]}, {row[1]}}},')


if __name__ == "__main__":
    main()
