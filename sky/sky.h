// sky.h -- the sky over a place: 日の出, 南中 and 日の入 of the Sun, 月の出
// and 月の入 of the Moon, for each JST civil day, as the national almanac
// defines them.
//
// A place is a latitude and longitude (WGS84, degrees, north and east
// positive), at elevation 0 m with no dip of the horizon.  Times are JST
// (UTC+9) for every date; UT is taken as UT1, TT - UT as sky::delta_t_seconds
// (the Delta T of the current rules' table).
//
//   sunrise, sunset    the Sun's upper limb on the apparent horizon: the
//                      topocentric altitude of its centre is
//                      -(35'08" + its apparent semi-diameter)
//   transit            the upper transit of the Sun's centre (its hour
//                      angle 0)
//   moonrise, moonset  the Moon's centre on the apparent horizon: its
//                      topocentric altitude is -35'08" (the parallax counts)
//
// 35'08" is the refraction at the horizon.  An event belongs to the day of
// its rounded minute (rounded to the nearest, a half minute up), so one from
// 23:59:30 on is 00:00 of the next day; a day shows only what falls in it,
// and may have no 月の出 or no 月の入 (about one day a month each), or, far
// north or south, no 日の出 or 日の入.  Should a day hold two of a kind (only
// where the Moon skims the horizon), it shows the first.
#pragma once

#include "sky/ephemeris.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zarimek::sky {

// The days whose events are reckoned: those of the current rules.
inline constexpr int kFirstYear = 1870;
inline constexpr int kLastYear = 2100;

struct place {
    std::string name; // "" for a point given by its coordinates
    double lat = 0.0; // degrees, -90 .. 90, north positive
    double lon = 0.0; // degrees, -180 .. 180, east positive
};

// The instants of a day's events, seconds after its JST midnight
// (-30 <= s < 86370, so that each rounds to a minute of the day), or
// nullopt for none.
struct day_instants {
    std::int32_t jdn = 0; // the JST day (Julian Day Number)
    std::optional<double> sunrise, transit, sunset, moonrise, moonset;
};

// The same to the minute: minutes after midnight 0..1439, or -1 for none.
struct day_sky {
    std::int32_t jdn = 0;
    int sunrise = -1, transit = -1, sunset = -1, moonrise = -1, moonset = -1;
};

// The events of `count` consecutive JST days from first_jdn over a place,
// through an ephemeris (sky_of_days.cpp); a day outside
// kFirstYear..kLastYear has none.
std::vector<day_instants> instants_of_days(const ephemeris& eph, const place& at,
                                           std::int32_t first_jdn, int count);
std::vector<day_sky> sky_of_days(const ephemeris& eph, const place& at, std::int32_t first_jdn,
                                 int count);

// The minute an instant shows: seconds after midnight rounded to the nearest
// minute, a half minute up (rounded_minute.cpp).
int rounded_minute(double seconds);

} // namespace zarimek::sky
