// erfa_sky.h -- the sky over a place computed again from ERFA, for the tests
// of sky/: an independent theory of the Sun (EPV00), the Moon (Meeus'
// series as in SOFA's Moon98), the precession-nutation (IAU 2006/2000A) and
// the Earth's rotation (IAU 2006 sidereal time), with its own topocentric
// reduction (eraGd2gc) and its own root search.  Only Delta T is shared.
#pragma once

#include <array>
#include <cmath>

namespace zarimek::sky::test {

struct erfa_place {
    double lat = 0.0; // degrees
    double lon = 0.0; // degrees
};

enum class body { sun, moon };

// The frame of a day, computed once for the instants near it.
struct erfa_day {
    double rnpb[3][3]; // GCRS to the true equator and equinox of date
};
erfa_day erfa_day_at(double jd_ut);

// The altitude of a body's upper limb (the Sun) or centre (the Moon) less
// the horizon's of the national almanac (-35'08"), radians: > 0 above.
double erfa_above(const erfa_day& day, const erfa_place& at, body b, double jd_ut);
// The Sun's local hour angle, radians, -pi .. pi.
double erfa_sun_hour_angle(const erfa_day& day, const erfa_place& at, double jd_ut);

// The root of f near `guess` (UT), by the secant method from guess and
// guess + 10 s, to 1 ms; the instant it converges to.
template <class F>
double erfa_root_near(F f, double guess) {
    double a = guess;
    double b = guess + 10.0 / 86400.0;
    double fa = f(a);
    double fb = f(b);
    for (int i = 0; i < 30 && fb != fa; ++i) {
        const double c = b - fb * (b - a) / (fb - fa);
        a = b;
        fa = fb;
        b = c;
        fb = f(b);
        if (std::abs(b - a) < 1e-8) {
            break;
        }
    }
    return b;
}

} // namespace zarimek::sky::test
