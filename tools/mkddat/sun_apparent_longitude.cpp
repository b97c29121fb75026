// sun_apparent_longitude -- the Sun's apparent geocentric longitude referred
// to the true equinox and ecliptic of date.
//
//   jde      Julian Ephemeris Day (TT)
//   returns  degrees, [0, 360)
//
// The Sun of the new-moon computation (VSOP87 from libnova, precessed from
// J2000 to the mean ecliptic of date, aberration -20.4898" / R; see
// apparent_longitudes.cpp) plus the nutation in longitude (libnova's
// ln_get_nutation, the IAU 1980 series, up to 17"), which cancels in the
// Moon-Sun difference but not here: left out it would move a principal term
// by up to seven minutes.  ln_get_nutation keeps its last result and
// returns it for any Julian Day within 0.1 day of that one (0.002", 0.05 s
// of a principal term, but dependent on the order of the calls): a call
// a day away first makes it compute at jde itself.
#include "sun_apparent_longitude.h"

#include "apparent_longitudes.h"

#include <libnova/nutation.h>

#include <cmath>

namespace zarimek::mkddat {

double sun_apparent_longitude(double jde) {
    ln_nutation nutation{};
    ln_get_nutation(jde + 1.0, &nutation); // clears the cache
    ln_get_nutation(jde, &nutation);       // degrees
    const double lon = std::fmod(sun_longitude(jde) + nutation.longitude, 360.0);
    return lon < 0.0 ? lon + 360.0 : lon;
}

} // namespace zarimek::mkddat
