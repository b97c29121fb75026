// new_moon_jde -- solves Moon longitude - Sun longitude = 0 near a guess.
//
//   guess_jde  Julian Ephemeris Day (TT) within a few minutes of the new moon
//   returns    the Julian Ephemeris Day (TT) of the conjunction in longitude
//
// The secant method on the elongation, which grows 11 to 15 degrees a day
// and is smooth.  From the textbook series' instant (within half a minute)
// and a second point 9 s away the first secant step lands within a
// millisecond; one more evaluation confirms it.  Each evaluation of the
// full lunar theory costs milliseconds, hence the care.
#include "new_moon_instant.h"

#include "apparent_longitudes.h"

#include <cmath>
#include <stdexcept>

namespace zarimek::mkddat {

double new_moon_jde(double guess_jde) {
    constexpr double kTolerance = 1e-7; // day, 9 ms; the last step is far smaller
    const ElongationSample first = elongation_one_light_time_after(guess_jde);
    double t0 = first.jde;
    double f0 = first.elongation;
    double t1 = t0 + 1e-4;
    double f1 = elongation_in_longitude(t1, first.light_time_days);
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
        f1 = elongation_in_longitude(t1, first.light_time_days);
    }
    throw std::runtime_error("new_moon_jde: no convergence");
}

} // namespace zarimek::mkddat
