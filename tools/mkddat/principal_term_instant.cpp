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

#include "secant_root.h"

#include <cmath>

namespace zarimek::mkddat {

double sun_longitude_jde(sun_longitude_function sun, double longitude, double guess_jde) {
    constexpr double kTolerance = 1e-8; // day, under a millisecond
    const auto offset = [&](double jde) { return std::remainder(sun(jde) - longitude, 360.0); };
    const double f0 = offset(guess_jde);
    return secant_root(offset, guess_jde, f0, guess_jde - f0 / 0.9856, // the mean daily motion
                       kTolerance, "sun_longitude_jde");
}

} // namespace zarimek::mkddat
