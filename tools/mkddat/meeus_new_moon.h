// meeus_new_moon.h -- the textbook series of the Moon's phases (Meeus,
// Astronomical Algorithms, 2nd ed., ch. 49), kept as the starting guess and
// an independent check of the tables.
#pragma once

namespace zarimek::mkddat {

// Julian Ephemeris Day (TT) of a phase of lunation k: quarter 0 the new
// moon, 1 the first quarter, 2 the full moon, 3 the last quarter; k = 0 is
// the lunation of the new moon of 6 January 2000, negative k count back.
double meeus_moon_phase_jde(int k, int quarter);

// The new moon of lunation k: meeus_moon_phase_jde(k, 0).
double meeus_new_moon_jde(int k);

// The lunation number of the first new moon at or after a Julian Day.
int first_lunation_after(double jde);

} // namespace zarimek::mkddat
