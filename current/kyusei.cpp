// kyusei_year_of, kyusei_month_of, kyusei_name -- the 九星 of the year and
// of the solar month.
//
//   yyyy, mm    a day's Gregorian year and month
//   setsugetsu  its solar month 1..12 (1 寅月 from 立春 .. 12 丑月 from 小寒)
//   year_star   the star of its 立春 year, 1..9
//   star        1 一白水星, 2 二黒土星, 3 三碧木星, 4 四緑木星, 5 五黄土星,
//               6 六白金星, 7 七赤金星, 8 八白土星, 9 九紫火星
//   returns     the year's star, the solar month's star, 1..9; the star's
//               UTF-8 name ("" out of range)
//
// The year runs from 立春 to the day before the next; for the 立春 year Y
// the star is (11 - Y mod 9) mod 9, 0 read as 9, one lower each year (2024
// 三碧, 2025 二黒, 2026 一白, 2027 九紫).  A day of January or February
// before 立春 lies in solar month 11 or 12 and belongs to the year before.
//
// The months follow the 節 (setsugetsu_of).  寅月's star is 八白 in a year
// of 一白, 四緑 or 七赤, 五黄 in one of 三碧, 六白 or 九紫, 二黒 in one of
// 二黒, 五黄 or 八白, and each later solar month's is one lower (after 一白
// comes 九紫); the 丑月 closes the year it began in.
//
// Calls: nothing.
#include "current/almanac_rules.h"

#include <array>

namespace zarimek::current {
namespace {

// A star counted from 1..9 and wrapped back into 1..9.
int star_wrapped(int n) {
    return ((n - 1) % 9 + 9) % 9 + 1;
}

} // namespace

int kyusei_year_of(int yyyy, int mm, int setsugetsu) {
    const int year = mm <= 2 && setsugetsu >= 11 ? yyyy - 1 : yyyy;
    return star_wrapped(11 - ((year % 9) + 9) % 9);
}

int kyusei_month_of(int year_star, int setsugetsu) {
    // 寅月: 一白 四緑 七赤 (star mod 3 = 1) 八白; 三碧 六白 九紫 (0) 五黄;
    // 二黒 五黄 八白 (2) 二黒.
    static constexpr std::array<int, 3> kTora = {5, 8, 2};
    const int tora = kTora[static_cast<std::size_t>(year_star % 3)];
    return star_wrapped(tora - (setsugetsu - 1));
}

const char* kyusei_name(int star) {
    static constexpr std::array<const char*, 9> kNames = {"一白水星", "二黒土星", "三碧木星",
                                                          "四緑木星", "五黄土星", "六白金星",
                                                          "七赤金星", "八白土星", "九紫火星"};
    return star >= 1 && star <= 9 ? kNames[static_cast<std::size_t>(star - 1)] : "";
}

} // namespace zarimek::current
