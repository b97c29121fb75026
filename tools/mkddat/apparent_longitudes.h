// apparent_longitudes.h -- apparent geocentric ecliptic longitudes of the
// Moon and the Sun from libnova, referred to the ecliptic and equinox of date.
#pragma once

namespace zarimek::mkddat {

struct moon_sun_longitudes {
    double moon = 0.0; // degrees, [0, 360)
    double sun = 0.0;  // degrees, [0, 360)
};

// Longitudes at a Julian Ephemeris Day (TT).  Nutation in longitude is left
// out: it is the same for both bodies and so cancels in their difference.
moon_sun_longitudes apparent_longitudes(double jde);

// The Sun's longitude alone, as in apparent_longitudes (VSOP87 precessed to
// the ecliptic of date, with aberration, without nutation): degrees, [0, 360).
double sun_longitude(double jde);

// Moon minus Sun at jde, folded into [-180, 180) degrees (0 at new moon),
// with the Moon's light time given in days.  The light time (1.2 to 1.4 s)
// changes by microseconds within a day, so a search computes it once.
double elongation_in_longitude(double jde, double light_time_days);

// The Moon's geometric position at jde is its apparent position one light
// time later: this gives that later instant, the elongation there and the
// light time, from one evaluation of the lunar theory.
struct elongation_sample {
    double jde = 0.0;
    double elongation = 0.0; // degrees, [-180, 180)
    double light_time_days = 0.0;
};
elongation_sample elongation_one_light_time_after(double jde);

} // namespace zarimek::mkddat
