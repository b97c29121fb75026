// principal_terms_between -- every principal term in a span of UT Julian
// Days, from libnova, each with its textbook-series instant beside it.
//
//   from_jd, to_jd  UT Julian Days; terms in [from_jd, to_jd) are listed
//   delta_t         Delta T (s) of a Julian Day
//   returns         the terms in time order
//
// The first target is the next multiple of 30 deg after the Sun's longitude
// a day before the span; each next one lies 30 deg on, a twelfth of the
// tropical year (30.44 days) later give or take a day, which is the guess.
// Both solutions of each term must lie within an hour of each other (they
// do, within seconds), so neither can have slipped to another crossing.
#include "principal_term_list.h"

#include "meeus_sun.h"
#include "principal_term_instant.h"
#include "sun_apparent_longitude.h"

#include <cmath>
#include <stdexcept>

namespace zarimek::mkddat {

std::vector<PrincipalTerm> principal_terms_between(double from_jd, double to_jd,
                                                   DeltaTFunction delta_t) {
    constexpr double kTwelfthOfYear = 365.24219 / 12.0;
    std::vector<PrincipalTerm> terms;
    const double start = from_jd - 1.0;
    int longitude = (static_cast<int>(std::floor(sun_apparent_longitude(start) / 30.0)) + 1) * 30;
    double guess =
        start + std::remainder(longitude - sun_apparent_longitude(start), 360.0) / 0.9856;
    for (;; longitude += 30) {
        PrincipalTerm p;
        p.longitude = longitude % 360;
        p.jde = sun_longitude_jde(sun_apparent_longitude, p.longitude, guess);
        p.series_jde = sun_longitude_jde(meeus_sun_apparent_longitude, p.longitude, p.jde);
        if (std::fabs(p.series_jde - p.jde) > 1.0 / 24.0 ||
            (!terms.empty() && p.jde - terms.back().jde < 25.0)) {
            throw std::runtime_error("principal_terms_between: solution left its term");
        }
        p.delta_t_s = delta_t(p.jde - delta_t(p.jde) / 86400.0);
        p.jd_ut = p.jde - p.delta_t_s / 86400.0;
        if (p.jd_ut >= to_jd) {
            break;
        }
        if (p.jd_ut >= from_jd) {
            terms.push_back(p);
        }
        guess = p.jde + kTwelfthOfYear;
    }
    return terms;
}

} // namespace zarimek::mkddat
