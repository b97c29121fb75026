// Public holidays by the law of each date: the known facts as a table, every
// day of 1870..2100 against the law written a second way (the decrees of
// 1873-1927 as lists by the days they were in force; a list of each year's
// named holidays of the law of 1948, then the substitute and sandwiched days
// found by walking that list), and counts that a wrong table or rule would
// break.
// This test is compiled without the CP932 execution charset: the literals
// here are UTF-8 and the function's names are decoded before comparing.
#include "current/almanac.h"
#include "current/current.h"
#include "current/equinox_days.h"
#include "text/cp932.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace chr = std::chrono;
using chr::days;
using chr::sys_days;

// The holiday's name in UTF-8, "" for no holiday.
std::string holiday(int y, int m, int d, int vernal, int autumnal) {
    const char* name = zarimek::current::holiday_by_law(y, m, d, vernal, autumnal);
    return name == nullptr ? std::string() : std::string(name);
}

// Plausible equinox days: the well-known approximation of the JST days of
// the vernal and autumnal equinoxes, good for 1900-2150 (integer division
// truncates toward zero, as the formula's int() does).
int vernal_day(int y) {
    const double base = y < 1980 ? 20.8357 : y < 2100 ? 20.8431 : 21.8510;
    const int leap_shift = y < 1980 ? (y - 1983) / 4 : (y - 1980) / 4;
    return static_cast<int>(base + 0.242194 * (y - 1980) - leap_shift);
}
int autumnal_day(int y) {
    const double base = y < 1980 ? 23.2588 : y < 2100 ? 23.2488 : 24.2488;
    const int leap_shift = y < 1980 ? (y - 1983) / 4 : (y - 1980) / 4;
    return static_cast<int>(base + 0.242194 * (y - 1980) - leap_shift);
}

std::string holiday(int y, int m, int d) {
    return holiday(y, m, d, vernal_day(y), autumnal_day(y));
}

TEST(HolidayByLaw, EquinoxApproximationGivesKnownDays) {
    EXPECT_EQ(vernal_day(1948), 21);
    EXPECT_EQ(autumnal_day(1948), 23);
    EXPECT_EQ(vernal_day(2019), 21);
    EXPECT_EQ(autumnal_day(2012), 22);
    EXPECT_EQ(vernal_day(2026), 20);
    EXPECT_EQ(autumnal_day(2026), 23);
}

// --- the facts ----------------------------------------------------------------

