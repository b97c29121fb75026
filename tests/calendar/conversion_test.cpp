// adto9rek and ad26you on the real table: chosen days of real months, then
// every day from December 1869 to January 2021 against the independent
// computation.
#include "lunisolar_test_support.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using lunisolar_test::jst_midnight;
using lunisolar_test::real_table;

// One hand-picked civil date and the answer expected for it. The lunisolar year yyyy can trail the
// civil year: 1 January 2014 is 12/1 of 2013. Undated rows carry a yyyy too, but the loop that
// reads them does not compare it.
struct known_day {
    const char* what;
    int y, m, d;
    // 'Y' marks a leap month, which repeats the number of the month before it: 26 May 2017 is 5/1
    // with 'N', 24 June 2017 is 5/1 with 'Y'. Undated rows expect 'N'.
    char uruu;
    int yyyy, mm, dd; // mm = dd = 0: no lunisolar date
};

// Many rows stand on both sides of a month boundary, so a conversion that is one day off fails on
// at least one of them: 22 July 2017 is still 5/29 of the leap month, 23 July is already 6/1.
TEST(Adto9rek, RealMonths) {
    const known_day cases[] = {
        {"day before the leap 5th month of 2017", 2017, 6, 23, 'N', 2017, 5, 29},
        {"leap 5th month of 2017 begins mid-June", 2017, 6, 24, 'Y', 2017, 5, 1},
        {"last day of the leap month", 2017, 7, 22, 'Y', 2017, 5, 29},
        {"6th month follows the leap month", 2017, 7, 23, 'N', 2017, 6, 1},
        {"January 2014, first of two new moons", 2014, 1, 1, 'N', 2013, 12, 1},
        {"day before the second new moon", 2014, 1, 30, 'N', 2013, 12, 30},
        {"January's last new moon, February has none", 2014, 1, 31, 'N', 2014, 1, 1},
        {"February without a new moon counts from January", 2014, 2, 28, 'N', 2014, 1, 29},
        {"March 2014, first new moon", 2014, 3, 1, 'N', 2014, 2, 1},
        {"March 2014, second new moon", 2014, 3, 31, 'N', 2014, 3, 1},
        {"1938: January after its last new moon", 1938, 1, 31, 'N', 1938, 1, 1},
        {"1938: April's second new moon", 1938, 4, 30, 'N', 1938, 4, 1},
        {"day 30 before a new-moon day", 2019, 5, 4, 'N', 2019, 3, 30},
        {"new-moon day is day 1", 2019, 5, 5, 'N', 2019, 4, 1},
        {"1870: before the first new moon", 1870, 1, 1, 'N', 1870, 0, 0},
        {"1870: first new moon, previous one not in the table", 1870, 1, 2, 'N', 1870, 0, 0},
        {"1870: day before the second new moon", 1870, 1, 31, 'N', 1870, 0, 0},
        {"1870: first day with a previous new moon", 1870, 2, 1, 'N', 1870, 1, 1},
        {"1870: March", 1870, 3, 2, 'N', 1870, 2, 1},
        {"last dated day of the table", 2020, 12, 14, 'N', 2020, 10, 30},
        {"last new moon of the table has no next", 2020, 12, 15, 'N', 2020, 0, 0},
        {"after the table", 2020, 12, 31, 'N', 2020, 0, 0},
        {"before the table", 1869, 12, 31, 'N', 1869, 0, 0},
        {"date entry's first year", 612, 1, 1, 'N', 612, 0, 0},
        {"far future", 9999, 12, 31, 'N', 9999, 0, 0},
    };
    for (const known_day& c : cases) {
        const zarimek::qreki_parameter q = zarimek::adto9rek(jst_midnight(c.y, c.m, c.d));
        EXPECT_EQ(q.mm, c.mm) << c.what;
        EXPECT_EQ(q.dd, c.dd) << c.what;
        EXPECT_EQ(q.uruu, c.uruu) << c.what;
        // Without a lunisolar date only the zero month and day and the 'N' are fixed, so the year
        // is compared for dated rows alone.
        if (c.mm != 0) {
            EXPECT_EQ(q.yyyy, c.yyyy) << c.what;
        }
    }
}

// Both dates are day 1 of a lunisolar month, where slipping back by a single day would change the
// month or the leap mark as well as the day.
TEST(Adto9rek, TimeOfDayAndLongitudeOnlyReachTheCopiedLon) {
    for (const auto& [y, m, d] : {std::array{2017, 6, 24}, std::array{2014, 1, 31}}) {
        const zarimek::qreki_parameter jst = zarimek::adto9rek(jst_midnight(y, m, d));
        zarimek::time_parameter odd = jst_midnight(y, m, d);
        odd.lon = 0.0;
        odd.time = 12.0;
        odd.min = 59.0;
        const zarimek::qreki_parameter q = zarimek::adto9rek(odd);
        EXPECT_EQ(q.lon, 0.0);
        EXPECT_EQ(jst.lon, 135.0);
        EXPECT_EQ(q.mm, jst.mm);
        EXPECT_EQ(q.dd, jst.dd);
        EXPECT_EQ(q.uruu, jst.uruu);
        EXPECT_EQ(q.yyyy, jst.yyyy);
    }
}

