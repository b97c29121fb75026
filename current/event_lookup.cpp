// sun_event_on, last_sun_event_by, moon_event_on,
// last_new_moon_by, minute_of -- the lookups of the almanac in the
// compiled table of timed events.
//
//   jdn        a JST day (Julian Day Number)
//   wanted     which longitudes of the Sun's events to take
//   at         an instant (JST day and second)
//   returns    a pointer into the table, or nullptr when it holds no such
//              event
//
// minute_of(second) is an instant's time to the minute, rounded to the
// nearest, except that an instant from 23:59:30 on gives 23:59, so that the
// time shown always lies on the day it is shown on (rounding would give
// 24:00): 雨水 of 2030-02-18 23:59:55 shows 23:59.
//
// Both lists are in time order: a binary search finds the first event of a
// day, and a walk back from there the latest one of a kind (the kinds
// asked for come at least every 30 deg, within three events).
#include "current/almanac_rules.h"

#include <algorithm>

namespace zarimek::current {
namespace {

template <class Event>
const Event* first_on_or_after(std::span<const Event> events, std::int32_t jdn) {
    return std::lower_bound(events.data(), events.data() + events.size(), jdn,
                            [](const Event& e, std::int32_t day) { return e.at.jdn < day; });
}

} // namespace

const sun_event* sun_event_on(std::int32_t jdn) {
    const auto sun = sun_events();
    const sun_event* e = first_on_or_after(sun, jdn);
    return e != sun.data() + sun.size() && e->at.jdn == jdn ? e : nullptr;
}

const sun_event* last_sun_event_by(std::int32_t jdn, bool (*wanted)(int longitude)) {
    const auto sun = sun_events();
    for (const sun_event* e = first_on_or_after(sun, jdn + 1); e != sun.data();) {
        --e;
        if (wanted(e->longitude)) {
            return e;
        }
    }
    return nullptr;
}

const moon_event* moon_event_on(std::int32_t jdn) {
    const auto moon = moon_events();
    const moon_event* e = first_on_or_after(moon, jdn);
    return e != moon.data() + moon.size() && e->at.jdn == jdn ? e : nullptr;
}

const moon_event* last_new_moon_by(jst_instant at) {
    const auto moon = moon_events();
    const moon_event* e = std::upper_bound(
        moon.data(), moon.data() + moon.size(), at, [](const jst_instant& a, const moon_event& m) {
            return a.jdn < m.at.jdn || (a.jdn == m.at.jdn && a.second < m.at.second);
        });
    while (e != moon.data()) {
        --e;
        if (e->elongation == 0) {
            return e;
        }
    }
    return nullptr;
}

int minute_of(std::int32_t second) {
    return std::min((second + 30) / 60, 24 * 60 - 1);
}

} // namespace zarimek::current