TEST(HolidayByLaw, KnownDates) {
    struct test_case {
        int y, m, d;
        const char* name; // "" for no holiday
    };
    const test_case cases[] = {
        // The law's first day, and before it.
        {1948, 1, 1, ""},
        {1948, 5, 3, ""},
        {1948, 7, 19, ""},
        {1948, 7, 20, ""},
        {1948, 9, 23, "秋分の日"},
        {1948, 11, 3, "文化の日"},
        {1948, 11, 23, "勤労感謝の日"},
        {1949, 1, 15, "成人の日"},
        // 1966: 敬老の日, 体育の日; 建国記念の日 only from 1967.
        {1965, 9, 15, ""},
        {1966, 9, 15, "敬老の日"},
        {1966, 10, 10, "体育の日"},
        {1966, 2, 11, ""},
        {1967, 2, 11, "建国記念の日"},
        // Substitute holidays from 1973-04-12: not for 1973-02-11, a Sunday.
        {1973, 2, 11, "建国記念の日"},
        {1973, 2, 12, ""},
        {1973, 1, 15, "成人の日"},
        {1973, 4, 29, "天皇誕生日"},
        {1973, 4, 30, "振替休日"},
        {1989, 1, 16, "振替休日"},
        {2002, 9, 16, "振替休日"},
        {2018, 12, 24, "振替休日"},
        // 国民の休日 from 1985-12-27: 5-4 a Sunday (1986) or a substitute (1987).
        {1985, 5, 4, ""},
        {1986, 5, 4, ""},
        {1987, 5, 4, "振替休日"},
        {1988, 5, 4, "国民の休日"},
        // 1989: 天皇誕生日 12-23, みどりの日 4-29; 2007: 昭和の日, みどりの日 5-4.
        {1988, 4, 29, "天皇誕生日"},
        {1988, 12, 23, ""},
        {1989, 4, 29, "みどりの日"},
        {1989, 12, 23, "天皇誕生日"},
        {2006, 4, 29, "みどりの日"},
        {2006, 5, 4, "国民の休日"},
        {2007, 4, 29, "昭和の日"},
        {2007, 5, 4, "みどりの日"},
        // The substitute as the first day that is no holiday, from 2007.
        {2008, 5, 6, "振替休日"},
        {2014, 5, 6, "振替休日"},
        {2019, 5, 6, "振替休日"},
        {2026, 5, 6, "振替休日"},
        // 海の日 from 1996; Monday holidays from 2000 and 2003.
        {1995, 7, 20, ""},
        {1996, 7, 20, "海の日"},
        {2000, 1, 10, "成人の日"},
        {2000, 1, 15, ""},
        {2000, 10, 9, "体育の日"},
        {2000, 10, 10, ""},
        {2003, 7, 21, "海の日"},
        {2003, 7, 20, ""},
        {2003, 9, 15, "敬老の日"},
        {2019, 1, 14, "成人の日"},
        {2019, 1, 15, ""},
        {2019, 10, 14, "体育の日"},
        // Between 敬老の日 and 秋分の日.
        {2009, 9, 21, "敬老の日"},
        {2009, 9, 22, "国民の休日"},
        {2009, 9, 23, "秋分の日"},
        {2026, 9, 21, "敬老の日"},
        {2026, 9, 22, "国民の休日"},
        {2026, 9, 23, "秋分の日"},
        // 山の日 from 2016.
        {2015, 8, 11, ""},
        {2016, 8, 11, "山の日"},
        // 2019: no 天皇誕生日, the enthronement days and the days between.
        {2018, 12, 23, "天皇誕生日"},
        {2019, 2, 23, ""},
        {2019, 12, 23, ""},
        {2020, 2, 23, "天皇誕生日"},
        {2019, 4, 29, "昭和の日"},
        {2019, 4, 30, "国民の休日"},
        {2019, 5, 1, "天皇の即位の日"},
        {2019, 5, 2, "国民の休日"},
        {2019, 5, 3, "憲法記念日"},
        {2019, 10, 22, "即位礼正殿の儀の行われる日"},
        // The Olympic years, and スポーツの日 after them.
        {2020, 7, 20, ""},
        {2020, 7, 23, "海の日"},
        {2020, 7, 24, "スポーツの日"},
        {2020, 8, 10, "山の日"},
        {2020, 8, 11, ""},
        {2020, 10, 12, ""},
        {2021, 7, 19, ""},
        {2021, 7, 22, "海の日"},
        {2021, 7, 23, "スポーツの日"},
        {2021, 8, 8, "山の日"},
        {2021, 8, 9, "振替休日"},
        {2021, 8, 11, ""},
        {2021, 10, 11, ""},
        {2022, 10, 10, "スポーツの日"},
        // The single days of laws of their own.
        {1959, 4, 10, "皇太子明仁親王の結婚の儀"},
        {1989, 2, 24, "昭和天皇の大喪の礼"},
        {1990, 11, 12, "即位礼正殿の儀"},
        {1993, 6, 9, "皇太子徳仁親王の結婚の儀"},
        // Today's month, and the last year.
        {2026, 12, 23, ""},
        {2100, 1, 1, "元日"},
        {2100, 12, 31, ""},
    };
    for (const test_case& c : cases) {
        EXPECT_EQ(holiday(c.y, c.m, c.d), c.name) << c.y << "-" << c.m << "-" << c.d;
    }
}

// The holiday of a day with the equinox days of the compiled table.
std::string holiday_of_table(int y, int m, int d) {
    zarimek::time_parameter day;
    day.yyyy = static_cast<std::int16_t>(y);
    day.mm = static_cast<std::int16_t>(m);
    day.dd = static_cast<std::int16_t>(d);
    const char* name = zarimek::current::holiday_name(day);
    return name == nullptr ? std::string() : std::string(name);
}