// Every day around the table against the independent computation, and the
// rokuyo number of the same day.
TEST(Adto9rek, EveryDayMatchesTheIndependentCalendar) {
    // Stops the test at once, so the sweep never runs against an empty reference.
    ASSERT_FALSE(real_table().days.empty()) << "d.dat not readable";
    using namespace std::chrono;
    int dated = 0;
    int leap = 0;
    // The range overshoots the years 1870 to 2020 by a month at each end, so the undated branch is
    // exercised before and after the table. Stepping in sys_days leaves month lengths and leap
    // years to chrono.
    for (sys_days day = sys_days{year{1869} / December / 1};
         day <= sys_days{year{2021} / January / 31}; day += days{1}) {
        const year_month_day ymd{day};
        const int y = static_cast<int>(ymd.year());
        const int m = static_cast<int>(unsigned(ymd.month()));
        const int d = static_cast<int>(unsigned(ymd.day()));
        const independent::lunar_date expected = independent::lunar_date_of(real_table(), y, m, d);
        const zarimek::qreki_parameter q = zarimek::adto9rek(jst_midnight(y, m, d));
        // The rokuyo number on every seventh day (it repeats the conversion).
        const int sixday = (d % 7 == 1) ? zarimek::ad26you(jst_midnight(y, m, d)) : -2;
        if (!expected.dated) {
            ASSERT_EQ(q.mm, 0) << y << "-" << m << "-" << d;
            ASSERT_EQ(q.dd, 0) << y << "-" << m << "-" << d;
            ASSERT_EQ(q.uruu, 'N') << y << "-" << m << "-" << d;
            // -2 stands for a day on which ad26you was not called, -1 is its answer when there is
            // no lunisolar date.
            ASSERT_TRUE(sixday == -1 || sixday == -2) << y << "-" << m << "-" << d;
            continue;
        }
        ++dated;
        // Counts days inside leap months, not the months themselves.
        leap += expected.leap ? 1 : 0;
        // ASSERT ends the sweep at the first wrong day, so one systematic error does not print a
        // failure for each of the thousands of days that follow.
        ASSERT_EQ(q.mm, expected.month) << y << "-" << m << "-" << d;
        ASSERT_EQ(q.dd, expected.day) << y << "-" << m << "-" << d;
        ASSERT_EQ(q.uruu, expected.leap ? 'Y' : 'N') << y << "-" << m << "-" << d;
        ASSERT_EQ(q.yyyy, expected.year) << y << "-" << m << "-" << d;
        if (sixday != -2) {
            // A leap month enters with its plain number. Worked through for 3/30: (3 + 30 - 1) % 6
            // = 2.
            ASSERT_EQ(sixday, (expected.month + expected.day - 1) % 6) << y << "-" << m << "-" << d;
        }
    }
    // 1 Feb 1870 to 14 Dec 2020, of which some 56 leap months.
    EXPECT_EQ(dated,
              (sys_days{year{2020} / December / 15} - sys_days{year{1870} / February / 1}).count());
    // A lunisolar month has at least 29 days, so 56 leap months give 1624 days or more, well above
    // this floor of 1450. It proves that the sweep really met leap months.
    EXPECT_GT(leap, 50 * 29);
}

struct rokuyo_case {
    int y, m, d;
    int sixday_no;
    const char* name;
};

// Checks number and name together, including both the ordinary and the leap 5/1 of 2017, which
// must agree.
TEST(Ad26you, RuleOnRealDays) {
    const rokuyo_case cases[] = {
        {2014, 1, 31, 1, "先勝"}, // 1/1
        {2014, 2, 5, 0, "赤口"},  // 1/6
        {2017, 6, 24, 5, "大安"}, // leap 5/1 counts as month 5
        {2017, 5, 26, 5, "大安"}, // 5/1
        {2019, 5, 4, 2, "友引"},  // 3/30
        {2019, 5, 5, 4, "仏滅"},  // 4/1
    };
    for (const rokuyo_case& c : cases) {
        const int n = zarimek::ad26you(jst_midnight(c.y, c.m, c.d));
        EXPECT_EQ(n, c.sixday_no) << c.y << "-" << c.m << "-" << c.d;
        // rno2name returns Shift-JIS bytes, so they are converted before being compared with the
        // UTF-8 literal.
        EXPECT_EQ(zarimek::cp932::to_utf8(zarimek::rno2name(n)), c.name);
    }
    // 1 May 1869 precedes the table, so the number falls outside 0 to 5 and the name is four
    // blanks.
    EXPECT_EQ(
        zarimek::cp932::to_utf8(zarimek::rno2name(zarimek::ad26you(jst_midnight(1869, 5, 1)))),
        "    ");
}

} // namespace
