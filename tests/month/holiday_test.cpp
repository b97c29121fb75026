// The public-holiday test and the marking of holidays in the grid.
#include "month/month.h"
#include "month_test_support.h"

#include <gtest/gtest.h>

namespace {

using month_test::date;
using month_test::grid;
using month_test::walk_month;
using month_test::weekday_of;

TEST(Ad2syuku, FixedTableAndEquinoxes) {
    struct test_case {
        int y, m, d, holiday;
    };
    // The fixed days apply to every year asked, even 612, and do not move to a Monday. 4 November
    // 2019 follows a holiday on a Sunday and is still an ordinary day. The equinoxes do move: the
    // autumnal one is the 22nd in 2012, the 23rd in 2019 and the 24th in 1979.
    const test_case cases[] = {
        {2019, 1, 1, 1},   {2019, 1, 15, 1},  {2019, 1, 14, 0}, {2019, 2, 11, 1},
        {2019, 4, 29, 1},  {2019, 4, 30, 0},  {2019, 5, 3, 1},  {2019, 5, 4, 0},
        {2019, 5, 5, 1},   {2019, 5, 6, 0},   {2019, 9, 15, 1}, {2019, 10, 10, 1},
        {2019, 11, 3, 1},  {2019, 11, 23, 1}, {2019, 12, 3, 0}, {2019, 12, 23, 1},
        {2019, 3, 21, 1},  {2019, 3, 20, 0},  {2019, 9, 23, 1}, {2019, 9, 24, 0},
        {2012, 9, 22, 1},  {2012, 9, 23, 0},  {1979, 9, 24, 1}, {1903, 3, 21, 1},
        {1903, 3, 22, 0},  {612, 3, 19, 1},   {612, 9, 21, 1},  {612, 9, 15, 1},
        {1950, 1, 15, 1},  {2010, 1, 15, 1},  {1950, 4, 29, 1}, {2010, 4, 29, 1},
        {1950, 12, 23, 1}, {2010, 12, 23, 1}, {2019, 11, 4, 0}, {2019, 7, 20, 0},
    };
    for (const test_case& c : cases) {
        EXPECT_EQ(zarimek::ad2syuku(date(c.y, c.m, c.d)), c.holiday)
            << c.y << "-" << c.m << "-" << c.d;
    }
}

// Every day of 612..2019: thirteen holidays a year, none in June to August,
// the equinox days those of the searches, the rest the same every year.
TEST(Ad2syuku, EveryYear612To2019) {
    const std::array<std::pair<int, int>, 11> fixed = {{{1, 1},
                                                        {1, 15},
                                                        {2, 11},
                                                        {4, 29},
                                                        {5, 3},
                                                        {5, 5},
                                                        {9, 15},
                                                        {10, 10},
                                                        {11, 3},
                                                        {11, 23},
                                                        {12, 23}}};
    // February has 29 days here in every year, so common years are also asked about a 29 February,
    // which must be no holiday.
    const std::array<int, 12> lengths = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int y = 612; y <= 2019; ++y) {
        // The expected equinoxes come from the program's own searches, so this sweep proves
        // agreement with them; the dates written out in the test above check the days themselves.
        const int vernal = zarimek::y2syunbn(y, 135.0);
        const int autumnal = zarimek::y2syuubn(y, 135.0);
        int count = 0;
        for (int m = 1; m <= 12; ++m) {
            for (int d = 1; d <= lengths[static_cast<std::size_t>(m - 1)]; ++d) {
                bool expected = (m == 3 && d == vernal) || (m == 9 && d == autumnal);
                for (auto [fm, fd] : fixed) {
                    expected = expected || (m == fm && d == fd);
                }
                const int got = zarimek::ad2syuku(date(y, m, d));
                // The result must be exactly 1, not just nonzero, because mark_classic_holiday
                // compares it with 1.
                ASSERT_EQ(got, expected ? 1 : 0) << y << "-" << m << "-" << d;
                count += got;
            }
        }
        // Eleven fixed days and two equinoxes. The sum also shows that no equinox falls on a fixed
        // day, which would give 12.
        ASSERT_EQ(count, 13) << y;
    }
}