// The 祝祭日 of the decrees of 1873-1948, on the table's equinox days.
TEST(HolidayByLaw, KnownDatesOfTheDecrees) {
    struct test_case {
        int y, m, d;
        const char* name; // "" for no holiday
    };
    const test_case cases[] = {
        // Nothing before the first decree's day, 1873-10-14.
        {1870, 1, 3, ""},
        {1873, 1, 3, ""},
        {1873, 2, 11, ""},
        {1873, 9, 17, ""},
        {1873, 11, 3, "天長節"},
        {1873, 11, 23, "新嘗祭"},
        {1874, 1, 1, ""},
        {1874, 1, 3, "元始祭"},
        {1874, 1, 5, "新年宴会"},
        {1874, 1, 30, "孝明天皇祭"},
        {1874, 2, 11, "紀元節"},
        {1874, 4, 3, "神武天皇祭"},
        {1874, 9, 17, "神嘗祭"},
        {1874, 10, 17, ""},
        // The equinox days from 1878-06-05: no spring one in 1878.
        {1877, 9, 23, ""},
        {1878, 3, 21, ""},
        {1878, 9, 23, "秋季皇霊祭"},
        {1879, 3, 21, "春季皇霊祭"},
        // 神嘗祭 on 10-17 from 1879-07-05.
        {1879, 9, 17, ""},
        {1879, 10, 17, "神嘗祭"},
        // The equinox 1888-09-22 23:53:54, dated in JST from 1888 on.
        {1888, 9, 22, "秋季皇霊祭"},
        {1888, 9, 23, ""},
        // The near-midnight equinoxes keep the table's day.
        {1894, 3, 20, "春季皇霊祭"},
        {1894, 3, 21, ""},
        {1917, 9, 24, "秋季皇霊祭"},
        {1917, 9, 23, ""},
        {1927, 3, 21, "春季皇霊祭"},
        {1927, 3, 22, ""},
        // 1912: the decree of 1873 up to 09-03, the new list from 09-04.
        {1912, 1, 30, "孝明天皇祭"},
        {1912, 7, 30, ""},
        {1912, 8, 31, ""},
        {1912, 9, 23, "秋季皇霊祭"},
        {1912, 10, 17, "神嘗祭"},
        {1912, 11, 3, ""},
        {1912, 11, 23, "新嘗祭"},
        {1913, 1, 30, ""},
        {1913, 7, 30, "明治天皇祭"},
        {1913, 8, 31, "天長節"},
        {1913, 10, 31, "天長節祝日"},
        {1913, 11, 3, ""},
        // The enthronement days.
        {1915, 11, 10, "即位礼"},
        {1915, 11, 14, "大嘗祭"},
        {1915, 11, 15, ""},
        {1915, 11, 16, "即位礼及大嘗祭後大饗第一日"},
        // 1927: the decree of 1912 up to 03-03, the new list from 03-04.
        {1926, 12, 25, ""},
        {1927, 1, 3, "元始祭"},
        {1927, 1, 5, "新年宴会"},
        {1927, 2, 11, "紀元節"},
        {1927, 4, 29, "天長節"},
        {1927, 7, 30, ""},
        {1927, 8, 31, ""},
        {1927, 10, 31, ""},
        {1927, 11, 3, "明治節"},
        {1927, 12, 25, "大正天皇祭"},
        {1928, 11, 10, "即位礼"},
        {1928, 11, 14, "大嘗祭"},
        {1928, 11, 16, "即位礼及大嘗祭後大饗第一日"},
        {1929, 10, 2, "皇大神宮遷御当日"},
        {1930, 1, 1, ""},
        {1930, 11, 3, "明治節"},
        // 1930-11-23, a Sunday: no substitute day before 1973.
        {1930, 11, 23, "新嘗祭"},
        {1930, 11, 24, ""},
        // The decrees up to 1948-07-19, the law from 07-20.
        {1948, 1, 1, ""},
        {1948, 1, 3, "元始祭"},
        {1948, 4, 29, "天長節"},
        {1948, 7, 19, ""},
        {1948, 9, 23, "秋分の日"},
        {1948, 10, 17, ""},
        {1948, 11, 3, "文化の日"},
        {1948, 11, 23, "勤労感謝の日"},
        {1948, 12, 25, ""},
    };
    for (const test_case& c : cases) {
        EXPECT_EQ(holiday_of_table(c.y, c.m, c.d), c.name) << c.y << "-" << c.m << "-" << c.d;
    }
}

// The names are UTF-8, and each is one the window's Shift-JIS can show.
TEST(HolidayByLaw, NamesAreUtf8TheWindowCanShow) {
    const char* name = zarimek::current::holiday_by_law(2019, 5, 6, 21, 23);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(std::string(name), "\xe6\x8c\xaf\xe6\x9b\xbf\xe4\xbc\x91\xe6\x97\xa5"); // 振替休日
    for (const auto [y, m, d] : {std::array{2009, 9, 22}, std::array{2019, 10, 22},
                                 std::array{1989, 2, 24}, std::array{2020, 7, 24}}) {
        const char* utf8 = zarimek::current::holiday_by_law(y, m, d, 20, 23);
        ASSERT_NE(utf8, nullptr) << y << "-" << m << "-" << d;
        const std::optional<std::string> sjis = zarimek::cp932::from_utf8(utf8);
        ASSERT_TRUE(sjis.has_value()) << y << "-" << m << "-" << d;
        EXPECT_EQ(zarimek::cp932::to_utf8(*sjis), std::string(utf8));
    }
}

// What a holiday is called: 祝日, 祭日 (the decrees' rites) or 休日.
TEST(HolidayKind, TheLawsAndTheDecreesWords) {
    using zarimek::current::holiday_kind;
    struct row {
        int y, m, d;
        holiday_kind kind;
    };
    for (const row& r : std::array<row, 14>{{
             {1874, 1, 5, holiday_kind::shukujitsu},   // 新年宴会
             {1874, 1, 30, holiday_kind::saijitsu},    // 孝明天皇祭
             {1879, 10, 17, holiday_kind::saijitsu},   // 神嘗祭
             {1913, 10, 31, holiday_kind::shukujitsu}, // 天長節祝日
             {1915, 11, 10, holiday_kind::kyujitsu},   // 即位礼
             {1927, 3, 21, holiday_kind::saijitsu},    // 春季皇霊祭
             {1927, 11, 3, holiday_kind::shukujitsu},  // 明治節
             {1947, 11, 23, holiday_kind::saijitsu},   // 新嘗祭
             {1948, 11, 23, holiday_kind::shukujitsu}, // 勤労感謝の日
             {1989, 2, 24, holiday_kind::kyujitsu},    // 大喪の礼
             {2019, 5, 1, holiday_kind::kyujitsu},     // 天皇の即位の日
             {2019, 5, 6, holiday_kind::kyujitsu},     // 振替休日
             {2026, 9, 22, holiday_kind::kyujitsu},    // 国民の休日
             {2026, 11, 24, holiday_kind::none},
         }}) {
        zarimek::time_parameter day;
        day.yyyy = static_cast<std::int16_t>(r.y);
        day.mm = static_cast<std::int16_t>(r.m);
        day.dd = static_cast<std::int16_t>(r.d);
        EXPECT_EQ(zarimek::current::holiday_kind_of(day), r.kind)
            << r.y << "-" << r.m << "-" << r.d;
    }
}

