// national_holiday -- the 国民の祝日 of a date by article 2 of 国民の祝日に
// 関する法律 as in force that day.
//
//   national_holiday(yyyy, mm, dd, vernal_day, autumnal_day)
//       the UTF-8 name of the date's 国民の祝日, or nullptr; vernal_day
//       and autumnal_day are the days of March and September of the year's
//       equinoxes (春分日, 秋分日).  Dates before 1948-07-20 have none, nor
//       have years after 9999 and dates whose month is not 1-12 or whose
//       day is not 1-31.
//
// The table below holds every holiday of article 2 with the years in which
// each form of it was law.  Each change of article 2 took effect before the
// first day it changed (most on a 1 January, 1966 on 06-25, 1989 on 02-17,
// the 2019 move of 天皇誕生日 on 04-30), so years suffice once the law's
// first day is passed:
//   1948 (law no. 178, from 07-20)  元日, 成人の日 1-15, 春分の日, 天皇誕生日
//        4-29, 憲法記念日, こどもの日, 秋分の日, 文化の日, 勤労感謝の日
//   1966 amendment   敬老の日 9-15 and 体育の日 10-10 from 1966; 建国記念の日
//        2-11 from 1967 (its day fixed by cabinet order in December 1966)
//   1989 amendment   天皇誕生日 12-23; 4-29 becomes みどりの日
//   1995 amendment   海の日 7-20 from 1996
//   1998 amendment   成人の日 and 体育の日 on the 2nd Monday, from 2000
//   2001 amendment   海の日 and 敬老の日 on the 3rd Monday, from 2003
//   2005 amendment   昭和の日 4-29, みどりの日 5-4, from 2007
//   2014 amendment   山の日 8-11 from 2016
//   2017 (天皇の退位等に関する皇室典範特例法)  天皇誕生日 2-23 from 2020;
//        12-23 is no holiday in 2019
//   2018 amendment   体育の日 renamed スポーツの日, from 2020
//   Olympic special measures (2018, 2020)  海の日, スポーツの日 and 山の日
//        on 7-23, 7-24, 8-10 in 2020 and 7-22, 7-23, 8-8 in 2021
// Years after the last amendment keep the law as it stands.  The two single
// days of 2019 that count as 国民の祝日 come from one_off_holiday.
//
// Calls: one_off_holiday, civil::to_jdn.
#include "current/current.h"
#include "current/holiday_rules.h"

#include <array>

