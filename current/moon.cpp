// moon_age_tenths_of, moon_phase_of, moon_phase_name -- the moon of a day.
//
//   jdn      a JST day (Julian Day Number)
//   phase    0 新月, 1 上弦, 2 満月, 3 下弦
//   returns  the moon's age at 12:00 JST of the day in tenths of a day: the
//            days since the latest new moon at or before that noon, rounded
//            half up to a tenth (-1 when the table holds none); the phase
//            whose instant falls on the day with its time (minute_of), or
//            {-1, -1}; the phase's UTF-8 name ("" out of range)
//
// The phases are the instants at which the Moon's apparent elongation
// from the Sun reaches 0 (新月), 90 (上弦), 180 (満月) and 270 deg (下弦).
// The age of 2026-12-20 is 11.1.  The age is counted in whole seconds of
// the table: s seconds are s / 86400 days, and (10 s + 43200) / 86400 in
// integers is that in tenths rounded half up.
//
// Calls: last_new_moon_by, moon_event_on, minute_of (event_lookup.cpp).
#include "current/almanac_rules.h"

#include <array>

namespace zarimek::current {

int moon_age_tenths_of(std::int32_t jdn) {
    constexpr std::int32_t kNoon = 12 * 3600;
    const moon_event* nm = last_new_moon_by({jdn, kNoon});
    if (nm == nullptr) {
        return -1;
    }
    const std::int64_t seconds =
        static_cast<std::int64_t>(jdn - nm->at.jdn) * 86400 + kNoon - nm->at.second;
    return static_cast<int>((10 * seconds + 43200) / 86400);
}

phase_of_day moon_phase_of(std::int32_t jdn) {
    const moon_event* e = moon_event_on(jdn);
    if (e == nullptr) {
        return {};
    }
    return {e->elongation / 90, minute_of(e->at.second)};
}

const char* moon_phase_name(int phase) {
    static constexpr std::array<const char*, 4> kNames = {"新月", "上弦", "満月", "下弦"};
    return phase >= 0 && phase < 4 ? kNames[static_cast<std::size_t>(phase)] : "";
}

} // namespace zarimek::current
