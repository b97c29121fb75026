// meeus_ephemeris -- the Sun's and the Moon's apparent places and the
// sidereal time from the textbook series of Meeus (Astronomical
// Algorithms, 2nd ed.), the ephemeris of the web build, which cannot link
// libnova.
//
//   jd_tt    Julian Ephemeris Day (TT); jd_ut the same instant in UT1
//   returns  right ascension and declination of the true equator and
//            equinox of date (radians), distance (au); Greenwich apparent
//            sidereal time (radians)
//
//  * The Sun: opposite the Earth of the truncated VSOP87D of date
//    (tools/mkddat/meeus_sun.cpp), to the FK5 frame (-0.09033" in
//    longitude, eq. 32.3), with the nutation in longitude
//    (tools/mkddat/meeus_nutation.cpp) and the aberration -20.4898" / R
//    (ch. 25).
//  * The Moon: the series of ch. 47 (the periodic terms of tables 47.A and
//    47.B, the additive terms of A1, A2, A3, the factor E of the Sun's
//    eccentricity), referred to the mean equinox of date, with the
//    nutation in longitude.
//  * Both turned to the equator by the true obliquity: the mean one of
//    eq. 22.2 and the nutation in obliquity of its four leading terms
//    (ch. 22, to 0.1").
//  * The sidereal time: the mean one of eq. 12.4 plus the equation of the
//    equinoxes d psi cos(eps).
// Against libnova (tests/web/meeus_ephemeris_test.cpp) the Sun is within a
// few arcseconds, the Moon within some 20", the risings and settings they
// give within a minute.  Every function is pure.
#include "meeus_ephemeris.h"

#include "meeus_nutation.h"
#include "meeus_sun.h"

#include <array>
#include <cmath>
#include <numbers>

