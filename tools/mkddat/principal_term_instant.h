// principal_term_instant.h -- the instant at which the Sun's apparent
// longitude reaches a given value.
#pragma once

namespace zarimek::mkddat {

// A longitude of the Sun in degrees as a function of a Julian Ephemeris Day.
using sun_longitude_function = double (*)(double jde);

// Julian Ephemeris Day (TT) at which sun(jde) equals longitude (degrees), for
// the crossing nearest to the guess (within a few days).
double sun_longitude_jde(sun_longitude_function sun, double longitude, double guess_jde);

} // namespace zarimek::mkddat
