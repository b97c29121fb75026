// new_moon_instant.h -- the instants of the Moon's phases from libnova's
// theories.
#pragma once

namespace zarimek::mkddat {

// Julian Ephemeris Day (TT) at which the apparent longitude of the Moon
// exceeds the Sun's by elongation degrees (0, 90, 180 or 270), for the
// phase nearest to the guess (within a few days).
double moon_phase_jde(double guess_jde, int elongation);

// The new moon: moon_phase_jde(guess_jde, 0).
double new_moon_jde(double guess_jde);

} // namespace zarimek::mkddat
