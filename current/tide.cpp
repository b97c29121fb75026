// tide_of, tide_name -- the 潮 of a day, by its lunisolar day.
//
//   lunisolar_day  the day of the old-calendar month, 1..30
//   tide           0 大潮, 1 中潮, 2 小潮, 3 長潮, 4 若潮
//   returns        the day's tide name's number (-1 for a day outside
//                  1..30); its UTF-8 name ("" out of range)
//
// The names of the custom, as the Japan Coast Guard's table gives them:
//   1-2 大潮, 3-6 中潮, 7-9 小潮, 10 長潮, 11 若潮, 12-13 中潮, 14-17 大潮,
//   18-21 中潮, 22-24 小潮, 25 長潮, 26 若潮, 27-28 中潮, 29-30 大潮.
// A name of the Moon's age, the same for every coast: not the tide of a
// port, which comes a day or two after the Moon and varies with the place.
//
// Calls: nothing.
#include "current/almanac_rules.h"

#include <array>

namespace zarimek::current {

int tide_of(int lunisolar_day) {
    // The tide of days 1..30, in the order of the numbers above.
    // clang-format off
    static constexpr std::array<signed char, 30> kByDay = {
        0, 0,          // 1-2 大潮
        1, 1, 1, 1,    // 3-6 中潮
        2, 2, 2,       // 7-9 小潮
        3,             // 10 長潮
        4,             // 11 若潮
        1, 1,          // 12-13 中潮
        0, 0, 0, 0,    // 14-17 大潮
        1, 1, 1, 1,    // 18-21 中潮
        2, 2, 2,       // 22-24 小潮
        3,             // 25 長潮
        4,             // 26 若潮
        1, 1,          // 27-28 中潮
        0, 0};         // 29-30 大潮
    // clang-format on
    if (lunisolar_day < 1 || lunisolar_day > 30) {
        return -1;
    }
    return kByDay[static_cast<std::size_t>(lunisolar_day - 1)];
}

const char* tide_name(int tide) {
    static constexpr std::array<const char*, 5> kNames = {"大潮", "中潮", "小潮", "長潮", "若潮"};
    return tide >= 0 && tide < 5 ? kNames[static_cast<std::size_t>(tide)] : "";
}

} // namespace zarimek::current
