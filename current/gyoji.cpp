// gyoji_of, event_name -- the year's 行事 by the Gregorian date, and the
// names of every event_bit.
//
//   mm, dd     a Gregorian month and day
//   bit_index  an event_bit's index, 0 旧正月 .. 10 大晦日
//   returns    the date's event_bit set of the 行事; the event's UTF-8
//              name ("" out of range)
//
// The five 節句 on the days of the Gregorian calendar they keep today:
// 人日の節句 1-7, 桃の節句 3-3, 端午の節句 5-5, 七夕 7-7, 重陽の節句 9-9;
// 七五三 11-15; 大晦日 12-31.
//
// Calls: nothing.
#include "current/almanac_rules.h"

#include <array>

namespace zarimek::current {

std::uint16_t gyoji_of(int mm, int dd) {
    struct gyoji {
        int mm, dd;
        event_bit bit;
    };
    static constexpr std::array<gyoji, 7> kDays = {{{1, 7, jinjitsu},
                                                    {3, 3, momo_no_sekku},
                                                    {5, 5, tango_no_sekku},
                                                    {7, 7, tanabata},
                                                    {9, 9, choyo_no_sekku},
                                                    {11, 15, shichigosan},
                                                    {12, 31, omisoka}}};
    unsigned bits = 0;
    for (const gyoji& g : kDays) {
        bits |= bit_if(g.mm == mm && g.dd == dd, g.bit);
    }
    return static_cast<std::uint16_t>(bits);
}

const char* event_name(int bit_index) {
    static constexpr std::array<const char*, kEventCount> kNames = {
        "旧正月",     "十五夜", "十三夜",     "伝統的七夕", "人日の節句", "桃の節句",
        "端午の節句", "七夕",   "重陽の節句", "七五三",     "大晦日"};
    return bit_index >= 0 && bit_index < kEventCount ? kNames[static_cast<std::size_t>(bit_index)]
                                                     : "";
}

} // namespace zarimek::current
