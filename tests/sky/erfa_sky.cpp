// erfa_day_at, erfa_above, erfa_sun_hour_angle -- the independent
// formulation of tests/sky (erfa_sky.h).
//
//   jd_ut   Julian Day, UT1 (TT = UT + Delta T of sky::delta_t_seconds)
//   at      the place, degrees (WGS84, elevation 0)
//
// The Sun: the Earth's heliocentric and barycentric position and velocity
// of eraEpv00; the Sun's geometric direction from the Earth, turned by the
// annual aberration of the Earth's barycentric velocity (eraAb).  The Moon:
// eraMoon98's geocentric position (GCRS) one light time earlier.  Both
// carried to the true equator and equinox of date by eraPnm06a (taken once a
// day: it moves by under 0.1" in half a day), the sidereal time eraGst06 of
// that matrix; the observer from eraGd2gc (WGS84) turned by it.
#include "erfa_sky.h"

#include "sky/delta_t.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

namespace zarimek::sky::test {
namespace {

constexpr double kArcsec = ERFA_DAS2R;
constexpr double kRefraction = (35.0 * 60.0 + 8.0) * kArcsec;
constexpr double kSunRadiusAu = 696000.0 / (ERFA_DAU / 1000.0);

double tt_of(double jd_ut) {
    return jd_ut + delta_t_seconds(jd_ut) / 86400.0;
}

struct seen {
    double p[3]; // true equator of date, au, geocentric
    double gast;
};

seen body_of_date(const erfa_day& day, body b, double jd_ut) {
    const double tt = tt_of(jd_ut);
    double gcrs[3];
    if (b == body::sun) {
        double pvh[2][3];
        double pvb[2][3];
        eraEpv00(tt, 0.0, pvh, pvb);
        double toward[3];
        double r = 0.0;
        double unit[3];
        eraSxp(-1.0, pvh[0], toward);
        eraPn(toward, &r, unit);
        double v[3];
        eraSxp(1.0 / ERFA_CMPS * ERFA_DAU / ERFA_DAYSEC, pvb[1], v); // in units of c
        const double bm1 = std::sqrt(1.0 - eraPdp(v, v));
        double apparent[3];
        eraAb(unit, v, r, bm1, apparent);
        eraSxp(r, apparent, gcrs);
    } else {
        double pv[2][3];
        eraMoon98(tt, 0.0, pv);
        const double light = eraPm(pv[0]) * ERFA_DAU / ERFA_CMPS / ERFA_DAYSEC;
        eraMoon98(tt - light, 0.0, pv);
        eraCp(pv[0], gcrs);
    }
    seen s{};
    eraRxp(const_cast<double(*)[3]>(day.rnpb), gcrs, s.p);
    s.gast = eraGst06(jd_ut, 0.0, tt, 0.0, const_cast<double(*)[3]>(day.rnpb));
    return s;
}

} // namespace

erfa_day erfa_day_at(double jd_ut) {
    erfa_day d{};
    eraPnm06a(tt_of(jd_ut), 0.0, d.rnpb);
    return d;
}

double erfa_above(const erfa_day& day, const erfa_place& at, body b, double jd_ut) {
    seen s = body_of_date(day, b, jd_ut);
    double itrs[3];
    eraGd2gc(ERFA_WGS84, at.lon * ERFA_DD2R, at.lat * ERFA_DD2R, 0.0, itrs);
    double r[3][3];
    eraIr(r);
    eraRz(-s.gast, r); // the Earth's frame to the true equator of date
    double observer[3];
    eraRxp(r, itrs, observer);
    double local[3];
    eraSxp(1.0 / ERFA_DAU, observer, local);
    double topo[3];
    eraPmp(s.p, local, topo);
    const double phi = at.lat * ERFA_DD2R;
    const double lst = s.gast + at.lon * ERFA_DD2R;
    double up[3] = {std::cos(phi) * std::cos(lst), std::cos(phi) * std::sin(lst), std::sin(phi)};
    const double d = eraPm(topo);
    const double altitude = std::asin(eraPdp(up, topo) / d);
    const double limb = b == body::sun ? std::asin(kSunRadiusAu / d) : 0.0;
    return altitude + kRefraction + limb;
}

double erfa_sun_hour_angle(const erfa_day& day, const erfa_place& at, double jd_ut) {
    const seen s = body_of_date(day, body::sun, jd_ut);
    return std::remainder(s.gast + at.lon * ERFA_DD2R - std::atan2(s.p[1], s.p[0]), ERFA_D2PI);
}

} // namespace zarimek::sky::test
