// sekki_of, sekki_name -- the twenty-four terms (二十四節気).
//
//   jdn      a JST day (Julian Day Number)
//   sekki    a term, its longitude / 15: 0 春分 (0 deg) .. 23 啓蟄 (345)
//   returns  the term whose instant falls on the day, with its time in
//            minutes after midnight rounded (minute_of), or {-1, -1}; the
//            term's UTF-8 name ("" out of range)
//
// A term is the instant at which the Sun's apparent longitude reaches a
// multiple of 15 deg; it falls on the JST day that holds the instant:
//   小寒 285, 大寒 300, 立春 315, 雨水 330, 啓蟄 345, 春分 0, 清明 15,
//   穀雨 30, 立夏 45, 小満 60, 芒種 75, 夏至 90, 小暑 105, 大暑 120,
//   立秋 135, 処暑 150, 白露 165, 秋分 180, 寒露 195, 霜降 210, 立冬 225,
//   小雪 240, 大雪 255, 冬至 270.
//
// Calls: sun_event_on, minute_of (event_lookup.cpp).
#include "current/almanac_rules.h"

#include <array>

namespace zarimek::current {

sekki_of_day sekki_of(std::int32_t jdn) {
    const sun_event* e = sun_event_on(jdn);
    if (e == nullptr || e->longitude % 15 != 0) {
        return {};
    }
    return {e->longitude / 15, minute_of(e->at.second)};
}

const char* sekki_name(int sekki) {
    static constexpr std::array<const char*, 24> kNames = {
        "春分", "清明", "穀雨", "立夏", "小満", "芒種", "夏至", "小暑",
        "大暑", "立秋", "処暑", "白露", "秋分", "寒露", "霜降", "立冬",
        "小雪", "大雪", "冬至", "小寒", "大寒", "立春", "雨水", "啓蟄"};
    return sekki >= 0 && sekki < 24 ? kNames[static_cast<std::size_t>(sekki)] : "";
}

} // namespace zarimek::current
