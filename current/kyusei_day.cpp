// kyusei_day_of -- the 九星 of a day, with its 陽遁 and 陰遁 and their 閏.
//
//   jdn      a JST day (Julian Day Number)
//   returns  the day's star 1..9 (1 一白水星 .. 9 九紫火星) and whether the
//            stars count up that day (陽遁) or down (陰遁); {0, false} when
//            the table lacks the solstices around the day
//
// Each 冬至 (270 deg) and 夏至 (90 deg) has a switch day: the 甲子 on or
// before the solstice's JST day when that day's sign is 0..29 (甲子 ..
// 癸巳), else the 甲子 after it.  From a 冬至's switch the 陽遁 runs, one
// star up a day (九紫 then 一白), beginning with 一白; from a 夏至's the
// 陰遁, one star down a day, beginning with 九紫.  Switch days are 180 or
// 240 days apart.  In a span of 240 the last 60 days are the 閏: 30 go on
// as before, and at the 甲午 30 days before the next switch the other count
// begins with the star that brings the next switch day to its first star:
// the 陰遁 with 三碧 after a 陽遁 (2020-06-20), the 陽遁 with 七赤 after
// a 陰遁 (2008-12-20), so that the star of the 甲午 repeats that of the
// day before.
//
// The switch days are listed once, on the first call, from the table's
// solstices (the initialisation of a function-local static is thread-safe);
// a day's star is then one binary search away.
//
// Calls: sun_events (terms_table.cpp), day_kanshi (kanshi.cpp).
#include "current/almanac_rules.h"

#include <algorithm>
#include <vector>

namespace zarimek::current {
namespace {

struct switch_day {
    std::int32_t jdn = 0;
    bool yoton = false; // a 冬至's: the 陽遁 begins
};

// The switch day of a solstice's day.
std::int32_t switch_of(std::int32_t solstice_day) {
    const int sign = day_kanshi(solstice_day);
    return sign < 30 ? solstice_day - sign : solstice_day + 60 - sign;
}

const std::vector<switch_day>& switch_days() {
    static const std::vector<switch_day> days = [] {
        std::vector<switch_day> v;
        for (const sun_event& e : sun_events()) {
            if (e.longitude == 90 || e.longitude == 270) {
                v.push_back({switch_of(e.at.jdn), e.longitude == 270});
            }
        }
        return v;
    }();
    return days;
}

int star_wrapped(int n) {
    return ((n - 1) % 9 + 9) % 9 + 1;
}

} // namespace

kyusei_of_day kyusei_day_of(std::int32_t jdn) {
    const std::vector<switch_day>& switches = switch_days();
    const auto after =
        std::upper_bound(switches.begin(), switches.end(), jdn,
                         [](std::int32_t day, const switch_day& s) { return day < s.jdn; });
    if (after == switches.begin()) {
        return {};
    }
    const switch_day& from = *(after - 1);
    const int n = jdn - from.jdn; // days since the switch
    if (n >= 210) {
        if (after == switches.end()) {
            return {}; // the span's length is beyond the table
        }
        if (after->jdn - from.jdn == 240) {
            const int m = n - 210; // days into the other count
            return from.yoton ? kyusei_of_day{star_wrapped(3 - m), false}
                              : kyusei_of_day{star_wrapped(7 + m), true};
        }
    }
    return from.yoton ? kyusei_of_day{star_wrapped(1 + n), true}
                      : kyusei_of_day{star_wrapped(9 - n), false};
}

} // namespace zarimek::current
