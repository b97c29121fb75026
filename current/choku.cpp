// choku_of, choku_name -- the 十二直 of a day.
//
//   kanshi      the day's sign 0..59
//   setsugetsu  its solar month 1..12
//   choku       0 建, 1 除, 2 満, 3 平, 4 定, 5 執, 6 破, 7 危, 8 成, 9 納,
//               10 開, 11 閉
//   returns     (the day's branch - the month's branch) mod 12, the month's
//               branch 寅 (2) for solar month 1 .. 丑 (1) for 12; the
//               UTF-8 name ("" out of range)
//
// Both the day's branch and, on a 節 day, the month's advance by one, so
// the day of a 節 repeats the 直 of the day before.
//
// Calls: nothing.
#include "current/almanac_rules.h"

#include <array>

namespace zarimek::current {

int choku_of(int kanshi, int setsugetsu) {
    const int month_branch = (setsugetsu + 1) % 12;
    return (branch_of(kanshi) - month_branch + 12) % 12;
}

const char* choku_name(int choku) {
    static constexpr std::array<const char*, 12> kNames = {"建", "除", "満", "平", "定", "執",
                                                           "破", "危", "成", "納", "開", "閉"};
    return choku >= 0 && choku < 12 ? kNames[static_cast<std::size_t>(choku)] : "";
}

} // namespace zarimek::current
