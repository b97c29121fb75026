// new_moons_between, moon_phases_between -- every new moon, or every phase,
// in a span of UT Julian Days, from libnova, each with its textbook-series
// instant beside it.
//
//   from_jd, to_jd  UT Julian Days; events in [from_jd, to_jd) are listed
//   delta_t         Delta T (s) of a Julian Day
//   returns         the events in time order
//
// The series gives each phase's instant to within a minute; it serves as
// the starting guess and as the independent check, and the libnova solution
// must stay within half a day of it (it does, by minutes).  The phases of a
// lunation follow one another a quarter of it apart (6.5 to 8.5 days), so
// a quarter too close to its neighbours means a solution slipped.
#include "new_moon_list.h"

#include "meeus_new_moon.h"
#include "new_moon_instant.h"

#include <cmath>
#include <stdexcept>

namespace zarimek::mkddat {
namespace {

listed_new_moon solve_phase(int k, int quarter, delta_t_function delta_t) {
    listed_new_moon m;
    m.lunation = k;
    m.meeus_jde = meeus_moon_phase_jde(k, quarter);
    m.jde = moon_phase_jde(m.meeus_jde, 90 * quarter);
    if (std::fabs(m.jde - m.meeus_jde) > 0.5) {
        throw std::runtime_error("moon phases: solution left its lunation");
    }
    // Delta T changes by milliseconds within a day: one refinement suffices.
    m.delta_t_s = delta_t(m.jde - delta_t(m.jde) / 86400.0);
    m.jd_ut = m.jde - m.delta_t_s / 86400.0;
    return m;
}

} // namespace

std::vector<listed_new_moon> new_moons_between(double from_jd, double to_jd,
                                               delta_t_function delta_t) {
    std::vector<listed_new_moon> moons;
    // Start one lunation early: TT runs ahead of UT by Delta T.
    for (int k = first_lunation_after(from_jd) - 1;; ++k) {
        const listed_new_moon m = solve_phase(k, 0, delta_t);
        if (m.jd_ut >= to_jd) {
            break;
        }
        if (m.jd_ut >= from_jd) {
            moons.push_back(m);
        }
    }
    return moons;
}

std::vector<moon_phase> moon_phases_between(double from_jd, double to_jd,
                                            delta_t_function delta_t) {
    std::vector<moon_phase> phases;
    // Two lunations early: the last quarter of the lunation before the first
    // new moon may lie in the span.
    for (int k = first_lunation_after(from_jd) - 2;; ++k) {
        for (int quarter = 0; quarter < 4; ++quarter) {
            const moon_phase p{solve_phase(k, quarter, delta_t), quarter, 90 * quarter};
            if (p.at.jd_ut >= to_jd) {
                return phases;
            }
            if (p.at.jd_ut < from_jd) {
                continue;
            }
            if (!phases.empty()) {
                const double gap = p.at.jd_ut - phases.back().at.jd_ut;
                if (gap < 6.0 || gap > 9.0) {
                    throw std::runtime_error("moon_phases_between: phases out of step");
                }
            }
            phases.push_back(p);
        }
    }
}

} // namespace zarimek::mkddat
