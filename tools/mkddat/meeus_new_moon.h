// meeus_new_moon.h -- the textbook new-moon series (Meeus, Astronomical
// Algorithms, 2nd ed., ch. 49), kept as an independent check of the table.
#pragma once

namespace zarimek::mkddat {

// Julian Ephemeris Day (TT) of the new moon of lunation k; k = 0 is the new
// moon of 6 January 2000, negative k count back.
double meeus_new_moon_jde(int k);

// The lunation number of the first new moon at or after a Julian Day.
int first_lunation_after(double jde);

} // namespace zarimek::mkddat
