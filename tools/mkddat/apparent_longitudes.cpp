// apparent_longitudes -- apparent geocentric ecliptic longitudes of the Moon
// and the Sun, mean equinox and ecliptic of date, without nutation.
//
//   jde      Julian Ephemeris Day (TT; the theories run on TDB, which differs
//            from TT by under 2 ms)
//   returns  the two longitudes in degrees, [0, 360)
//
// What libnova 0.16 gives, and what is added here:
//  * ln_get_lunar_geo_posn (ELP 2000-82B, every term: precision 0) and
//    ln_get_earth_helio_coords (VSOP87) are geometric positions referred to
//    the mean ecliptic and equinox of J2000, not of date (their longitudes
//    run ahead of the dated ones by the precession, 50.3" a year before
//    2000).  Both are carried to the ecliptic of date with the rigorous
//    ecliptic precession (Lieske 1977, as in Meeus, Astronomical Algorithms
//    eq. 21.5).  A rotation common to both bodies would cancel, but the
//    ecliptic's own motion does not for the Moon's 5 deg latitude.
//  * Aberration of the Sun, -20.4898" / R: ln_get_solar_ecl_coords divides it
//    by an extra 360 and so leaves it out (0.06" instead of 20.5", which
//    alone would put every new moon some 40 s late).
//  * Light time of the Moon (1.3 s): its position is taken at jde - r / c.
//  * Nutation is the same for both bodies and is left out.
#include "apparent_longitudes.h"

#include <libnova/earth.h>
#include <libnova/lunar.h>

#include <cmath>
#include <numbers>

namespace zarimek::mkddat {
namespace {

constexpr double kDeg = std::numbers::pi / 180.0;
constexpr double kArcsec = kDeg / 3600.0;
constexpr double kLightKmPerDay = 299792.458 * 86400.0;

struct ecliptic_point {
    double lon = 0.0; // radians
    double lat = 0.0; // radians
};

// From the mean ecliptic and equinox of J2000 to those of date (Meeus 21.5
// with the starting epoch J2000, so that his T is 0).
ecliptic_point precess_from_j2000(ecliptic_point e, double jde) {
    const double t = (jde - 2451545.0) / 36525.0;
    const double eta = (47.0029 - 0.03302 * t + 0.000060 * t * t) * t * kArcsec;
    const double pi_node = 174.876384 * kDeg - (869.8089 - 0.03536 * t) * t * kArcsec;
    const double p = (5029.0966 + 1.11113 * t - 0.000006 * t * t) * t * kArcsec;
    const double a = std::cos(eta) * std::cos(e.lat) * std::sin(pi_node - e.lon) -
                     std::sin(eta) * std::sin(e.lat);
    const double b = std::cos(e.lat) * std::cos(pi_node - e.lon);
    const double c = std::cos(eta) * std::sin(e.lat) +
                     std::sin(eta) * std::cos(e.lat) * std::sin(pi_node - e.lon);
    return {p + pi_node - std::atan2(a, b), std::asin(c)};
}

double degrees_0_360(double radians) {
    const double d = std::fmod(radians / kDeg, 360.0);
    return d < 0.0 ? d + 360.0 : d;
}

struct moon_geometric_position {
    ecliptic_point j2000;
    double light_time_days = 0.0;
};

moon_geometric_position moon_geometric(double jde) {
    ln_rect_posn m{};
    ln_get_lunar_geo_posn(jde, &m, 0.0); // every term of the series
    const double r_km = std::sqrt(m.X * m.X + m.Y * m.Y + m.Z * m.Z);
    return {{std::atan2(m.Y, m.X), std::atan2(m.Z, std::hypot(m.X, m.Y))}, r_km / kLightKmPerDay};
}

} // namespace

double sun_longitude(double jde) {
    ln_helio_posn earth{};
    ln_get_earth_helio_coords(jde, &earth);
    // The Sun seen from the Earth is opposite the Earth seen from the Sun.
    const ecliptic_point j2000{(earth.L + 180.0) * kDeg, -earth.B * kDeg};
    const double aberration = -20.4898 * kArcsec / earth.R;
    return degrees_0_360(precess_from_j2000(j2000, jde).lon + aberration);
}

moon_sun_longitudes apparent_longitudes(double jde) {
    const double light_time = moon_geometric(jde).light_time_days;
    const ecliptic_point moon = moon_geometric(jde - light_time).j2000;
    return {degrees_0_360(precess_from_j2000(moon, jde).lon), sun_longitude(jde)};
}

double elongation_in_longitude(double jde, double light_time_days) {
    const ecliptic_point moon = moon_geometric(jde - light_time_days).j2000;
    return std::remainder(degrees_0_360(precess_from_j2000(moon, jde).lon) - sun_longitude(jde),
                          360.0);
}

elongation_sample elongation_one_light_time_after(double jde) {
    const moon_geometric_position moon = moon_geometric(jde);
    const double seen_at = jde + moon.light_time_days;
    const double moon_lon = degrees_0_360(precess_from_j2000(moon.j2000, seen_at).lon);
    return {seen_at, std::remainder(moon_lon - sun_longitude(seen_at), 360.0),
            moon.light_time_days};
}

} // namespace zarimek::mkddat
