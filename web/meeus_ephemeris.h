// meeus_ephemeris.h -- the ephemeris of the web build: the Sun, the Moon
// and the sidereal time from the series of Meeus (meeus_ephemeris.cpp), as
// sky/ephemeris.h asks; the programs use libnova's instead.
#pragma once

#include "sky/ephemeris.h"

namespace zarimek::web {

sky::ephemeris meeus_ephemeris();

} // namespace zarimek::web
