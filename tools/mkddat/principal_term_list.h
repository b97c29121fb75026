// principal_term_list.h -- every principal term (the Sun's apparent
// longitude a multiple of 30 deg) of a span of time, with its instants.
#pragma once

#include "new_moon_list.h"

#include <vector>

namespace zarimek::mkddat {

struct PrincipalTerm {
    int longitude = 0;       // 0, 30, ..., 330 degrees
    double jde = 0.0;        // TT, libnova
    double delta_t_s = 0.0;  // TT - UT, seconds
    double jd_ut = 0.0;      // UT
    double series_jde = 0.0; // TT, textbook series (independent check)
};

// The principal terms whose instants lie in [from_jd, to_jd) (UT Julian
// Days), in time order.
std::vector<PrincipalTerm> principal_terms_between(double from_jd, double to_jd,
                                                   DeltaTFunction delta_t);

} // namespace zarimek::mkddat