// The equinox days are the caller's: the holiday moves with them.
TEST(HolidayByLaw, EquinoxDaysAreTheArguments) {
    EXPECT_EQ(holiday(2026, 3, 20, 20, 23), "春分の日");
    EXPECT_EQ(holiday(2026, 3, 20, 21, 23), "");
    EXPECT_EQ(holiday(2026, 3, 21, 21, 23), "春分の日");
    EXPECT_EQ(holiday(2026, 9, 23, 20, 22), "");
    EXPECT_EQ(holiday(2026, 9, 22, 20, 22), "秋分の日");
    // 秋分の日 on a Sunday gives a substitute holiday on the Monday.
    EXPECT_EQ(holiday(2024, 9, 22, 20, 22), "秋分の日");
    EXPECT_EQ(holiday(2024, 9, 23, 20, 22), "振替休日");
    // Without an equinox between them, 2026-09-22 is an ordinary day.
    EXPECT_EQ(holiday(2026, 9, 22, 20, 24), "");
}

// A date that is no calendar date, or lies past any year the law could
// reach, is no holiday, and asking is safe.
TEST(HolidayByLaw, OutOfRangeArgumentsAreNoHoliday) {
    const int big = std::numeric_limits<int>::max();
    const int small = std::numeric_limits<int>::min();
    const std::array<std::array<int, 3>, 10> dates = {{{2020, 0, 1},
                                                       {2020, 13, 1},
                                                       {2020, 1, 0},
                                                       {2020, 1, 32},
                                                       {2020, 5, -3},
                                                       {10000, 1, 1},
                                                       {big, 1, 1},
                                                       {small, 1, 1},
                                                       {2020, big, big},
                                                       {2020, small, small}}};
    for (const auto& [y, m, d] : dates) {
        EXPECT_EQ(zarimek::current::holiday_by_law(y, m, d, big, small), nullptr)
            << y << "-" << m << "-" << d;
    }
    // The last year the law reaches still has its holidays.
    EXPECT_EQ(holiday(9999, 1, 1, 20, 23), "元日");
    // Day 31 of a 30-day month reads as the 1st of the next: no crash.
    EXPECT_EQ(holiday(2021, 4, 31, 20, 23), "");
}

// --- the law written a second way ----------------------------------------------

using day_names = std::map<sys_days, std::string>;

sys_days ymd(int y, unsigned m, unsigned d) {
    return sys_days{chr::year{y} / chr::month{m} / chr::day{d}};
}

// The 国民の祝日 of a year (with the two days of 2019 counted as such), by
// the law as amended up to that year.
day_names named_holidays(int y, int vernal, int autumnal) {
    day_names h;
    const auto on = [&](unsigned m, int d, const char* name) {
        h[ymd(y, m, static_cast<unsigned>(d))] = name;
    };
    const auto monday = [&](unsigned m, unsigned n, const char* name) {
        h[sys_days{chr::year{y} / chr::month{m} / chr::Monday[n]}] = name;
    };
    on(1, 1, "元日");
    if (y < 2000) {
        on(1, 15, "成人の日");
    } else {
        monday(1, 2, "成人の日");
    }
    if (y >= 1967) {
        on(2, 11, "建国記念の日");
    }
    if (y >= 2020) {
        on(2, 23, "天皇誕生日");
    }
    on(3, vernal, "春分の日");
    on(4, 29, y < 1989 ? "天皇誕生日" : y < 2007 ? "みどりの日" : "昭和の日");
    on(5, 3, "憲法記念日");
    if (y >= 2007) {
        on(5, 4, "みどりの日");
    }
    on(5, 5, "こどもの日");
    if (y == 2020) {
        on(7, 23, "海の日");
        on(7, 24, "スポーツの日");
        on(8, 10, "山の日");
    } else if (y == 2021) {
        on(7, 22, "海の日");
        on(7, 23, "スポーツの日");
        on(8, 8, "山の日");
    } else {
        if (y >= 2003) {
            monday(7, 3, "海の日");
        } else if (y >= 1996) {
            on(7, 20, "海の日");
        }
        if (y >= 2016) {
            on(8, 11, "山の日");
        }
        const char* sports = y >= 2020 ? "スポーツの日" : "体育の日";
        if (y >= 2000) {
            monday(10, 2, sports);
        } else if (y >= 1966) {
            on(10, 10, sports);
        }
    }
    if (y >= 2003) {
        monday(9, 3, "敬老の日");
    } else if (y >= 1966) {
        on(9, 15, "敬老の日");
    }
    on(9, autumnal, "秋分の日");
    on(11, 3, "文化の日");
    on(11, 23, "勤労感謝の日");
    if (y >= 1989 && y <= 2018) {
        on(12, 23, "天皇誕生日");
    }
    if (y == 2019) {
        on(5, 1, "天皇の即位の日");
        on(10, 22, "即位礼正殿の儀の行われる日");
    }
    std::erase_if(h, [](const auto& e) { return e.first < ymd(1948, 7, 20); });
    return h;
}

