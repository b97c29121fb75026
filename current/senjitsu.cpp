// senjitsu_of, senjitsu_name -- the senjitsu (選日) of a day.
//
//   kanshi           the day's sign 0..59 (0 甲子)
//   setsugetsu       its solar month 1..12
//   lunisolar_month  its old-calendar month 1..12 (a leap month counts as
//                    its number)
//   lunisolar_day    its old-calendar day 1..30
//   returns          the day's senjitsu_bit set; a senjitsu's UTF-8
//                    name by its bit index ("" out of range)
//
//   一粒万倍日  by the solar month and the day's branch: 1 丑午, 2 寅酉,
//              3 子卯, 4 卯辰, 5 巳午, 6 午酉, 7 子未, 8 卯申, 9 午酉,
//              10 酉戌, 11 亥子, 12 子卯.
//   天赦日      by the season of the solar month (春 1-3, 夏 4-6, 秋 7-9,
//              冬 10-12) and the day's sign: 戊寅, 甲午, 戊申, 甲子.
//   不成就日    by the old-calendar month and day: every eighth day from
//              the month's first one, 3 in months 1 and 7, 2 in 2 and 8,
//              1 in 3 and 9, 4 in 4 and 10, 5 in 5 and 11, 6 in 6 and 12.
//   三隣亡      by the solar month and the branch: 亥 in months 1 4 7 10,
//              寅 in 2 5 8 11, 午 in 3 6 9 12.
//   寅の日, 巳の日 by the branch; 己巳の日, 甲子の日 by the sign.
//
// Calls: nothing.
#include "current/almanac_rules.h"

#include <array>

namespace zarimek::current {
namespace {

// Branches: 子 0, 丑 1, 寅 2, 卯 3, 辰 4, 巳 5, 午 6, 未 7, 申 8, 酉 9, 戌 10, 亥 11.
constexpr std::array<std::array<int, 2>, 12> kIchiryuBranches = {{{1, 6},
                                                                  {2, 9},
                                                                  {0, 3},
                                                                  {3, 4},
                                                                  {5, 6},
                                                                  {6, 9},
                                                                  {0, 7},
                                                                  {3, 8},
                                                                  {6, 9},
                                                                  {9, 10},
                                                                  {11, 0},
                                                                  {0, 3}}};
// 戊寅, 甲午, 戊申, 甲子 as signs (stem k mod 10, branch k mod 12).
constexpr std::array<int, 4> kTenshaSigns = {14, 30, 44, 0};
constexpr std::array<int, 6> kFujojuFirstDays = {3, 2, 1, 4, 5, 6};
constexpr std::array<int, 3> kSanrinboBranches = {11, 2, 6};
constexpr int kTora = 2, kMi = 5, kTsuchinotoMi = 5, kKinoeNe = 0;

} // namespace

std::uint8_t senjitsu_of(int kanshi, int setsugetsu, int lunisolar_month, int lunisolar_day) {
    const int branch = branch_of(kanshi);
    unsigned bits = 0;
    if (setsugetsu >= 1 && setsugetsu <= 12) {
        const auto& pair = kIchiryuBranches[static_cast<std::size_t>(setsugetsu - 1)];
        bits |= bit_if(branch == pair[0] || branch == pair[1], ichiryu_manbai);
        bits |=
            bit_if(kanshi == kTenshaSigns[static_cast<std::size_t>((setsugetsu - 1) / 3)], tensha);
        bits |= bit_if(branch == kSanrinboBranches[static_cast<std::size_t>((setsugetsu - 1) % 3)],
                       sanrinbo);
    }
    if (lunisolar_month >= 1 && lunisolar_month <= 12) {
        const int first = kFujojuFirstDays[static_cast<std::size_t>((lunisolar_month - 1) % 6)];
        bits |= bit_if(lunisolar_day >= first && (lunisolar_day - first) % 8 == 0, fujoju);
    }
    bits |= bit_if(branch == kTora, tora);
    bits |= bit_if(branch == kMi, mi);
    bits |= bit_if(kanshi == kTsuchinotoMi, tsuchinoto_mi);
    bits |= bit_if(kanshi == kKinoeNe, kinoe_ne);
    return static_cast<std::uint8_t>(bits);
}

const char* senjitsu_name(int bit_index) {
    static constexpr std::array<const char*, kSenjitsuCount> kNames = {
        "一粒万倍日", "天赦日", "不成就日", "三隣亡", "寅の日", "巳の日", "己巳の日", "甲子の日"};
    return bit_index >= 0 && bit_index < kSenjitsuCount
               ? kNames[static_cast<std::size_t>(bit_index)]
               : "";
}

} // namespace zarimek::current
