// delta_t_seconds -- Delta T = TT - UT for a Julian Day.
//
//   jd       Julian Day (the scale does not matter: Delta T changes by far
//            less than a millisecond in the minute between UT and TT)
//   returns  Delta T in seconds
//
// The polynomials fitted by F. Espenak and J. Meeus (Five Millennium Canon of
// Solar Eclipses, 2006) to the observed values; from 1860 to 2050 they stay
// within about a second of the measurements up to 2005 and within about two
// seconds after.  Outside 1860-2050 the end polynomials are extrapolated,
// which the table (1869-2021) never needs.
#include "delta_t.h"

namespace zarimek::mkddat {

double delta_t_seconds(double jd) {
    // Decimal year; J2000.0 is JD 2451545.0 and a Julian year 365.25 days.
    const double y = 2000.0 + (jd - 2451545.0) / 365.25;
    if (y < 1900.0) {
        const double t = y - 1860.0;
        return 7.62 + 0.5737 * t - 0.251754 * t * t + 0.01680668 * t * t * t -
               0.0004473624 * t * t * t * t + t * t * t * t * t / 233174.0;
    }
    if (y < 1920.0) {
        const double t = y - 1900.0;
        return -2.79 + 1.494119 * t - 0.0598939 * t * t + 0.0061966 * t * t * t -
               0.000197 * t * t * t * t;
    }
    if (y < 1941.0) {
        const double t = y - 1920.0;
        return 21.20 + 0.84493 * t - 0.076100 * t * t + 0.0020936 * t * t * t;
    }
    if (y < 1961.0) {
        const double t = y - 1950.0;
        return 29.07 + 0.407 * t - t * t / 233.0 + t * t * t / 2547.0;
    }
    if (y < 1986.0) {
        const double t = y - 1975.0;
        return 45.45 + 1.067 * t - t * t / 260.0 - t * t * t / 718.0;
    }
    if (y < 2005.0) {
        const double t = y - 2000.0;
        return 63.86 + 0.3345 * t - 0.060374 * t * t + 0.0017275 * t * t * t +
               0.000651814 * t * t * t * t + 0.00002373599 * t * t * t * t * t;
    }
    const double t = y - 2000.0;
    return 62.92 + 0.32217 * t + 0.005589 * t * t;
}

} // namespace zarimek::mkddat
