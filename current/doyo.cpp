// doyo_of, doyo_name, ushi_name -- the doyo (土用) of a day and its ox days.
//
//   jdn      a JST day (Julian Day Number)
//   doyo     1 春土用, 2 夏土用, 3 秋土用, 4 冬土用
//   ushi     1 一の丑, 2 二の丑, 3 三の丑
//   returns  the doyo the day lies in (0 none) and, when the day is a 丑
//            day of it, its number counted from the doyo's first day (0
//            else); the UTF-8 names ("" out of range)
//
// A doyo begins on the day of the Sun's 27, 117, 207 or 297 deg (土用入り)
// and runs to the day before the next 立夏 (45), 立秋 (135), 立冬 (225) or
// 立春 (315), the 四立 18 deg further on: 17 to 19 days.  Its 丑 days come
// every twelfth day from the first one in it, so a doyo has two, now and
// then one or three.
//
// Calls: last_sun_event_by (event_lookup.cpp), day_kanshi (kanshi.cpp).
#include "current/almanac_rules.h"

#include <array>

namespace zarimek::current {

doyo_of_day doyo_of(std::int32_t jdn) {
    // The latest 土用入り (27 deg mod 90) or 四立 (45 deg mod 90) on or
    // before the day: the day lies in a doyo when it is an 入り.
    const sun_event* e =
        last_sun_event_by(jdn, [](int lon) { return lon % 90 == 27 || lon % 90 == 45; });
    if (e == nullptr || e->longitude % 90 != 27) {
        return {};
    }
    doyo_of_day d;
    d.doyo = (e->longitude - 27) / 90 + 1;
    if (branch_of(day_kanshi(jdn)) == 1) { // 丑
        const std::int32_t iri = e->at.jdn;
        const int first_ushi = iri + (1 - branch_of(day_kanshi(iri)) + 12) % 12;
        d.ushi = (jdn - first_ushi) / 12 + 1;
    }
    return d;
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
