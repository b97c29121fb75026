// delta_t_measured.h -- Delta T = TT - UT from the measured values, for the
// table of the current rules.
#pragma once

namespace zarimek::mkddat {

// Delta T in seconds for a Julian Day (UT or TT alike): the measured values
// of 1860..2025 interpolated, then a slow parabola (see the .cpp).  Throws
// std::domain_error before 1860.
double delta_t_measured_seconds(double jd);

// The last year with a measured value, and the parabola's coefficient.
inline constexpr int kLastMeasuredYear = 2025;
inline constexpr double kDeltaTParabolaSecondsPerYear2 = 0.0031;

} // namespace zarimek::mkddat
