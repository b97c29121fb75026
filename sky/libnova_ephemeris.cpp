// libnova_ephemeris -- the Sun's and the Moon's apparent places and the
// sidereal time from libnova 0.16.
//
//   jd_tt    Julian Ephemeris Day (TT; the theories run on TDB, under 2 ms
//            away); jd_ut the same instant in UT1
//   returns  right ascension and declination of the true equator and
//            equinox of date (radians), distance (au); Greenwich apparent
//            sidereal time (radians)
//
// What libnova gives, and what is added here:
//  * The Moon: ln_get_lunar_geo_posn, ELP 2000-82B truncated at libnova's
//    precision 1e-6 (its terms below that left out: within 4" of every term,
//    0.5 s of a moonrise, at a fortieth of the cost), geometric, referred to
//    the mean ecliptic and equinox of J2000; taken one mean light time
//    (1.282 s) earlier (the light time itself varies by 0.1 s: 0.05").
//  * The Sun: opposite the Earth of ln_get_earth_helio_coords (VSOP87, the
//    same frame), with the aberration -20.4898" / R in longitude (as the
//    table generator does, tools/mkddat/apparent_longitudes.cpp).
//  * Both turned from the ecliptic to the equator of J2000 by its mean
//    obliquity 23 deg 26' 21.448", precessed to the mean equator and
//    equinox of date by ln_get_equ_prec2 (IAU 1976), and carried to the true
//    ones by the nutation of ln_get_nutation (IAU 1980): the rotation
//    R1(-(eps + d eps)) R3(-d psi) R1(eps).
//  * The sidereal time: ln_get_mean_sidereal_time (IAU 1982) plus the
//    equation of the equinoxes d psi cos(eps + d eps).
// ln_get_nutation keeps its last result and returns it again for any day
// within 0.1 day of it; nutation_at asks for a day away first whenever that
// could happen, so that every result is computed at the instant itself and
// none depends on the calls before (ephemeris.h).  (libnova, and so this,
// keeps state: one thread at a time.)
//
// Calls: libnova (ln_get_lunar_geo_posn, ln_get_earth_helio_coords,
//        ln_get_equ_prec2, ln_get_nutation, ln_get_mean_sidereal_time).
#include "sky/libnova_ephemeris.h"

#include <libnova/earth.h>
#include <libnova/lunar.h>
#include <libnova/nutation.h>
#include <libnova/precession.h>
#include <libnova/sidereal_time.h>

#include <array>
#include <cmath>
#include <numbers>

namespace zarimek::sky {
namespace {

constexpr double kDeg = std::numbers::pi / 180.0;
constexpr double kArcsec = kDeg / 3600.0;
constexpr double kJ2000 = 2451545.0;
constexpr double kObliquityJ2000 = 84381.448 * kArcsec;
constexpr double kAuKm = 149597870.7;
constexpr double kMoonLightTimeDays = 384400.0 / 299792.458 / 86400.0;
constexpr double kMoonPrecision = 1e-6;

using vec = std::array<double, 3>;

// A rotation of the frame about the x axis (R1) or the z axis (R3).
vec r1(double a, const vec& v) {
    return {v[0], std::cos(a) * v[1] + std::sin(a) * v[2],
            -std::sin(a) * v[1] + std::cos(a) * v[2]};
}
vec r3(double a, const vec& v) {
    return {std::cos(a) * v[0] + std::sin(a) * v[1], -std::sin(a) * v[0] + std::cos(a) * v[1],
            v[2]};
}

// The nutation at jd_tt itself, never libnova's kept result for a nearby
// day.  The last one is kept here too, for its exact day only (the Sun and
// the sidereal time ask for the same instant one after the other).
ln_nutation nutation_at(double jd_tt) {
    static double kept_for = 0.0;     // the day of `kept`, 0 for none
    static ln_nutation kept{};        // degrees
    static double libnova_last = 0.0; // the day libnova last computed at
    if (jd_tt != kept_for) {
        if (std::abs(jd_tt - libnova_last) <= 0.1) {
            ln_get_nutation(jd_tt + 1.0, &kept); // makes libnova compute afresh
        }
        ln_get_nutation(jd_tt, &kept);
        libnova_last = jd_tt;
        kept_for = jd_tt;
    }
    return kept;
}

// From a geocentric position on the mean ecliptic and equinox of J2000
// (au) to the apparent place of date.
apparent_place of_date(const vec& ecliptic_j2000, double jd_tt) {
    const vec e = r1(-kObliquityJ2000, ecliptic_j2000);
    const double r = std::sqrt(e[0] * e[0] + e[1] * e[1] + e[2] * e[2]);
    ln_equ_posn j2000{std::atan2(e[1], e[0]) / kDeg, std::asin(e[2] / r) / kDeg};
    ln_equ_posn mean{};
    ln_get_equ_prec2(&j2000, kJ2000, jd_tt, &mean);
    const double ra = mean.ra * kDeg;
    const double dec = mean.dec * kDeg;
    const vec m{std::cos(dec) * std::cos(ra), std::cos(dec) * std::sin(ra), std::sin(dec)};
    const ln_nutation n = nutation_at(jd_tt);
    const double eps = n.ecliptic * kDeg;
    const vec t = r1(-(eps + n.obliquity * kDeg), r3(-n.longitude * kDeg, r1(eps, m)));
    return {std::atan2(t[1], t[0]), std::asin(t[2]), r};
}

vec spherical(double lon, double lat, double r) {
    return {r * std::cos(lat) * std::cos(lon), r * std::cos(lat) * std::sin(lon),
            r * std::sin(lat)};
}

apparent_place sun(double jd_tt) {
    ln_helio_posn earth{};
    ln_get_earth_helio_coords(jd_tt, &earth);
    const double lon = (earth.L + 180.0) * kDeg - 20.4898 * kArcsec / earth.R;
    return of_date(spherical(lon, -earth.B * kDeg, earth.R), jd_tt);
}

apparent_place moon(double jd_tt) {
    ln_rect_posn m{};
    ln_get_lunar_geo_posn(jd_tt - kMoonLightTimeDays, &m, kMoonPrecision); // km
    return of_date({m.X / kAuKm, m.Y / kAuKm, m.Z / kAuKm}, jd_tt);
}

double sidereal_time(double jd_ut, double jd_tt) {
    const ln_nutation n = nutation_at(jd_tt);
    const double equation_of_equinoxes =
        n.longitude * kDeg * std::cos((n.ecliptic + n.obliquity) * kDeg);
    return ln_get_mean_sidereal_time(jd_ut) * 15.0 * kDeg + equation_of_equinoxes;
}

} // namespace

ephemeris libnova_ephemeris() {
    return {sun, moon, sidereal_time};
}

} // namespace zarimek::sky
