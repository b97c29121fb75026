// sun_apparent_longitude.h -- the Sun's apparent longitude from libnova,
// true equinox and ecliptic of date (what a principal term is reckoned in).
#pragma once

namespace zarimek::mkddat {

// Degrees, [0, 360), at a Julian Ephemeris Day (TT).
double sun_apparent_longitude(double jde);

} // namespace zarimek::mkddat
