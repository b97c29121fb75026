// moon_phase_jde, new_moon_jde -- solve Moon longitude - Sun longitude = a
// given elongation near a guess.
//
//   guess_jde   Julian Ephemeris Day (TT) within a few minutes of the phase
//   elongation  degrees: 0 new moon, 90 first quarter, 180 full moon, 270
//               last quarter
//   returns     the Julian Ephemeris Day (TT) at which the apparent
//               longitudes differ by that much
//
// The secant method on the elongation less its target, folded into
// [-180, 180): the elongation grows 11 to 15 degrees a day and is smooth.
// From the textbook series' instant (within half a minute) and a second
// point 9 s away the first secant step lands within a millisecond; one more
// evaluation confirms it.  Each evaluation of the full lunar theory costs
// milliseconds, hence the care.  A target of 0 leaves the folded elongation
// as it is, so the new moons come out as they always did.
#include "new_moon_instant.h"

#include "apparent_longitudes.h"
#include "secant_root.h"

#include <cmath>

namespace zarimek::mkddat {

double moon_phase_jde(double guess_jde, int elongation) {
    constexpr double kTolerance = 1e-7; // day, 9 ms; the last step is far smaller
    const auto offset = [elongation](double e) {
        return elongation == 0 ? e : std::remainder(e - elongation, 360.0);
    };
    const elongation_sample first = elongation_one_light_time_after(guess_jde);
    const auto f = [&](double jde) {
        return offset(elongation_in_longitude(jde, first.light_time_days));
    };
    return secant_root(f, first.jde, offset(first.elongation), first.jde + 1e-4, kTolerance,
                       "moon_phase_jde");
}

double new_moon_jde(double guess_jde) {
    return moon_phase_jde(guess_jde, 0);
}

} // namespace zarimek::mkddat