// The 祝祭日 of a year by the decrees, each list kept to the days it was in
// force, and the single days off of decrees of their own.  Day 0 of March
// or September stands for the equinox day.
day_names decree_holidays(int y, int vernal, int autumnal) {
    struct day_off {
        unsigned m;
        int d;
        const char* name;
    };
    struct decree {
        sys_days from, to;
        std::vector<day_off> days;
    };
    const decree decrees[] = {
        {ymd(1873, 10, 14),
         ymd(1912, 9, 3),
         {{1, 3, "元始祭"},
          {1, 5, "新年宴会"},
          {1, 30, "孝明天皇祭"},
          {2, 11, "紀元節"},
          {4, 3, "神武天皇祭"},
          {11, 3, "天長節"},
          {11, 23, "新嘗祭"}}},
        {ymd(1873, 10, 14), ymd(1879, 7, 4), {{9, 17, "神嘗祭"}}},
        {ymd(1878, 6, 5), ymd(1912, 9, 3), {{3, 0, "春季皇霊祭"}, {9, 0, "秋季皇霊祭"}}},
        {ymd(1879, 7, 5), ymd(1912, 9, 3), {{10, 17, "神嘗祭"}}},
        {ymd(1912, 9, 4),
         ymd(1927, 3, 3),
         {{1, 3, "元始祭"},
          {1, 5, "新年宴会"},
          {2, 11, "紀元節"},
          {3, 0, "春季皇霊祭"},
          {4, 3, "神武天皇祭"},
          {7, 30, "明治天皇祭"},
          {8, 31, "天長節"},
          {9, 0, "秋季皇霊祭"},
          {10, 17, "神嘗祭"},
          {11, 23, "新嘗祭"}}},
        {ymd(1913, 7, 16), ymd(1927, 3, 3), {{10, 31, "天長節祝日"}}},
        {ymd(1927, 3, 4),
         ymd(1948, 7, 19),
         {{1, 3, "元始祭"},
          {1, 5, "新年宴会"},
          {2, 11, "紀元節"},
          {3, 0, "春季皇霊祭"},
          {4, 3, "神武天皇祭"},
          {4, 29, "天長節"},
          {9, 0, "秋季皇霊祭"},
          {10, 17, "神嘗祭"},
          {11, 3, "明治節"},
          {11, 23, "新嘗祭"},
          {12, 25, "大正天皇祭"}}},
    };
    day_names h;
    for (const decree& law : decrees) {
        for (const day_off& off : law.days) {
            const int d = off.d != 0 ? off.d : off.m == 3 ? vernal : autumnal;
            const sys_days day = ymd(y, off.m, static_cast<unsigned>(d));
            if (day >= law.from && day <= law.to) {
                h.emplace(day, off.name);
            }
        }
    }
    const std::map<sys_days, std::string> single_days = {
        {ymd(1915, 11, 10), "即位礼"},
        {ymd(1915, 11, 14), "大嘗祭"},
        {ymd(1915, 11, 16), "即位礼及大嘗祭後大饗第一日"},
        {ymd(1928, 11, 10), "即位礼"},
        {ymd(1928, 11, 14), "大嘗祭"},
        {ymd(1928, 11, 16), "即位礼及大嘗祭後大饗第一日"},
        {ymd(1929, 10, 2), "皇大神宮遷御当日"},
    };
    for (const auto& [date, name] : single_days) {
        if (chr::year_month_day{date}.year() == chr::year{y}) {
            h.emplace(date, name);
        }
    }
    return h;
}

