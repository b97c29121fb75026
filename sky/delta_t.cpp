// delta_t_seconds -- Delta T = TT - UT from measured values: the Delta T of
// the current rules' table (tools/mkddat) and of the sky over a place.
//
//   jd       Julian Day (UT or TT: Delta T changes by far less than a
//            millisecond in the minute between them)
//   returns  Delta T in seconds
//
// 1860..2025: the values at the beginning of each year as tabulated in the
// Astronomical Almanac's historical Delta T table (Stephenson & Morrison's
// reductions of lunar occultations up to 1955, then the IERS/USNO values
// derived from atomic time and UT1, rounded to 0.01 s; 2021-2025 from the
// IERS Bulletin A values of UT1 - UTC and TAI - UTC = 37 s), interpolated
// linearly between years.  Their uncertainty is about 0.1 s before 1900 and
// a few milliseconds after 1960: far below what moves a day.
//
// After 2025.0 an extrapolation: Delta T(y) = D + c (y - 2025)^2 with
// D = 69.14 s the last measured value and c = 0.0031 s/yr^2 (31 s per
// century squared, the long-term parabola of the tidal slowing of the
// Earth's rotation, Stephenson, Morrison & Hohenkerk 2016).  It joins the
// measurements continuously with zero slope (the measured slope of
// 2020-2025 is -0.04 s/yr: the Earth has lately turned slightly fast) and
// gives 69.2 s in 2030, 71.1 s in 2050, 86.6 s in 2100.  Nobody can predict
// the decade fluctuations (a few seconds to 20 s over a century): the
// near-midnight list of the table shows where they could move a day.
#include "sky/delta_t.h"

#include <array>
#include <cmath>
#include <stdexcept>

namespace zarimek::sky {
namespace {

constexpr int kFirstMeasuredYear = 1860;

// Delta T at the beginning of each year 1860..2025, seconds.
constexpr std::array<double, kLastMeasuredYear - kFirstMeasuredYear + 1> kMeasured = {
    7.88,  7.82,  7.54,  6.97,  6.40,  6.02,  5.41,  4.10,  2.92,  1.82,  // 1860
    1.61,  0.10,  -1.02, -1.28, -2.69, -3.24, -3.64, -4.54, -4.71, -5.11, // 1870
    -5.40, -5.42, -5.20, -5.46, -5.46, -5.79, -5.63, -5.64, -5.80, -5.66, // 1880
    -5.87, -6.01, -6.19, -6.64, -6.44, -6.47, -6.09, -5.76, -4.66, -3.74, // 1890
    -2.72, -1.54, -0.02, 1.24,  2.64,  3.86,  5.37,  6.14,  7.75,  9.13,  // 1900
    10.46, 11.53, 13.36, 14.65, 16.01, 17.20, 18.24, 19.06, 20.25, 20.95, // 1910
    21.16, 22.25, 22.41, 23.03, 23.49, 23.62, 23.86, 24.49, 24.34, 24.08, // 1920
    24.02, 24.00, 23.87, 23.95, 23.86, 23.93, 23.73, 23.92, 23.96, 24.02, // 1930
    24.33, 24.83, 25.30, 25.70, 26.24, 26.77, 27.28, 27.78, 28.25, 28.71, // 1940
    29.15, 29.57, 29.97, 30.36, 30.72, 31.07, 31.35, 31.68, 32.18, 32.68, // 1950
    33.15, 33.59, 34.00, 34.47, 35.03, 35.73, 36.54, 37.43, 38.29, 39.20, // 1960
    40.18, 41.17, 42.23, 43.37, 44.49, 45.48, 46.46, 47.52, 48.53, 49.59, // 1970
    50.54, 51.38, 52.17, 52.96, 53.79, 54.34, 54.87, 55.32, 55.82, 56.30, // 1980
    56.86, 57.57, 58.31, 59.12, 59.98, 60.78, 61.63, 62.30, 62.97, 63.47, // 1990
    63.83, 64.09, 64.30, 64.47, 64.57, 64.69, 64.85, 65.15, 65.46, 65.78, // 2000
    66.07, 66.32, 66.60, 66.91, 67.28, 67.64, 68.10, 68.59, 68.97, 69.22, // 2010
    69.36, 69.36, 69.29, 69.20, 69.18, 69.14,                             // 2020
};

} // namespace

double delta_t_seconds(double jd) {
    // Decimal year; J2000.0 is JD 2451545.0 and a Julian year 365.25 days
    // (the year's start is off by under half a day: 0.0001 s here).
    const double y = 2000.0 + (jd - 2451545.0) / 365.25;
    if (y < kFirstMeasuredYear) {
        throw std::domain_error("delta_t_seconds: before 1860");
    }
    if (y >= kLastMeasuredYear) {
        const double t = y - kLastMeasuredYear;
        return kMeasured.back() + kDeltaTParabolaSecondsPerYear2 * t * t;
    }
    const double whole = std::floor(y);
    const auto i = static_cast<std::size_t>(whole) - kFirstMeasuredYear;
    const double f = y - whole;
    return kMeasured[i] + f * (kMeasured[i + 1] - kMeasured[i]);
}

} // namespace zarimek::sky
