// delta_t.h -- Delta T = TT - UT, in seconds, from the measured values: the
// one Delta T of the current rules, used by the generator of their table
// (tools/mkddat) and by the sky over a place (sky.h).
#pragma once

namespace zarimek::sky {

// Delta T in seconds for a Julian Day (UT or TT alike): the measured values
// of 1860..2025 interpolated, then a slow parabola (see delta_t.cpp).
// Throws std::domain_error before 1860.
double delta_t_seconds(double jd);

// The last year with a measured value, and the parabola's coefficient.
inline constexpr int kLastMeasuredYear = 2025;
inline constexpr double kDeltaTParabolaSecondsPerYear2 = 0.0031;

} // namespace zarimek::sky
