// day_kanshi, year_kanshi_of, kanshi_name -- the sexagenary signs (干支).
//
//   jdn      a JST day (Julian Day Number)
//   yyyy     a Gregorian year
//   kanshi   a sign 0..59, 0 = 甲子
//   returns  the day's sign (JDN + 49) mod 60; the year's (yyyy - 4) mod 60;
//            the sign's UTF-8 name ("" out of range)
//
// The sixty signs pair the ten stems 甲乙丙丁戊己庚辛壬癸 with the twelve
// branches 子丑寅卯辰巳午未申酉戌亥, both advancing by one: sign k has stem
// k mod 10 and branch k mod 12.  The day's count runs unbroken since
// antiquity (2011-01-01 丙辰, 2026-12-16 甲子); the year's is that of the
// Gregorian year as a whole (2026 丙午), not one that changes at 立春.
//
// Calls: nothing.
#include "current/almanac_rules.h"

#include <array>
#include <string>

namespace zarimek::current {
namespace {

constexpr std::array<const char*, 10> kStems = {"甲", "乙", "丙", "丁", "戊",
                                                "己", "庚", "辛", "壬", "癸"};
constexpr std::array<const char*, 12> kBranches = {"子", "丑", "寅", "卯", "辰", "巳",
                                                   "午", "未", "申", "酉", "戌", "亥"};

int mod60(long n) {
    return static_cast<int>(((n % 60) + 60) % 60);
}

} // namespace

int day_kanshi(std::int32_t jdn) {
    return mod60(static_cast<long>(jdn) + 49);
}

int year_kanshi_of(int yyyy) {
    return mod60(yyyy - 4L);
}

const char* kanshi_name(int kanshi) {
    static const std::array<std::string, 60> names = [] {
        std::array<std::string, 60> n;
        for (std::size_t k = 0; k < n.size(); ++k) {
            n[k] = std::string(kStems[k % 10]) + kBranches[k % 12];
        }
        return n;
    }();
    return kanshi >= 0 && kanshi < 60 ? names[static_cast<std::size_t>(kanshi)].c_str() : "";
}

} // namespace zarimek::current
