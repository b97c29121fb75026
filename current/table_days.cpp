// new_moon_days, principal_terms -- the days of the new moons and of the
// principal terms (the Sun's apparent longitude a multiple of 30 deg), which
// the month rule and the equinox days read, taken from the timed events of
// the compiled table (sun_events, moon_events).
//
// Each list is built once, on the first call, and only read afterwards
// (the initialisation of a function-local static is thread-safe).
#include "current/almanac.h"
#include "current/current.h"

#include <vector>

namespace zarimek::current {

std::span<const std::int32_t> new_moon_days() {
    static const std::vector<std::int32_t> days = [] {
        std::vector<std::int32_t> v;
        for (const moon_event& e : moon_events()) {
            if (e.elongation == 0) {
                v.push_back(e.at.jdn);
            }
        }
        return v;
    }();
    return days;
}

std::span<const principal_term> principal_terms() {
    static const std::vector<principal_term> terms = [] {
        std::vector<principal_term> v;
        for (const sun_event& e : sun_events()) {
            if (e.longitude % 30 == 0) {
                v.push_back({e.at.jdn, e.longitude});
            }
        }
        return v;
    }();
    return terms;
}

} // namespace zarimek::current
