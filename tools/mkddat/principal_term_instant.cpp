// sun_longitude_jde -- solves sun(jde) = longitude near a guess.
//
//   sun        the Sun's longitude (degrees) at a Julian Ephemeris Day
//   longitude  the longitude sought, degrees
//   guess_jde  Julian Ephemeris Day (TT) within a few days of the crossing
//   returns    the Julian Ephemeris Day (TT) of the crossing
//
// The secant method on the difference folded into [-180, 180): the Sun moves
// 0.95 to 1.02 degrees a day, so from two points a minute apart the steps
// converge in three or four evaluations to well under a millisecond.
#include "principal_term_instant.h"

#include <cmath>
#include <stdexcept>

namespace zarimek::mkddat {

double sun_longitude_jde(SunLongitudeFunction sun, double longitude, double guess_jde) {
    constexpr double kTolerance = 1e-8; // day, under a millisecond
    const auto offset = [&](double jde) { return std::remainder(sun(jde) - longitude, 360.0); };
    double t0 = guess_jde;
    double f0 = offset(t0);
    double t1 = t0 - f0 / 0.9856; // the mean daily motion
    double f1 = offset(t1);
    for (int i = 0; i < 30; ++i) {
        if (f1 == f0) {
            return t1;
        }
        const double t2 = t1 - f1 * (t1 - t0) / (f1 - f0);
        if (std::fabs(t2 - t1) < kTolerance) {
            return t2;
        }
        t0 = t1;
        f0 = f1;
        t1 = t2;
        f1 = offset(t1);
    }
    throw std::runtime_error("sun_longitude_jde: no convergence");
}

} // namespace zarimek::mkddat