// Every holiday of a year: the days off of the decrees; the named ones of
// the law; the day after each Sunday one (from 2007 the first day after it
// that is not named); the day between two named ones two days apart (from
// 1985-12-27; before 2007 not on a Sunday nor on a substitute day); the
// single days of their own laws.
day_names year_holidays(int y, int vernal, int autumnal) {
    const day_names named = named_holidays(y, vernal, autumnal);
    day_names all = decree_holidays(y, vernal, autumnal);
    all.insert(named.begin(), named.end());
    for (const auto& [date, name] : named) {
        if (chr::weekday{date} != chr::Sunday || date < ymd(1973, 4, 12)) {
            continue;
        }
        sys_days next = date + days{1};
        while (date >= ymd(2007, 1, 1) && named.contains(next)) {
            next += days{1};
        }
        all.emplace(next, "振替休日"); // keeps a named day as it is
    }
    for (auto it = named.begin(); it != named.end() && std::next(it) != named.end(); ++it) {
        const sys_days between = it->first + days{1};
        if (std::next(it)->first != between + days{1} || between < ymd(1985, 12, 27)) {
            continue;
        }
        if (between < ymd(2007, 1, 1) &&
            (chr::weekday{between} == chr::Sunday || all.contains(between))) {
            continue;
        }
        all.emplace(between, "国民の休日");
    }
    const std::map<sys_days, std::string> single_days = {
        {ymd(1959, 4, 10), "皇太子明仁親王の結婚の儀"},
        {ymd(1989, 2, 24), "昭和天皇の大喪の礼"},
        {ymd(1990, 11, 12), "即位礼正殿の儀"},
        {ymd(1993, 6, 9), "皇太子徳仁親王の結婚の儀"},
    };
    for (const auto& [date, name] : single_days) {
        if (chr::year_month_day{date}.year() == chr::year{y}) {
            all.emplace(date, name);
        }
    }
    return all;
}