namespace zarimek::current::law {
namespace {

enum class day_rule : std::uint8_t {
    fixed,      // the day `n` of the month
    nth_monday, // the n-th Monday of the month
    vernal,     // the vernal equinox day
    autumnal,   // the autumnal equinox day
};

struct holiday_rule {
    std::int16_t first_year;
    std::int16_t last_year;
    std::uint8_t mm;
    day_rule rule;
    std::uint8_t n;
    const char* name;
};

constexpr std::int16_t kOpen = kLastYearOfLaw; // still in force

constexpr std::array<holiday_rule, 32> kRules = {{
    {1948, kOpen, 1, day_rule::fixed, 1, "元日"},
    {1948, 1999, 1, day_rule::fixed, 15, "成人の日"},
    {2000, kOpen, 1, day_rule::nth_monday, 2, "成人の日"},
    {1967, kOpen, 2, day_rule::fixed, 11, "建国記念の日"},
    {2020, kOpen, 2, day_rule::fixed, 23, "天皇誕生日"},
    {1948, kOpen, 3, day_rule::vernal, 0, "春分の日"},
    {1948, 1988, 4, day_rule::fixed, 29, "天皇誕生日"},
    {1989, 2006, 4, day_rule::fixed, 29, "みどりの日"},
    {2007, kOpen, 4, day_rule::fixed, 29, "昭和の日"},
    {1948, kOpen, 5, day_rule::fixed, 3, "憲法記念日"},
    {2007, kOpen, 5, day_rule::fixed, 4, "みどりの日"},
    {1948, kOpen, 5, day_rule::fixed, 5, "こどもの日"},
    {1996, 2002, 7, day_rule::fixed, 20, "海の日"},
    {2003, 2019, 7, day_rule::nth_monday, 3, "海の日"},
    {2020, 2020, 7, day_rule::fixed, 23, "海の日"},
    {2020, 2020, 7, day_rule::fixed, 24, "スポーツの日"},
    {2021, 2021, 7, day_rule::fixed, 22, "海の日"},
    {2021, 2021, 7, day_rule::fixed, 23, "スポーツの日"},
    {2022, kOpen, 7, day_rule::nth_monday, 3, "海の日"},
    {2016, 2019, 8, day_rule::fixed, 11, "山の日"},
    {2020, 2020, 8, day_rule::fixed, 10, "山の日"},
    {2021, 2021, 8, day_rule::fixed, 8, "山の日"},
    {2022, kOpen, 8, day_rule::fixed, 11, "山の日"},
    {1966, 2002, 9, day_rule::fixed, 15, "敬老の日"},
    {2003, kOpen, 9, day_rule::nth_monday, 3, "敬老の日"},
    {1948, kOpen, 9, day_rule::autumnal, 0, "秋分の日"},
    {1966, 1999, 10, day_rule::fixed, 10, "体育の日"},
    {2000, 2019, 10, day_rule::nth_monday, 2, "体育の日"},
    {2022, kOpen, 10, day_rule::nth_monday, 2, "スポーツの日"},
    {1948, kOpen, 11, day_rule::fixed, 3, "文化の日"},
    {1948, kOpen, 11, day_rule::fixed, 23, "勤労感謝の日"},
    {1989, 2018, 12, day_rule::fixed, 23, "天皇誕生日"},
}};

// The day of the month of the n-th Monday: with the 1st's weekday
// (0 = Sunday), the first Monday is (8 - weekday) mod 7 days on.
int nth_monday(int yyyy, int mm, int n) {
    const int weekday_of_1st = civil::weekday({yyyy, mm, 1});
    return 1 + (8 - weekday_of_1st) % 7 + 7 * (n - 1);
}

// The days of each month (bit dd of the entry mm) that some fixed-day or
// Monday rule can take: any other day but an equinox day is no holiday,
// which most days of a month calendar find at this test.
constexpr std::array<std::uint32_t, 13> kCandidateDays = [] {
    std::array<std::uint32_t, 13> days{};
    for (const holiday_rule& r : kRules) {
        if (r.rule == day_rule::fixed) {
            days[r.mm] |= 1u << r.n;
        } else if (r.rule == day_rule::nth_monday) {
            for (int d = 7 * (r.n - 1) + 1; d <= 7 * r.n; ++d) {
                days[r.mm] |= 1u << d;
            }
        }
    }
    return days;
}();

const char* deemed_national(int yyyy, int mm, int dd) {
    const one_off_day* special = one_off_holiday(yyyy, mm, dd);
    return special != nullptr && special->counts_as_national ? special->name : nullptr;
}

bool rule_holds(const holiday_rule& r, int yyyy, int mm, int dd, int vernal_day, int autumnal_day) {
    if (r.mm != mm || yyyy < r.first_year || yyyy > r.last_year) {
        return false;
    }
    switch (r.rule) {
    case day_rule::fixed:
        return dd == r.n;
    case day_rule::nth_monday:
        return dd == nth_monday(yyyy, mm, r.n);
    case day_rule::vernal:
        return dd == vernal_day;
    case day_rule::autumnal:
        return dd == autumnal_day;
    }
    return false;
}

} // namespace

const char* national_holiday(int yyyy, int mm, int dd, int vernal_day, int autumnal_day) {
    if (before_law(yyyy, mm, dd) || yyyy > kLastYearOfLaw || mm < 1 || mm > 12 || dd < 1 ||
        dd > 31) {
        return nullptr;
    }
    const bool equinox = (mm == 3 && dd == vernal_day) || (mm == 9 && dd == autumnal_day);
    if (!equinox && (kCandidateDays[static_cast<std::size_t>(mm)] & (1u << dd)) == 0) {
        return deemed_national(yyyy, mm, dd);
    }
    for (const holiday_rule& r : kRules) {
        if (rule_holds(r, yyyy, mm, dd, vernal_day, autumnal_day)) {
            return r.name;
        }
    }
    return deemed_national(yyyy, mm, dd);
}

} // namespace zarimek::current::law
