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
// Calls: last_sun_event_by (event_lookup.cpp), day_kanshi (kanshi.cpp).
#include "current/almanac_rules.h"

namespace zarimek::current {
namespace {

bool is_solstice(int longitude) {
    return longitude == 90 || longitude == 270;
}

// The switch day of a solstice.
std::int32_t switch_day(const sun_event& solstice) {
    const std::int32_t day = solstice.at.jdn;
    const int sign = day_kanshi(day);
    return sign < 30 ? day - sign : day + 60 - sign;
}

int star_wrapped(int n) {
    return ((n - 1) % 9 + 9) % 9 + 1;
}

} // namespace

kyusei_of_day kyusei_day_of(std::int32_t jdn) {
    // A switch lies at most 30 days after its solstice: the latest
    // solstice up to 30 days on is the day's, or the one before it.
    const sun_event* solstice = last_sun_event_by(jdn + 30, is_solstice);
    if (solstice != nullptr && switch_day(*solstice) > jdn) {
        solstice = last_sun_event_by(solstice->at.jdn - 1, is_solstice);
    }
    if (solstice == nullptr) {
        return {};
    }
    const std::int32_t from = switch_day(*solstice);
    const int n = jdn - from; // days since the switch
    const bool yoton = solstice->longitude == 270;
    if (n >= 210) {
        // The next solstice lies 175..190 days after this one.
        const sun_event* next = last_sun_event_by(solstice->at.jdn + 200, is_solstice);
        if (next == nullptr || next == solstice) {
            return {};
        }
        if (switch_day(*next) - from == 240) {
            const int m = n - 210; // days into the other count
            return yoton ? kyusei_of_day{star_wrapped(3 - m), false}
                         : kyusei_of_day{star_wrapped(7 + m), true};
        }
    }
    return yoton ? kyusei_of_day{star_wrapped(1 + n), true}
                 : kyusei_of_day{star_wrapped(9 - n), false};
}

} // namespace zarimek::current
