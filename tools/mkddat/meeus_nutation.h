// meeus_nutation.h -- the nutation in longitude from the leading terms of
// the IAU 1980 series as Meeus tabulates it, an independent check of
// libnova's ln_get_nutation.
#pragma once

namespace zarimek::mkddat {

// Nutation in longitude, arcseconds, at a Julian Ephemeris Day (TT).
double meeus_nutation_in_longitude_arcsec(double jde);

} // namespace zarimek::mkddat
