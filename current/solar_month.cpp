// setsugetsu_of -- the solar month (節月) of a day.
//
//   jdn      a JST day (Julian Day Number)
//   returns  1..12: 1 (寅月) from the day of 立春 (315 deg), 2 from 啓蟄
//            (345), 3 清明 (15), 4 立夏 (45), 5 芒種 (75), 6 小暑 (105),
//            7 立秋 (135), 8 白露 (165), 9 寒露 (195), 10 立冬 (225), 11 大雪
//            (255), 12 小寒 (285); 0 when the table holds no 節 on or before
//            the day
//
// The 節 are the odd multiples of 15 deg (longitude mod 30 = 15); the day
// of a 節 belongs to the month it begins.  The latest Sun's event on or
// before the day is found, then the 節 at or before it (at most three
// events back: the table's longitudes between two 節 are a 中気 and at
// most one zassetsu longitude).
//
// Calls: last_sun_event_by (event_lookup.cpp).
#include "current/almanac_rules.h"

namespace zarimek::current {

int setsugetsu_of(std::int32_t jdn) {
    const sun_event* setsu = last_sun_event_by(jdn, [](int lon) { return lon % 30 == 15; });
    return setsu == nullptr ? 0 : (setsu->longitude - 315 + 360) % 360 / 30 + 1;
}

} // namespace zarimek::current
