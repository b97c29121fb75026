// meeus_moon_phase_jde, meeus_new_moon_jde -- instants of the Moon's phases
// from the mean lunation and the periodic corrections of Meeus, Astronomical
// Algorithms (2nd ed.), ch. 49.
//
//   k        lunation number, k = 0 the new moon of 2000 January 6
//   quarter  0 new moon, 1 first quarter, 2 full moon, 3 last quarter: the
//            phase k + quarter / 4 of the series
//   returns  Julian Ephemeris Day (TT) of the true phase
//
// The mean phase and the arguments E, M, M', F, Omega are those of
// k + quarter / 4; the periodic terms differ for the new moon, the full
// moon and the two quarters (which add or subtract W), the fourteen
// planetary terms are common.  Meeus gives the series' error against
// ELP 2000-82 as a few seconds typically and well under a minute at worst;
// it serves here as the starting guess and the independent check of the
// libnova computation.
#include "meeus_new_moon.h"

#include <array>
#include <cmath>
#include <numbers>

namespace zarimek::mkddat {
namespace {

constexpr double kDeg = std::numbers::pi / 180.0;

double sin_deg(double x) {
    return std::sin(std::fmod(x, 360.0) * kDeg);
}

double cos_deg(double x) {
    return std::cos(std::fmod(x, 360.0) * kDeg);
}

struct lunation_arguments {
    double e = 0.0, m = 0.0, mp = 0.0, f = 0.0, om = 0.0; // degrees, e a factor
};

double new_moon_terms(const lunation_arguments& a) {
    const double e = a.e, m = a.m, mp = a.mp, f = a.f, om = a.om;
    return -0.40720 * sin_deg(mp) + 0.17241 * e * sin_deg(m) + 0.01608 * sin_deg(2 * mp) +
           0.01039 * sin_deg(2 * f) + 0.00739 * e * sin_deg(mp - m) -
           0.00514 * e * sin_deg(mp + m) + 0.00208 * e * e * sin_deg(2 * m) -
           0.00111 * sin_deg(mp - 2 * f) - 0.00057 * sin_deg(mp + 2 * f) +
           0.00056 * e * sin_deg(2 * mp + m) - 0.00042 * sin_deg(3 * mp) +
           0.00042 * e * sin_deg(m + 2 * f) + 0.00038 * e * sin_deg(m - 2 * f) -
           0.00024 * e * sin_deg(2 * mp - m) - 0.00017 * sin_deg(om) -
           0.00007 * sin_deg(mp + 2 * m) + 0.00004 * sin_deg(2 * mp - 2 * f) +
           0.00004 * sin_deg(3 * m) + 0.00003 * sin_deg(mp + m - 2 * f) +
           0.00003 * sin_deg(2 * mp + 2 * f) - 0.00003 * sin_deg(mp + m + 2 * f) +
           0.00003 * sin_deg(mp - m + 2 * f) - 0.00002 * sin_deg(mp - m - 2 * f) -
           0.00002 * sin_deg(3 * mp + m) + 0.00002 * sin_deg(4 * mp);
}

double full_moon_terms(const lunation_arguments& a) {
    const double e = a.e, m = a.m, mp = a.mp, f = a.f, om = a.om;
    return -0.40614 * sin_deg(mp) + 0.17302 * e * sin_deg(m) + 0.01614 * sin_deg(2 * mp) +
           0.01043 * sin_deg(2 * f) + 0.00734 * e * sin_deg(mp - m) -
           0.00515 * e * sin_deg(mp + m) + 0.00209 * e * e * sin_deg(2 * m) -
           0.00111 * sin_deg(mp - 2 * f) - 0.00057 * sin_deg(mp + 2 * f) +
           0.00056 * e * sin_deg(2 * mp + m) - 0.00042 * sin_deg(3 * mp) +
           0.00042 * e * sin_deg(m + 2 * f) + 0.00038 * e * sin_deg(m - 2 * f) -
           0.00024 * e * sin_deg(2 * mp - m) - 0.00017 * sin_deg(om) -
           0.00007 * sin_deg(mp + 2 * m) + 0.00004 * sin_deg(2 * mp - 2 * f) +
           0.00004 * sin_deg(3 * m) + 0.00003 * sin_deg(mp + m - 2 * f) +
           0.00003 * sin_deg(2 * mp + 2 * f) - 0.00003 * sin_deg(mp + m + 2 * f) +
           0.00003 * sin_deg(mp - m + 2 * f) - 0.00002 * sin_deg(mp - m - 2 * f) -
           0.00002 * sin_deg(3 * mp + m) + 0.00002 * sin_deg(4 * mp);
}

// The quarters' terms, with +W for the first and -W for the last.
double quarter_terms(const lunation_arguments& a, bool first) {
    const double e = a.e, m = a.m, mp = a.mp, f = a.f, om = a.om;
    const double c = -0.62801 * sin_deg(mp) + 0.17172 * e * sin_deg(m) -
                     0.01183 * e * sin_deg(mp + m) + 0.00862 * sin_deg(2 * mp) +
                     0.00804 * sin_deg(2 * f) + 0.00454 * e * sin_deg(mp - m) +
                     0.00204 * e * e * sin_deg(2 * m) - 0.00180 * sin_deg(mp - 2 * f) -
                     0.00070 * sin_deg(mp + 2 * f) - 0.00040 * sin_deg(3 * mp) -
                     0.00034 * e * sin_deg(2 * mp - m) + 0.00032 * e * sin_deg(m + 2 * f) +
                     0.00032 * e * sin_deg(m - 2 * f) - 0.00028 * e * e * sin_deg(mp + 2 * m) +
                     0.00027 * e * sin_deg(2 * mp + m) - 0.00017 * sin_deg(om) -
                     0.00005 * sin_deg(mp - m - 2 * f) + 0.00004 * sin_deg(2 * mp + 2 * f) -
                     0.00004 * sin_deg(mp + m + 2 * f) + 0.00004 * sin_deg(mp - 2 * m) +
                     0.00003 * sin_deg(mp + m - 2 * f) + 0.00003 * sin_deg(3 * m) +
                     0.00002 * sin_deg(2 * mp - 2 * f) + 0.00002 * sin_deg(mp - m + 2 * f) -
                     0.00002 * sin_deg(3 * mp + m);
    const double w = 0.00306 - 0.00038 * e * cos_deg(m) + 0.00026 * cos_deg(mp) -
                     0.00002 * cos_deg(mp - m) + 0.00002 * cos_deg(mp + m) +
                     0.00002 * cos_deg(2 * f);
    return first ? c + w : c - w;
}

} // namespace

double meeus_moon_phase_jde(int k_int, int quarter) {
    const double k = k_int + quarter / 4.0;
    const double t = k / 1236.85;
    const double t2 = t * t, t3 = t2 * t, t4 = t3 * t;

    const double jde =
        2451550.09766 + 29.530588861 * k + 0.00015437 * t2 - 0.000000150 * t3 + 0.00000000073 * t4;
    lunation_arguments a;
    a.e = 1.0 - 0.002516 * t - 0.0000074 * t2;
    a.m = 2.5534 + 29.10535670 * k - 0.0000014 * t2 - 0.00000011 * t3;
    a.mp = 201.5643 + 385.81693528 * k + 0.0107582 * t2 + 0.00001238 * t3 - 0.000000058 * t4;
    a.f = 160.7108 + 390.67050284 * k - 0.0016118 * t2 - 0.00000227 * t3 + 0.000000011 * t4;
    a.om = 124.7746 - 1.56375588 * k + 0.0020672 * t2 + 0.00000215 * t3;

    double c = quarter == 0   ? new_moon_terms(a)
               : quarter == 2 ? full_moon_terms(a)
                              : quarter_terms(a, quarter == 1);

    // The planetary arguments A1..A14 and their amplitudes (days).
    const std::array<double, 14> arg = {299.77 + 0.107408 * k - 0.009173 * t2,
                                        251.88 + 0.016321 * k,
                                        251.83 + 26.651886 * k,
                                        349.42 + 36.412478 * k,
                                        84.66 + 18.206239 * k,
                                        141.74 + 53.303771 * k,
                                        207.14 + 2.453732 * k,
                                        154.84 + 7.306860 * k,
                                        34.52 + 27.261239 * k,
                                        207.19 + 0.121824 * k,
                                        291.34 + 1.844379 * k,
                                        161.72 + 24.198154 * k,
                                        239.56 + 25.513099 * k,
                                        331.55 + 3.592518 * k};
    constexpr std::array<double, 14> amplitude = {0.000325, 0.000165, 0.000164, 0.000126, 0.000110,
                                                  0.000062, 0.000060, 0.000056, 0.000047, 0.000042,
                                                  0.000040, 0.000037, 0.000035, 0.000023};
    for (std::size_t i = 0; i < arg.size(); ++i) {
        c += amplitude[i] * sin_deg(arg[i]);
    }
    return jde + c;
}

double meeus_new_moon_jde(int k) {
    return meeus_moon_phase_jde(k, 0);
}

int first_lunation_after(double jde) {
    int k = static_cast<int>(std::floor((jde - 2451550.09766) / 29.530588861)) - 1;
    while (meeus_new_moon_jde(k) < jde) {
        ++k;
    }
    return k;
}

} // namespace zarimek::mkddat
