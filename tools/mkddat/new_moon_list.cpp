// new_moons_between -- every new moon in a span of UT Julian Days, from
// libnova, each with its textbook-series instant beside it.
//
//   from_jd, to_jd  UT Julian Days; new moons in [from_jd, to_jd) are listed
//   delta_t         Delta T (s) of a Julian Day
//   returns         the new moons in time order
//
// The series gives each lunation's instant to within a minute; it serves as
// the starting guess and as the independent check, and the libnova solution
// must stay within half a day of it (it does, by minutes).
#include "new_moon_list.h"

#include "meeus_new_moon.h"
#include "new_moon_instant.h"

#include <cmath>
#include <stdexcept>

namespace zarimek::mkddat {

std::vector<NewMoon> new_moons_between(double from_jd, double to_jd, DeltaTFunction delta_t) {
    std::vector<NewMoon> moons;
    // Start one lunation early: TT runs ahead of UT by Delta T.
    for (int k = first_lunation_after(from_jd) - 1;; ++k) {
        NewMoon m;
        m.lunation = k;
        m.meeus_jde = meeus_new_moon_jde(k);
        m.jde = new_moon_jde(m.meeus_jde);
        if (std::fabs(m.jde - m.meeus_jde) > 0.5) {
            throw std::runtime_error("new_moons_between: solution left its lunation");
        }
        // Delta T changes by milliseconds within a day: one refinement suffices.
        m.delta_t_s = delta_t(m.jde - delta_t(m.jde) / 86400.0);
        m.jd_ut = m.jde - m.delta_t_s / 86400.0;
        if (m.jd_ut >= to_jd) {
            break;
        }
        if (m.jd_ut >= from_jd) {
            moons.push_back(m);
        }
    }
    return moons;
}

} // namespace zarimek::mkddat
