// delta_t_measured.h -- Delta T = TT - UT from the measured values, for the
// table of the current rules: the one of sky/delta_t.cpp, which the sky over
// a place uses too, so that both reckon with the same Earth's rotation.
#pragma once

#include "sky/delta_t.h"

namespace zarimek::mkddat {

// Delta T in seconds for a Julian Day (UT or TT alike); throws
// std::domain_error before 1860.
inline double delta_t_measured_seconds(double jd) {
    return sky::delta_t_seconds(jd);
}

using sky::kDeltaTParabolaSecondsPerYear2;
using sky::kLastMeasuredYear;

} // namespace zarimek::mkddat
