// shuku28_of, shuku27_of, shuku28_name, shuku27_name -- the 二十八宿 and
// the 二十七宿 of a day.
//
//   jdn              a JST day (Julian Day Number)
//   lunisolar_month  its old-calendar month 1..12 (a leap month as the
//                    month it repeats)
//   lunisolar_day    its old-calendar day 1..30
//   shuku            an index into the order below
//   returns          the 二十八宿 index (JDN + 11) mod 28; the 二十七宿
//                    index, or -1 for a month or day out of range; the
//                    lodge's one-character UTF-8 name ("" out of range)
//
// The 二十八宿 run as an unbroken cycle of days, in the order 角 亢 氐 房 心
// 尾 箕 斗 牛 女 虚 危 室 壁 奎 婁 胃 昴 畢 觜 参 井 鬼 柳 星 張 翼 軫
// (2019-10-19 柳, 2025-08-13 参).  The 二十七宿 take the same order without
// 牛 and follow the old calendar: the 1st of months 1..12 is 室 奎 胃 畢 参
// 鬼 張 角 氐 心 斗 虚, each later day the next lodge; a leap month counts
// as the month it repeats, so it begins again with that month's lodge.
//
// 氐 is not in Shift-JIS: the window, which draws Shift-JIS, shows the geta
// mark 〓 in its place, as type does for a character it lacks.
//
// Calls: nothing.
#include "current/almanac_rules.h"

#include <array>

namespace zarimek::current {
namespace {

// 0..27; the 二十七宿 skip 牛 (8).
constexpr std::array<const char*, 28> kLodges = {
    "角", "亢", "氐", "房", "心", "尾", "箕", "斗", "牛", "女", "虚", "危", "室", "壁",
    "奎", "婁", "胃", "昴", "畢", "觜", "参", "井", "鬼", "柳", "星", "張", "翼", "軫"};
constexpr int kUshi = 8;
// The lodge of the 1st of months 1..12, as an index of the 二十七宿:
// 室 奎 胃 畢 参 鬼 張 角 氐 心 斗 虚.
constexpr std::array<int, 12> kFirstOfMonth = {11, 13, 15, 17, 19, 21, 24, 0, 2, 4, 7, 9};

} // namespace

int shuku28_of(std::int32_t jdn) {
    return static_cast<int>(((static_cast<long>(jdn) + 11) % 28 + 28) % 28);
}

int shuku27_of(int lunisolar_month, int lunisolar_day) {
    if (lunisolar_month < 1 || lunisolar_month > 12 || lunisolar_day < 1 || lunisolar_day > 30) {
        return -1;
    }
    return (kFirstOfMonth[static_cast<std::size_t>(lunisolar_month - 1)] + lunisolar_day - 1) % 27;
}

const char* shuku28_name(int shuku) {
    return shuku >= 0 && shuku < 28 ? kLodges[static_cast<std::size_t>(shuku)] : "";
}

const char* shuku27_name(int shuku) {
    if (shuku < 0 || shuku >= 27) {
        return "";
    }
    return kLodges[static_cast<std::size_t>(shuku < kUshi ? shuku : shuku + 1)];
}

} // namespace zarimek::current
