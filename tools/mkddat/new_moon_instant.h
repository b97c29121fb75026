// new_moon_instant.h -- the instant of a new moon from libnova's theories.
#pragma once

namespace zarimek::mkddat {

// Julian Ephemeris Day (TT) at which the apparent longitudes of Moon and Sun
// are equal, for the new moon nearest to the guess (within a few days).
double new_moon_jde(double guess_jde);

} // namespace zarimek::mkddat
