// doyo_of, doyo_name, ushi_name -- the doyo (土用) of a day and its ox days.
//
//   jdn      a JST day (Julian Day Number)
//   doyo     1 春土用, 2 夏土用, 3 秋土用, 4 冬土用
//   ushi     1 一の丑, 2 二の丑, 3 三の丑
//   returns  the doyo the day lies in (0 none) and, when the day is a 丑
//            day of it, its number counted from the doyo's first day (0
//            else); the Shift-JIS names ("" out of range)
//
// A doyo begins on the day of the Sun's 27, 117, 207 or 297 deg (土用入り)
// and runs to the day before the next 立夏 (45), 立秋 (135), 立冬 (225) or
// 立春 (315), the 四立 18 deg further on: some 18 days.  Walking back
// from the latest Sun's event on or before the day, a 土用入り met before
// any 四立 means the day lies in that doyo.  Its 丑 days come
// every twelfth day from the first one in it, so a doyo has two, now and
// then one or three.
#include "current/almanac_rules.h"

#include <array>

namespace zarimek::current {

doyo_of_day doyo_of(std::int32_t jdn) {
    const sun_event* const first = sun_events().data();
    const sun_event* last = last_sun_event_by(jdn);
    const sun_event* e = last == nullptr ? first : last + 1;
    // The latest event on or before the day: a 四立 or a 中気 in between
    // ends or precedes the doyo, a 土用入り may begin it.
    while (e != first) {
        --e;
        const int lon = e->longitude;
        if (lon % 90 == 27) {
            const std::int32_t iri = e->at.jdn;
            doyo_of_day d;
            d.doyo = (lon - 27) / 90 + 1;
            if (branch_of(day_kanshi(jdn)) == 1) { // 丑
                const int first_ushi = iri + (1 - branch_of(day_kanshi(iri)) + 12) % 12;
                d.ushi = (jdn - first_ushi) / 12 + 1;
            }
            return d;
        }
        if (lon % 90 == 45) { // a 四立 (45, 135, 225, 315) after the last 入り
            return {};
        }
    }
    return {};
}

const char* doyo_name(int doyo) {
    static constexpr std::array<const char*, 4> kNames = {"春土用", "夏土用", "秋土用", "冬土用"};
    return doyo >= 1 && doyo <= 4 ? kNames[static_cast<std::size_t>(doyo - 1)] : "";
}

const char* ushi_name(int ushi) {
    static constexpr std::array<const char*, 3> kNames = {"一の丑", "二の丑", "三の丑"};
    return ushi >= 1 && ushi <= 3 ? kNames[static_cast<std::size_t>(ushi - 1)] : "";
}

} // namespace zarimek::current
