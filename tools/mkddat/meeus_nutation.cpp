// meeus_nutation_in_longitude_arcsec -- nutation in longitude (delta psi).
//
//   jde      Julian Ephemeris Day (TT)
//   returns  arcseconds
//
// The 18 largest terms of the IAU 1980 theory of nutation (Meeus,
// Astronomical Algorithms, 2nd ed., table 22.A), with his fundamental
// arguments (eq. 22.1-22.5: the Moon's mean elongation D, the Sun's and the
// Moon's mean anomalies M and M', the Moon's argument of latitude F and the
// longitude of its ascending node Omega).  The terms left out are each under
// 0.005" and together under 0.06".
#include "meeus_nutation.h"

#include <array>
#include <cmath>
#include <numbers>

namespace zarimek::mkddat {
namespace {

constexpr double kDeg = std::numbers::pi / 180.0;

struct series_term {
    int d, m, mp, f, om;
    double sine;   // 0.0001"
    double sine_t; // 0.0001" per Julian century
};

constexpr std::array<series_term, 18> kTerms = {{
    {0, 0, 0, 0, 1, -171996.0, -174.2},
    {-2, 0, 0, 2, 2, -13187.0, -1.6},
    {0, 0, 0, 2, 2, -2274.0, -0.2},
    {0, 0, 0, 0, 2, 2062.0, 0.2},
    {0, 1, 0, 0, 0, 1426.0, -3.4},
    {0, 0, 1, 0, 0, 712.0, 0.1},
    {-2, 1, 0, 2, 2, -517.0, 1.2},
    {0, 0, 0, 2, 1, -386.0, -0.4},
    {0, 0, 1, 2, 2, -301.0, 0.0},
    {-2, -1, 0, 2, 2, 217.0, -0.5},
    {-2, 0, 1, 0, 0, -158.0, 0.0},
    {-2, 0, 0, 2, 1, 129.0, 0.1},
    {0, 0, -1, 2, 2, 123.0, 0.0},
    {2, 0, 0, 0, 0, 63.0, 0.0},
    {0, 0, 1, 0, 1, 63.0, 0.1},
    {2, 0, -1, 2, 2, -59.0, 0.0},
    {0, 0, -1, 0, 1, -58.0, -0.1},
    {0, 0, 1, 2, 1, -51.0, 0.0},
}};

} // namespace

double meeus_nutation_in_longitude_arcsec(double jde) {
    const double t = (jde - 2451545.0) / 36525.0;
    const double t2 = t * t, t3 = t2 * t;
    const double d = 297.85036 + 445267.111480 * t - 0.0019142 * t2 + t3 / 189474.0;
    const double m = 357.52772 + 35999.050340 * t - 0.0001603 * t2 - t3 / 300000.0;
    const double mp = 134.96298 + 477198.867398 * t + 0.0086972 * t2 + t3 / 56250.0;
    const double f = 93.27191 + 483202.017538 * t - 0.0036825 * t2 + t3 / 327270.0;
    const double om = 125.04452 - 1934.136261 * t + 0.0020708 * t2 + t3 / 450000.0;
    double sum = 0.0;
    for (const series_term& k : kTerms) {
        const double arg = k.d * d + k.m * m + k.mp * mp + k.f * f + k.om * om;
        sum += (k.sine + k.sine_t * t) * std::sin(std::fmod(arg, 360.0) * kDeg);
    }
    return sum * 1e-4;
}

} // namespace zarimek::mkddat
