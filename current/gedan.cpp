// gedan_of, gedan_name -- the 下段 days a calendar prints by the day's sign.
//
//   kanshi     the day's sign 0..59 (0 甲子)
//   bit_index  0 八専, 1 十方暮, 2 天一天上, 3 庚申
//   returns    the day's gedan_bit set; the name's UTF-8 text ("" out
//              of range)
//
//   八専      the twelve days 壬子 .. 癸亥 (48..59) but the four 間日 癸丑
//             (49), 丙辰 (52), 戊午 (54) and 壬戌 (58): eight days.
//   十方暮    甲申 .. 癸巳 (20..29), ten days.
//   天一天上  癸巳 .. 戊申 (29..44), sixteen days.
//   庚申      the day 庚申 (56).
//
// Calls: nothing.
#include "current/almanac_rules.h"

#include <array>

namespace zarimek::current {

std::uint8_t gedan_of(int kanshi) {
    const bool kanjitsu = kanshi == 49 || kanshi == 52 || kanshi == 54 || kanshi == 58;
    unsigned bits = 0;
    bits |= bit_if(kanshi >= 48 && kanshi <= 59 && !kanjitsu, hassen);
    bits |= bit_if(kanshi >= 20 && kanshi <= 29, jippogure);
    bits |= bit_if(kanshi >= 29 && kanshi <= 44, tenichi_tenjo);
    bits |= bit_if(kanshi == 56, koshin);
    return static_cast<std::uint8_t>(bits);
}

const char* gedan_name(int bit_index) {
    static constexpr std::array<const char*, kGedanCount> kNames = {"八専", "十方暮", "天一天上",
                                                                    "庚申"};
    return bit_index >= 0 && bit_index < kGedanCount ? kNames[static_cast<std::size_t>(bit_index)]
                                                     : "";
}

} // namespace zarimek::current
