// libnova_ephemeris.h -- the ephemeris of the programs: the Sun and the Moon
// of libnova (VSOP87, ELP 2000-82B), library sky_libnova.
#pragma once

#include "sky/ephemeris.h"

namespace zarimek::sky {

// The three functions of ephemeris.h from libnova (libnova_ephemeris.cpp).
ephemeris libnova_ephemeris();

} // namespace zarimek::sky