// Every day of every year against the second formulation, for the days of
// the approximation and for every pair of plausible equinox days (3-19 to
// 3-22, 9-22 to 9-24; never 9-21, which 敬老の日 may take).
TEST(HolidayByLaw, EveryDay1870To2100MatchesTheLawByYear) {
    int mismatches = 0;
    long holidays_seen = 0;
    for (int y = 1870; y <= 2100; ++y) {
        std::vector<std::pair<int, int>> equinoxes = {{vernal_day(y), autumnal_day(y)}};
        for (int v = 19; v <= 22; ++v) {
            for (int a = 22; a <= 24; ++a) {
                equinoxes.emplace_back(v, a);
            }
        }
        for (const auto& [v, a] : equinoxes) {
            const day_names expected = year_holidays(y, v, a);
            for (sys_days day = ymd(y, 1, 1); day <= ymd(y, 12, 31); day += days{1}) {
                const chr::year_month_day date{day};
                const int m = static_cast<int>(static_cast<unsigned>(date.month()));
                const int d = static_cast<int>(static_cast<unsigned>(date.day()));
                const auto found = expected.find(day);
                const std::string want = found == expected.end() ? "" : found->second;
                const std::string got = holiday(y, m, d, v, a);
                holidays_seen += got.empty() ? 0 : 1;
                if (got != want && ++mismatches <= 20) {
                    ADD_FAILURE() << y << "-" << m << "-" << d << " (equinoxes 3-" << v << ", 9-"
                                  << a << "): got '" << got << "', want '" << want << "'";
                }
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
    // 153 years x 13 pairs of equinox days x ~15 holidays a year, and 75
    // years x 13 x ~10 under the decrees.
    EXPECT_GT(holidays_seen, 153L * 13 * 12 + 70L * 13 * 9);
}

// The day the almanacs dated an instant of the table on: its JST time, and
// before 1888 that time plus the 18 min 59 s of Tokyo mean time.
sys_days dated(const zarimek::current::jst_instant& at) {
    const sys_days jst_day{days{at.jdn - 2440588}}; // JDN 2440588: 1970-01-01
    const chr::sys_seconds jst = jst_day + chr::seconds{at.second};
    return chr::floor<days>(jst < ymd(1888, 1, 1) ? jst + chr::minutes{18} + chr::seconds{59}
                                                  : jst);
}

// The equinox days of a year read from the table here: the days its 0 and
// 180 deg instants were dated on.
std::pair<int, int> table_equinoxes(int y) {
    std::pair<int, int> equinoxes{0, 0};
    for (const zarimek::current::sun_event& e : zarimek::current::sun_events()) {
        const chr::year_month_day c{dated(e.at)};
        if (c.year() == chr::year{y} && (e.longitude == 0 || e.longitude == 180)) {
            const int d = static_cast<int>(static_cast<unsigned>(c.day()));
            (e.longitude == 0 ? equinoxes.first : equinoxes.second) = d;
        }
    }
    return equinoxes;
}

zarimek::current::jst_instant instant(int y, int m, int d, int hh, int mi, int ss) {
    return {zarimek::civil::to_jdn({y, m, d}), hh * 3600 + mi * 60 + ss};
}

// The day of an instant: JST from 1888, Tokyo mean time (JST + 18 min 59 s)
// before, which moves an instant from 23:41:01 JST on to the next day.
TEST(HolidayEquinoxes, TheDayOfAnInstant) {
    struct test_case {
        zarimek::current::jst_instant at;
        int y, m, d;
    };
    const test_case cases[] = {
        {instant(1887, 9, 23, 23, 41, 0), 1887, 9, 23},
        {instant(1887, 9, 23, 23, 41, 1), 1887, 9, 24},
        {instant(1870, 3, 20, 0, 0, 0), 1870, 3, 20},
        {instant(1881, 3, 20, 23, 59, 59), 1881, 3, 21},
        {instant(1887, 12, 31, 23, 50, 0), 1888, 1, 1},
        {instant(1888, 1, 1, 0, 0, 0), 1888, 1, 1},
        {instant(1888, 1, 1, 23, 59, 59), 1888, 1, 1},
        {instant(1888, 9, 22, 23, 53, 54), 1888, 9, 22},
        {instant(2026, 3, 20, 23, 45, 0), 2026, 3, 20},
    };
    for (const test_case& c : cases) {
        const zarimek::civil::date day = zarimek::current::calendar_day_of(c.at);
        EXPECT_EQ((std::array{day.year, day.month, day.day}), (std::array{c.y, c.m, c.d}))
            << c.at.jdn << " " << c.at.second;
    }
}

// The equinox days of a list of events: late evening equinoxes before 1888
// move to the next day, from 1888 they stay.
TEST(HolidayEquinoxes, TokyoMeanTimeBefore1888) {
    const std::array<zarimek::current::sun_event, 6> events = {{
        {instant(1880, 3, 20, 23, 45, 0), 0},
        {instant(1880, 9, 22, 23, 40, 59), 180},
        {instant(1887, 9, 23, 23, 41, 1), 180},
        {instant(1888, 3, 20, 23, 45, 0), 0},
        {instant(1888, 6, 21, 23, 50, 0), 90},
        {instant(1888, 9, 22, 23, 53, 54), 180},
    }};
    const auto days_of = [&](int y) {
        const zarimek::current::equinox_days e = zarimek::current::equinoxes_among(events, y);
        return std::pair(e.vernal, e.autumnal);
    };
    EXPECT_EQ(days_of(1880), std::pair(21, 22));
    EXPECT_EQ(days_of(1887), std::pair(0, 24));
    EXPECT_EQ(days_of(1888), std::pair(20, 22));
    EXPECT_EQ(days_of(1869), std::pair(0, 0));
}

// The equinox days the programs use are those of the table's instants,
// dated as above.  In this table the rule moves none of 1870-1887 (the
// latest of those, 1873-03-20 21:52:27 JST, is far from 23:41); the one
// that would move, were the rule a year longer, is 1888-09-22 23:53:54.
TEST(HolidayEquinoxes, TheTablesInstantsDated) {
    for (int y = 1870; y <= 2100; ++y) {
        const zarimek::current::equinox_days e = zarimek::current::equinoxes_of(y);
        EXPECT_EQ(std::pair(e.vernal, e.autumnal), table_equinoxes(y)) << y;
    }
    for (const zarimek::current::sun_event& e : zarimek::current::sun_events()) {
        const zarimek::civil::date jst = zarimek::civil::from_jdn(e.at.jdn);
        if ((e.longitude == 0 || e.longitude == 180) && jst.year >= 1870 && jst.year <= 1887) {
            EXPECT_EQ(dated(e.at), ymd(jst.year, static_cast<unsigned>(jst.month),
                                       static_cast<unsigned>(jst.day)))
                << jst.year << " " << e.longitude;
        }
    }
    EXPECT_EQ(zarimek::current::equinoxes_of(1888).autumnal, 22);
}

// Every day 1870..2100 as the programs see it (holiday_name, the table's
// equinox days) against the second formulation on the same equinox days.
TEST(HolidayByLaw, EveryDayOfTheTableMatchesTheLawByYear) {
    int mismatches = 0;
    for (int y = 1870; y <= 2100; ++y) {
        const auto [v, a] = table_equinoxes(y);
        ASSERT_TRUE(v >= 19 && v <= 22 && a >= 21 && a <= 24) << y;
        const day_names expected = year_holidays(y, v, a);
        for (sys_days day = ymd(y, 1, 1); day <= ymd(y, 12, 31); day += days{1}) {
            const chr::year_month_day date{day};
            const int m = static_cast<int>(static_cast<unsigned>(date.month()));
            const int d = static_cast<int>(static_cast<unsigned>(date.day()));
            const auto found = expected.find(day);
            const std::string want = found == expected.end() ? "" : found->second;
            const std::string got = holiday_of_table(y, m, d);
            if (got != want && ++mismatches <= 20) {
                ADD_FAILURE() << y << "-" << m << "-" << d << ": got '" << got << "', want '"
                              << want << "'";
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

// --- counts -------------------------------------------------------------------

// All the holidays of a year under the approximation's equinox days, by day.
day_names holidays_of(int y) {
    day_names h;
    for (sys_days day = ymd(y, 1, 1); day <= ymd(y, 12, 31); day += days{1}) {
        const chr::year_month_day date{day};
        const std::string name = holiday(y, static_cast<int>(static_cast<unsigned>(date.month())),
                                         static_cast<int>(static_cast<unsigned>(date.day())));
        if (!name.empty()) {
            h[day] = name;
        }
    }
    return h;
}

// Nothing before the first decree's day, whichever day the equinox is.
TEST(HolidayByLaw, NoHolidayBeforeTheFirstDecree) {
    for (sys_days day = ymd(1860, 1, 1); day < ymd(1873, 10, 14); day += days{1}) {
        const chr::year_month_day date{day};
        const int y = static_cast<int>(date.year());
        const int m = static_cast<int>(static_cast<unsigned>(date.month()));
        const int d = static_cast<int>(static_cast<unsigned>(date.day()));
        ASSERT_EQ(zarimek::current::holiday_by_law(y, m, d, d, d), nullptr)
            << y << "-" << m << "-" << d;
    }
}

TEST(HolidayByLaw, OneMountainDayAYearFrom2016) {
    for (int y = 2016; y <= 2100; ++y) {
        int count = 0;
        sys_days when{};
        for (const auto& [day, name] : holidays_of(y)) {
            if (name == "山の日") {
                ++count;
                when = day;
            }
        }
        ASSERT_EQ(count, 1) << y;
        const sys_days usual = y == 2020 ? ymd(y, 8, 10) : y == 2021 ? ymd(y, 8, 8) : ymd(y, 8, 11);
        EXPECT_EQ(when, usual) << y;
    }
}

// The 祝祭日 and 国民の祝日 a year has (neither substitute nor sandwiched nor
// a single day of its own decree or law), by the years of each decree and
// amendment.
TEST(HolidayByLaw, NamedHolidaysPerYear) {
    struct holiday_span {
        int first, last, count;
    };
    const holiday_span spans[] = {
        {1870, 1872, 0},  {1873, 1873, 2},  {1874, 1877, 8},  {1878, 1878, 9},  {1879, 1911, 10},
        {1912, 1912, 9},  {1913, 1947, 11}, {1948, 1948, 9},  {1949, 1965, 9},  {1966, 1966, 11},
        {1967, 1988, 12}, {1989, 1995, 13}, {1996, 2006, 14}, {2007, 2015, 15}, {2016, 2018, 16},
        {2019, 2019, 15}, {2020, 2100, 16},
    };
    const std::vector<std::string> not_named = {"振替休日",
                                                "国民の休日",
                                                "天皇の即位の日",
                                                "即位礼正殿の儀の行われる日",
                                                "皇太子明仁親王の結婚の儀",
                                                "昭和天皇の大喪の礼",
                                                "即位礼正殿の儀",
                                                "皇太子徳仁親王の結婚の儀",
                                                "即位礼",
                                                "大嘗祭",
                                                "即位礼及大嘗祭後大饗第一日",
                                                "皇大神宮遷御当日"};
    for (const holiday_span& s : spans) {
        for (int y = s.first; y <= s.last; ++y) {
            int count = 0;
            for (const auto& [day, name] : holidays_of(y)) {
                count += std::find(not_named.begin(), not_named.end(), name) == not_named.end();
            }
            EXPECT_EQ(count, s.count) << y;
        }
    }
}

// A substitute holiday is never a Sunday and closes a run of holidays that
// holds a Sunday; a 国民の休日 lies between two holidays and before 2007 is
// never a Sunday; the Monday holidays fall on Mondays.
TEST(HolidayByLaw, SubstituteSandwichedAndMondayRules) {
    int substitutes = 0;
    int sandwiched = 0;
    for (int y = 1948; y <= 2100; ++y) {
        const day_names h = holidays_of(y);
        const day_names next_year = holidays_of(y + 1);
        const auto is_holiday = [&](sys_days day) {
            return h.contains(day) || next_year.contains(day);
        };
        for (const auto& [day, name] : h) {
            const chr::weekday wd{day};
            if (name == "振替休日") {
                ++substitutes;
                EXPECT_NE(wd, chr::Sunday) << y;
                bool sunday_before = false;
                for (sys_days k = day - days{1}; h.contains(k); k -= days{1}) {
                    sunday_before = sunday_before || chr::weekday{k} == chr::Sunday;
                }
                EXPECT_TRUE(sunday_before) << y;
                EXPECT_GE(day, ymd(1973, 4, 13));
            }
            if (name == "国民の休日") {
                ++sandwiched;
                EXPECT_TRUE(is_holiday(day - days{1}) && is_holiday(day + days{1})) << y;
                EXPECT_GE(day, ymd(1985, 12, 27));
                if (day < ymd(2007, 1, 1)) {
                    EXPECT_NE(wd, chr::Sunday) << y;
                }
            }
            const bool moved = y == 2020 || y == 2021;
            if ((y >= 2000 && (name == "成人の日" ||
                               (!moved && (name == "体育の日" || name == "スポーツの日")))) ||
                (y >= 2003 && (name == "敬老の日" || (!moved && name == "海の日")))) {
                EXPECT_EQ(wd, chr::Monday) << y << " " << name;
            }
        }
    }
    // About two substitute holidays every seven years for each of ~15 days.
    EXPECT_GT(substitutes, 200);
    EXPECT_GT(sandwiched, 20);
}

} // namespace