namespace zarimek::web {
namespace {

constexpr double kDeg = std::numbers::pi / 180.0;
constexpr double kAuKm = 149597870.7;

// Julian centuries from J2000.
double centuries(double jd) {
    return (jd - 2451545.0) / 36525.0;
}

// The true obliquity of the ecliptic, radians (eq. 22.2 and the nutation
// in obliquity, ch. 22).
double true_obliquity(double jd_tt) {
    const double t = centuries(jd_tt);
    const double mean = 23.0 + 26.0 / 60.0 +
                        (21.448 - 46.8150 * t - 0.00059 * t * t + 0.001813 * t * t * t) / 3600.0;
    const double omega = (125.04452 - 1934.136261 * t) * kDeg;
    const double sun = (280.4665 + 36000.7698 * t) * kDeg;
    const double moon = (218.3165 + 481267.8813 * t) * kDeg;
    const double d_eps = 9.20 * std::cos(omega) + 0.57 * std::cos(2 * sun) +
                         0.10 * std::cos(2 * moon) - 0.09 * std::cos(2 * omega);
    return (mean + d_eps / 3600.0) * kDeg;
}

// Ecliptic longitude and latitude of date (radians) to the true equator.
sky::apparent_place to_equator(double lon, double lat, double distance_au, double jd_tt) {
    const double eps = true_obliquity(jd_tt);
    const double ra =
        std::atan2(std::sin(lon) * std::cos(eps) - std::tan(lat) * std::sin(eps), std::cos(lon));
    const double dec =
        std::asin(std::sin(lat) * std::cos(eps) + std::cos(lat) * std::sin(eps) * std::sin(lon));
    return {ra < 0 ? ra + 2 * std::numbers::pi : ra, dec, distance_au};
}

sky::apparent_place sun(double jd_tt) {
    const mkddat::earth_heliocentric e = mkddat::meeus_earth_of_date(jd_tt);
    const double t = centuries(jd_tt);
    const double lon = e.lon + 180.0;
    const double lat = -e.lat;
    // The FK5 frame (eq. 32.3).
    const double lon_fk5 = (lon - 1.397 * t - 0.00031 * t * t) * kDeg;
    const double d_lat = 0.03916 * (std::cos(lon_fk5) - std::sin(lon_fk5));
    const double d_lon =
        -0.09033 + mkddat::meeus_nutation_in_longitude_arcsec(jd_tt) - 20.4898 / e.r;
    return to_equator((lon + d_lon / 3600.0) * kDeg, (lat + d_lat / 3600.0) * kDeg, e.r, jd_tt);
}

// A periodic term of the Moon: the multiples of D, M, M', F and the
// coefficients of the sine of longitude (1e-6 deg) and the cosine of
// distance (1e-3 km), or of the sine of latitude (1e-6 deg).
struct moon_term {
    int d, m, mp, f;
    double a, b;
};

// Table 47.A: longitude and distance.
constexpr std::array<moon_term, 60> kLongitude = {{
    {0, 0, 1, 0, 6288774, -20905355},
    {2, 0, -1, 0, 1274027, -3699111},
    {2, 0, 0, 0, 658314, -2955968},
    {0, 0, 2, 0, 213618, -569925},
    {0, 1, 0, 0, -185116, 48888},
    {0, 0, 0, 2, -114332, -3149},
    {2, 0, -2, 0, 58793, 246158},
    {2, -1, -1, 0, 57066, -152138},
    {2, 0, 1, 0, 53322, -170733},
    {2, -1, 0, 0, 45758, -204586},
    {0, 1, -1, 0, -40923, -129620},
    {1, 0, 0, 0, -34720, 108743},
    {0, 1, 1, 0, -30383, 104755},
    {2, 0, 0, -2, 15327, 10321},
    {0, 0, 1, 2, -12528, 0},
    {0, 0, 1, -2, 10980, 79661},
    {4, 0, -1, 0, 10675, -34782},
    {0, 0, 3, 0, 10034, -23210},
    {4, 0, -2, 0, 8548, -21636},
    {2, 1, -1, 0, -7888, 24208},
    {2, 1, 0, 0, -6766, 30824},
    {1, 0, -1, 0, -5163, -8379},
    {1, 1, 0, 0, 4987, -16675},
    {2, -1, 1, 0, 4036, -12831},
    {2, 0, 2, 0, 3994, -10445},
    {4, 0, 0, 0, 3861, -11650},
    {2, 0, -3, 0, 3665, 14403},
    {0, 1, -2, 0, -2689, -7003},
    {2, 0, -1, 2, -2602, 0},
    {2, -1, -2, 0, 2390, 10056},
    {1, 0, 1, 0, -2348, 6322},
    {2, -2, 0, 0, 2236, -9884},
    {0, 1, 2, 0, -2120, 5751},
    {0, 2, 0, 0, -2069, 0},
    {2, -2, -1, 0, 2048, -4950},
    {2, 0, 1, -2, -1773, 4130},
    {2, 0, 0, 2, -1595, 0},
    {4, -1, -1, 0, 1215, -3958},
    {0, 0, 2, 2, -1110, 0},
    {3, 0, -1, 0, -892, 3258},
    {2, 1, 1, 0, -810, 2616},
    {4, -1, -2, 0, 759, -1897},
    {0, 2, -1, 0, -713, -2117},
    {2, 2, -1, 0, -700, 2354},
    {2, 1, -2, 0, 691, 0},
    {2, -1, 0, -2, 596, 0},
    {4, 0, 1, 0, 549, -1423},
    {0, 0, 4, 0, 537, -1117},
    {4, -1, 0, 0, 520, -1571},
    {1, 0, -2, 0, -487, -1739},
    {2, 1, 0, -2, -399, 0},
    {0, 0, 2, -2, -381, -4421},
    {1, 1, 1, 0, 351, 0},
    {3, 0, -2, 0, -340, 0},
    {4, 0, -3, 0, 330, 0},
    {2, -1, 2, 0, 327, 0},
    {0, 2, 1, 0, -323, 1165},
    {1, 1, -1, 0, 299, 0},
    {2, 0, 3, 0, 294, 0},
    {2, 0, -1, -2, 0, 8752},
}};

// Table 47.B: latitude (b unused).
constexpr std::array<moon_term, 60> kLatitude = {{
    {0, 0, 0, 1, 5128122, 0}, {0, 0, 1, 1, 280602, 0},  {0, 0, 1, -1, 277693, 0},
    {2, 0, 0, -1, 173237, 0}, {2, 0, -1, 1, 55413, 0},  {2, 0, -1, -1, 46271, 0},
    {2, 0, 0, 1, 32573, 0},   {0, 0, 2, 1, 17198, 0},   {2, 0, 1, -1, 9266, 0},
    {0, 0, 2, -1, 8822, 0},   {2, -1, 0, -1, 8216, 0},  {2, 0, -2, -1, 4324, 0},
    {2, 0, 1, 1, 4200, 0},    {2, 1, 0, -1, -3359, 0},  {2, -1, -1, 1, 2463, 0},
    {2, -1, 0, 1, 2211, 0},   {2, -1, -1, -1, 2065, 0}, {0, 1, -1, -1, -1870, 0},
    {4, 0, -1, -1, 1828, 0},  {0, 1, 0, 1, -1794, 0},   {0, 0, 0, 3, -1749, 0},
    {0, 1, -1, 1, -1565, 0},  {1, 0, 0, 1, -1491, 0},   {0, 1, 1, 1, -1475, 0},
    {0, 1, 1, -1, -1410, 0},  {0, 1, 0, -1, -1344, 0},  {1, 0, 0, -1, -1335, 0},
    {0, 0, 3, 1, 1107, 0},    {4, 0, 0, -1, 1021, 0},   {4, 0, -1, 1, 833, 0},
    {0, 0, 1, -3, 777, 0},    {4, 0, -2, 1, 671, 0},    {2, 0, 0, -3, 607, 0},
    {2, 0, 2, -1, 596, 0},    {2, -1, 1, -1, 491, 0},   {2, 0, -2, 1, -451, 0},
    {0, 0, 3, -1, 439, 0},    {2, 0, 2, 1, 422, 0},     {2, 0, -3, -1, 421, 0},
    {2, 1, -1, 1, -366, 0},   {2, 1, 0, 1, -351, 0},    {4, 0, 0, 1, 331, 0},
    {2, -1, 1, 1, 315, 0},    {2, -2, 0, -1, 302, 0},   {0, 0, 1, 3, -283, 0},
    {2, 1, 1, -1, -229, 0},   {1, 1, 0, -1, 223, 0},    {1, 1, 0, 1, 223, 0},
    {0, 1, -2, -1, -220, 0},  {2, 1, -1, -1, -220, 0},  {1, 0, 1, 1, -185, 0},
    {2, -1, -2, -1, 181, 0},  {0, 1, 2, 1, -177, 0},    {4, 0, -2, -1, 176, 0},
    {4, -1, -1, -1, 166, 0},  {1, 0, 1, -1, -164, 0},   {4, 0, 1, -1, 132, 0},
    {1, 0, -1, -1, -119, 0},  {4, -1, 0, -1, 115, 0},   {2, -2, 0, 1, 107, 0},
}};

sky::apparent_place moon(double jd_tt) {
    const double t = centuries(jd_tt);
    const double t2 = t * t, t3 = t2 * t, t4 = t3 * t;
    const double lp =
        218.3164477 + 481267.88123421 * t - 0.0015786 * t2 + t3 / 538841.0 - t4 / 65194000.0;
    const double d =
        (297.8501921 + 445267.1114034 * t - 0.0018819 * t2 + t3 / 545868.0 - t4 / 113065000.0) *
        kDeg;
    const double m = (357.5291092 + 35999.0502909 * t - 0.0001536 * t2 + t3 / 24490000.0) * kDeg;
    const double mp =
        (134.9633964 + 477198.8675055 * t + 0.0087414 * t2 + t3 / 69699.0 - t4 / 14712000.0) * kDeg;
    const double f =
        (93.2720950 + 483202.0175233 * t - 0.0036539 * t2 - t3 / 3526000.0 + t4 / 863310000.0) *
        kDeg;
    const double a1 = (119.75 + 131.849 * t) * kDeg;
    const double a2 = (53.09 + 479264.290 * t) * kDeg;
    const double a3 = (313.45 + 481266.484 * t) * kDeg;
    const double e = 1.0 - 0.002516 * t - 0.0000074 * t2;
    // E for each multiple of M: its terms shrink as the orbit's eccentricity.
    const auto e_factor = [e](int multiple) {
        return multiple == 0 ? 1.0 : std::abs(multiple) == 1 ? e : e * e;
    };
    double sl = 0.0, sr = 0.0, sb = 0.0;
    for (const moon_term& k : kLongitude) {
        const double arg = k.d * d + k.m * m + k.mp * mp + k.f * f;
        sl += k.a * e_factor(k.m) * std::sin(arg);
        sr += k.b * e_factor(k.m) * std::cos(arg);
    }
    for (const moon_term& k : kLatitude) {
        sb += k.a * e_factor(k.m) * std::sin(k.d * d + k.m * m + k.mp * mp + k.f * f);
    }
    const double lpr = lp * kDeg;
    sl += 3958 * std::sin(a1) + 1962 * std::sin(lpr - f) + 318 * std::sin(a2);
    sb += -2235 * std::sin(lpr) + 382 * std::sin(a3) + 175 * std::sin(a1 - f) +
          175 * std::sin(a1 + f) + 127 * std::sin(lpr - mp) - 115 * std::sin(lpr + mp);
    const double lon = lp + sl / 1e6 + mkddat::meeus_nutation_in_longitude_arcsec(jd_tt) / 3600.0;
    const double distance_km = 385000.56 + sr / 1000.0;
    return to_equator(lon * kDeg, sb / 1e6 * kDeg, distance_km / kAuKm, jd_tt);
}

double sidereal_time(double jd_ut, double jd_tt) {
    const double t = centuries(jd_ut);
    const double mean = 280.46061837 + 360.98564736629 * (jd_ut - 2451545.0) + 0.000387933 * t * t -
                        t * t * t / 38710000.0;
    const double equinoxes = mkddat::meeus_nutation_in_longitude_arcsec(jd_tt) / 3600.0 *
                             std::cos(true_obliquity(jd_tt));
    const double turns = (mean + equinoxes) / 360.0;
    return (turns - std::floor(turns)) * 2 * std::numbers::pi;
}

} // namespace

sky::ephemeris meeus_ephemeris() {
    return {&sun, &moon, &sidereal_time};
}

} // namespace zarimek::web