TEST(Ad2syuku, OddMonthsAreNoHolidays) {
    for (int m : {-1, 0, 13, 99, -32768, 32767}) {
        // Each of these days is a holiday in some real month, such as 1 and 15 January, 3 May or
        // 23 December. An odd month that was wrapped or clamped into 1..12 could therefore return
        // 1.
        for (int d : {1, 3, 15, 23}) {
            EXPECT_EQ(zarimek::ad2syuku(date(2019, m, d)), 0) << m << "-" << d;
        }
    }
}

// The colour of a day's cell after a fill of its month.
std::int16_t colour_of(int y, int m, int d) {
    std::array<std::int16_t, 12> month_tbl = zarimek::month_tbl_initial;
    grid<5> g;
    walk_month(g, month_tbl, y, m);
    const int n = weekday_of(y, m, 1) + d - 1;
    return g.line3_data[static_cast<std::size_t>(n % 7)][static_cast<std::size_t>(n / 7)];
}

TEST(GridMarkHoliday, ColoursInTheFilledGrid) {
    struct test_case {
        int y, m, d, weekday;
        std::int16_t colour;
        const char* why;
    };
    // An ordinary day keeps its weekday as its code and a holiday gets 0. On a Sunday both are 0,
    // so those rows only show that the mark does no harm there.
    const test_case cases[] = {
        {2019, 11, 23, 6, 0, "holiday on a Saturday turns red"},
        {2019, 11, 30, 6, 6, "ordinary Saturday stays blue"},
        {2019, 11, 3, 0, 0, "holiday on a Sunday stays red"},
        {2019, 11, 4, 1, 1, "no substitute holiday"},
        {2019, 5, 4, 6, 6, "May 4 is no holiday"},
        {2019, 5, 3, 5, 0, "May 3"},
        {2019, 5, 5, 0, 0, "May 5"},
        {2019, 9, 15, 0, 0, "September 15"},
        {2019, 9, 23, 1, 0, "autumnal equinox"},
        {2019, 9, 16, 1, 1, "day after September 15"},
        {2020, 3, 20, 5, 0, "vernal equinox"},
        {2020, 8, 1, 6, 6, "August has none"},
        {2020, 8, 2, 0, 0, "Sunday"},
    };
    for (const test_case& c : cases) {
        // Confirms the weekday first, since the expected colour means nothing if the day stands in
        // another column.
        ASSERT_EQ(weekday_of(c.y, c.m, c.d), c.weekday) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(colour_of(c.y, c.m, c.d), c.colour)
            << c.y << "-" << c.m << "-" << c.d << ": " << c.why;
    }
}

TEST(GridMarkHoliday, OnlyEverSetsRed) {
    zarimek::code_grid codes{};
    for (auto& column : codes) {
        // Code 3 in every column is a state no fill produces, so any cell the marking touches
        // stands out.
        column.fill(3);
    }
    month_test::mark_classic_holiday(codes, {2, 2}, date(2019, 5, 4)); // not a holiday
    EXPECT_EQ(codes[2][2], 3);
    // An ordinary day must leave a 0 alone and not put the column's code 2 back.
    codes[2][2] = 0;
    month_test::mark_classic_holiday(codes, {2, 2}, date(2019, 5, 4));
    EXPECT_EQ(codes[2][2], 0) << "marking never resets a code";
    // 5 May 2019 is a Sunday, yet the cell marked is in column 4: the cursor decides where the
    // mark goes, and the date only whether there is one.
    month_test::mark_classic_holiday(codes, {4, 1}, date(2019, 5, 5));
    EXPECT_EQ(codes[4][1], 0);
    int reds = 0;
    for (const auto& column : codes) {
        for (std::int16_t code : column) {
            reds += code == 0 ? 1 : 0;
        }
    }
    // One 0 was set by hand at 2,2 and one by the marking at 4,1, so the other 40 cells were left
    // alone.
    EXPECT_EQ(reds, 2);
}

} // namespace
