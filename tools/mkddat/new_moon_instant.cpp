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
#include "secant_root.h"

namespace zarimek::mkddat {

double new_moon_jde(double guess_jde) {
    constexpr double kTolerance = 1e-7; // day, 9 ms; the last step is far smaller
    const ElongationSample first = elongation_one_light_time_after(guess_jde);
    const auto elongation = [&](double jde) {
        return elongation_in_longitude(jde, first.light_time_days);
    };
    return secant_root(elongation, first.jde, first.elongation, first.jde + 1e-4, kTolerance,
                       "new_moon_jde");
}

} // namespace zarimek::mkddat
