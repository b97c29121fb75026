// Every day of the years -9999..9999, counted by std::chrono: its day
// number is one more than the day before's and gives the day back, its
// weekday, its year's leap day and its month's length agree; every day of
// 1..9999 prints as YYYY-MM-DD and reads back.
#include "civil/civil.h"

#include <gtest/gtest.h>

#include <chrono>

namespace zarimek::civil {
namespace {

using namespace std::chrono;

// JDN 2440588 is 1970-01-01, day 0 of sys_days.
constexpr std::int32_t kJdnOfEpoch = 2440588;

date civil_of(const year_month_day& ymd) {
    return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

// The years of the current rules (1870..2100), whose every lookup goes
// through these day numbers, are counted apart: 231 years, 56 of them leap
// years, the century days 1900-03-01 and 2100-03-01 among them.
TEST(CivilSweep, EveryDayOfYearsMinus9999To9999AgreesWithChrono) {
    const sys_days first = year_month_day{year{-9999}, January, day{1}};
    const sys_days last = year_month_day{year{9999}, December, day{31}};
    std::int32_t previous = to_jdn(civil_of(year_month_day{first - days{1}}));
    int current_rules_days = 0;
    for (sys_days d = first; d <= last; d += days{1}) {
        const year_month_day ymd{d};
        const date c = civil_of(ymd);
        const std::int32_t jdn = to_jdn(c);
        ASSERT_EQ(jdn, kJdnOfEpoch + d.time_since_epoch().count()) << format_iso_date(c);
        ASSERT_EQ(jdn, previous + 1) << format_iso_date(c);
        previous = jdn;
        ASSERT_EQ(from_jdn(jdn), c) << jdn;
        current_rules_days += c.year >= 1870 && c.year <= 2100 ? 1 : 0;
        ASSERT_EQ(weekday(c), static_cast<int>(std::chrono::weekday{d}.c_encoding()))
            << format_iso_date(c);
        if (c.day == 1) {
            const unsigned length = static_cast<unsigned>(
                year_month_day_last{ymd.year(), month_day_last{ymd.month()}}.day());
            ASSERT_EQ(days_in_month(c.year, c.month), static_cast<int>(length))
                << format_iso_date(c);
            if (c.month == 1) {
                ASSERT_EQ(is_leap_year(c.year), ymd.year().is_leap()) << c.year;
            }
        }
    }
    EXPECT_EQ(current_rules_days, 84371);
    EXPECT_EQ(to_jdn({1900, 3, 1}) - to_jdn({1900, 2, 28}), 1);
    EXPECT_EQ(to_jdn({2100, 3, 1}) - to_jdn({2100, 2, 28}), 1);
    EXPECT_EQ(to_jdn({2000, 3, 1}) - to_jdn({2000, 2, 28}), 2);
}

TEST(CivilSweep, EveryDayOfYears1To9999PrintsAndReadsBack) {
    const sys_days first = year_month_day{year{1}, January, day{1}};
    const sys_days last = year_month_day{year{9999}, December, day{31}};
    int checked = 0;
    for (sys_days d = first; d <= last; d += days{1}) {
        const date c = civil_of(year_month_day{d});
        const std::string text = format_iso_date(c);
        ASSERT_EQ(text.size(), 10U) << text;
        ASSERT_EQ(parse_iso_date(text), c) << text;
        ++checked;
    }
    EXPECT_EQ(checked, 3652059);
}

} // namespace
} // namespace zarimek::civil
