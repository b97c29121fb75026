// meeus_sun.h -- the Sun's apparent longitude from the textbook series
// (Meeus, Astronomical Algorithms, ch. 25 and appendix III), kept as an
// independent check of the principal terms.
#pragma once

namespace zarimek::mkddat {

// The Earth's heliocentric coordinates referred to the ecliptic and equinox
// of date, from the truncated VSOP87D series.
struct earth_heliocentric {
    double lon = 0.0; // degrees, [0, 360)
    double lat = 0.0; // degrees
    double r = 0.0;   // au
};
earth_heliocentric meeus_earth_of_date(double jde);

// The Sun's apparent longitude, true equinox of date (FK5 frame, nutation,
// aberration), degrees in [0, 360), at a Julian Ephemeris Day (TT).
double meeus_sun_apparent_longitude(double jde);

// Its accuracy against the full theory over 1869-2101: the truncated VSOP87
// is good to about 1" (25 s of the Sun's motion); the instants of the
// principal terms agree within this bound (measured: see docs).
inline constexpr double kMeeusSunAccuracySeconds = 30.0;

} // namespace zarimek::mkddat
