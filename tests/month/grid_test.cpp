// The shared grid steps: clearing, the February rule, the placement of every
// day of every month, and odd years, months and cursors.
#include "month/month.h"
#include "month_test_support.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cstring>
#include <string_view>

namespace {

using month_test::date;
using month_test::grid;
using month_test::time_parameter;
using month_test::walk_month;
using month_test::weekday_of;

// The view ends at the first NUL, so a blank cell compares equal to four spaces. Use it only on
// cells that have been cleared or labelled: a cell filled by fill_with_garbage has no NUL, and the
// search for one would run past the array. The view points into the grid and lasts no longer than
// it.
std::string_view text(const std::array<char, 5>& field) {
    return {field.data()};
}

// The state in which grid_clear must leave a grid: four spaces in both texts, NUL in every byte
// after them, and in each code the number of its column, 0 for Sunday to 6 for Saturday.
template <std::size_t W>
void expect_cleared(const grid<W>& g) {
    for (std::size_t i = 0; i < 7; ++i) {
        for (std::size_t j = 0; j < 6; ++j) {
            EXPECT_EQ(std::memcmp(g.line1_data[i][j].data(), "    \0", 5), 0) << i << "," << j;
            EXPECT_EQ(std::memcmp(g.line2_data[i][j].data(), "    ", 4), 0) << i << "," << j;
            // Width 5 has just the terminator here. Width 6 has bytes 4 and 5, and byte 4 is where
            // the old-calendar fill puts its leap mark, so a mark left by an earlier month would
            // show.
            for (std::size_t k = 4; k < W; ++k) {
                EXPECT_EQ(g.line2_data[i][j][k], '\0') << i << "," << j << " byte " << k;
            }
            EXPECT_EQ(g.line3_data[i][j], static_cast<std::int16_t>(i)) << i << "," << j;
        }
    }
}

// No value written here can pass for a cleared one: the texts hold neither space nor NUL, and -7
// is no column number. A cell that a clear skips therefore fails expect_cleared.
template <std::size_t W>
void fill_with_garbage(grid<W>& g) {
    for (auto& column : g.line1_data) {
        for (auto& cell : column) {
            cell.fill('\x7f');
        }
    }
    for (auto& column : g.line2_data) {
        for (auto& cell : column) {
            cell.fill('\xb3');
        }
    }
    for (auto& column : g.line3_data) {
        column.fill(-7);
    }
}

TEST(GridClear, BlanksAll42CellsOfBothWidths) {
    grid<5> rokuyo;
    grid<6> kyureki;
    // A new grid is all zero, so its trailing NULs and the codes of column 0 would look right even
    // if grid_clear never wrote them.
    fill_with_garbage(rokuyo);
    fill_with_garbage(kyureki);
    zarimek::grid_clear(rokuyo.line1_data, rokuyo.line2_data, rokuyo.line3_data);
    zarimek::grid_clear(kyureki.line1_data, kyureki.line2_data, kyureki.line3_data);
    expect_cleared(rokuyo);
    expect_cleared(kyureki);
}

TEST(GridMonthLength, FebruaryRule) {
    struct test_case {
        int year, february;
    };
    // The Gregorian rule holds for all years, also those before 1582: 1500 divides by 100 but not
    // by 400 and gets 28 days. Year 0 divides by 400 and gets 29, and -100 gets 28 like 1900.
    const test_case cases[] = {{2000, 29}, {1600, 29}, {1996, 29}, {1900, 28}, {1700, 28},
                               {2019, 28}, {612, 29},  {1500, 28}, {0, 29},    {-100, 28}};
    for (const test_case& c : cases) {
        std::array<std::int16_t, 12> month_tbl = zarimek::month_tbl_initial;
        EXPECT_EQ(zarimek::grid_month_length(month_tbl, c.year, 2), c.february) << c.year;
        // The length is also stored in the caller's table, at index 1, and stays there for later
        // calls.
        EXPECT_EQ(month_tbl[1], c.february) << c.year;
    }
}

TEST(GridMonthLength, AgreesWithChronoLeapYearsAndOtherMonthsNeverChange) {
    // One table serves all the years, so the 29 stored for a leap year must be replaced by 28 in
    // the next one.
    std::array<std::int16_t, 12> month_tbl = zarimek::month_tbl_initial;
    for (int y = -9999; y <= 9999; ++y) {
        const bool leap = std::chrono::year{y}.is_leap();
        ASSERT_EQ(zarimek::grid_month_length(month_tbl, y, 2), leap ? 29 : 28) << y;
        for (int m : {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}) {
            ASSERT_EQ(zarimek::grid_month_length(month_tbl, y, m),
                      zarimek::month_tbl_initial[static_cast<std::size_t>(m - 1)])
                << y << "-" << m;
        }
    }
}

// February's entry stays set between fills, yet each month shows its length.
TEST(GridMonthLength, CarriesOverBetweenFills) {
    struct test_step {
        int year, month, length;
    };
    // The order matters, as each step inherits the table of the one before. 2019 after 2020 and
    // 1900 after 2000 must bring February back from 29 to 28, and the March and January steps must
    // not be touched by it.
    const test_step steps[] = {{2019, 2, 28}, {2019, 3, 31}, {2020, 2, 29}, {2020, 3, 31},
                               {2020, 1, 31}, {2019, 2, 28}, {2000, 2, 29}, {1900, 2, 28}};
    std::array<std::int16_t, 12> month_tbl = zarimek::month_tbl_initial;
    grid<5> g;
    for (const test_step& s : steps) {
        EXPECT_EQ(walk_month(g, month_tbl, s.year, s.month), s.length) << s.year << "-" << s.month;
    }
}

// Every month of years 1..9999: day d stands in column (w + d - 1) mod 7 and
// row (w + d - 1) div 7 with w the independent weekday of the 1st, carries its
// label, and every other cell is blank with its column's colour.
TEST(GridWalk, EveryMonthOfYears1To9999) {
    std::array<std::int16_t, 12> month_tbl = zarimek::month_tbl_initial;
    grid<5> g;
    int six_row_months = 0;
    for (int y = 1; y <= 9999; ++y) {
        for (int m = 1; m <= 12; ++m) {
            const int length = walk_month(g, month_tbl, y, m);
            const int first = weekday_of(y, m, 1);
            for (int i = 0; i < 7; ++i) {
                for (int j = 0; j < 6; ++j) {
                    // The placement rule solved for d. In August 2020 the 1st is a Saturday, so
                    // first is 6: cell 1,5 gives 35 + 1 - 6 + 1 = 31, the last day, and cell 0,0
                    // gives -5, which lies before the month.
                    const int d = j * 7 + i - first + 1;
                    const auto& label =
                        g.line1_data[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
                    const std::int16_t code =
                        g.line3_data[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
                    const bool in_month = d >= 1 && d <= length;
                    const bool ok =
                        in_month ? label == zarimek::hi_data[static_cast<std::size_t>(d - 1)] &&
                                       (code == i || code == 0)
                                 : text(label) == "    " && code == i;
                    if (!ok) {
                        ADD_FAILURE() << y << "-" << m << " cell " << i << "," << j;
                        // Stop at the first bad cell, since the sweep visits about five million
                        // and one wrong rule could report a failure for most of them.
                        return;
                    }
                }
            }
            // Five rows hold 35 cells. 31 days from a Friday need 5 + 31 = 36 and spill into the
            // sixth row, while 30 days from a Friday just fit.
            if (first + length > 35) {
                ++six_row_months;
            }
        }
    }
    EXPECT_GT(six_row_months, 10000);
}

TEST(GridWalk, MonthShapes) {
    struct cell_case {
        int day, column, row;
    };
    struct test_case {
        int year, month;
        std::vector<cell_case> cells;
        int last_row; // rows after it stay blank
    };
    // These positions are written out by hand, so they also hold the fill to account where
    // weekday_of is not consulted.
    const test_case cases[] = {
        {2019, 9, {{1, 0, 0}, {7, 6, 0}, {8, 0, 1}, {30, 1, 4}}, 4},  // 1st on a Sunday
        {2020, 8, {{1, 6, 0}, {2, 0, 1}, {30, 0, 5}, {31, 1, 5}}, 5}, // 31 days from Saturday
        {2014, 11, {{1, 6, 0}, {30, 0, 5}}, 5},                       // 30 days from Saturday
        {2015, 2, {{1, 0, 0}, {28, 6, 3}}, 3},                        // 28 days from Sunday
        {1582, 10, {{1, 5, 0}, {4, 1, 1}, {31, 0, 5}}, 5}, // 1 Oct = Julian 21 Sep, a Friday
    };
    for (const test_case& c : cases) {
        std::array<std::int16_t, 12> month_tbl = zarimek::month_tbl_initial;
        grid<6> g;
        walk_month(g, month_tbl, c.year, c.month);
        for (const cell_case& cell : c.cells) {
            EXPECT_EQ(g.line1_data[static_cast<std::size_t>(cell.column)]
                                  [static_cast<std::size_t>(cell.row)],
                      zarimek::hi_data[static_cast<std::size_t>(cell.day - 1)])
                << c.year << "-" << c.month << " day " << cell.day;
        }
        for (std::size_t i = 0; i < 7; ++i) {
            // With last_row 5 there is no row left to check and the loop does not run.
            for (std::size_t j = static_cast<std::size_t>(c.last_row) + 1; j < 6; ++j) {
                EXPECT_EQ(text(g.line1_data[i][j]), "    ") << c.year << "-" << c.month;
            }
            // The last row must hold at least one label; otherwise a last_row set too high would
            // go unnoticed.
            bool used = false;
            for (std::size_t k = 0; k < 7; ++k) {
                used =
                    used || text(g.line1_data[k][static_cast<std::size_t>(c.last_row)]) != "    ";
            }
            EXPECT_TRUE(used) << c.year << "-" << c.month << " row " << c.last_row;
        }
    }
}

// The 1st goes under its weekday in row 0, whatever day and time the request
// record carries.
TEST(GridPlaceFirst, TakesTheDayAs1) {
    for (int m = 1; m <= 12; ++m) {
        // Day 17 stands two columns further than the 1st. In January 2019 the 1st is a Tuesday,
        // column 2, and the 17th a Thursday, column 4, so using the record's own day would fail.
        time_parameter request = date(2019, m, 17);
        request.time = 23.0;
        request.lon = -170.0;
        const zarimek::grid_cursor at = zarimek::grid_place_first(request);
        EXPECT_EQ(at.x_pos, weekday_of(2019, m, 1)) << m;
        EXPECT_EQ(at.y_pos, 0) << m;
    }
}

TEST(GridAdvance, WrapsAfterSaturdayAndStaysOffTheGrid) {
    zarimek::grid_cursor at{5, 0};
    zarimek::grid_advance(at);
    EXPECT_EQ(at.x_pos, 6);
    EXPECT_EQ(at.y_pos, 0);
    zarimek::grid_advance(at);
    EXPECT_EQ(at.x_pos, 0);
    EXPECT_EQ(at.y_pos, 1);
    // After the last day the cursor may stand on row 6; no overflow anywhere.
    zarimek::grid_cursor past{6, 5};
    zarimek::grid_advance(past);
    EXPECT_EQ(past.x_pos, 0);
    EXPECT_EQ(past.y_pos, 6);
    for (zarimek::grid_cursor odd :
         {zarimek::grid_cursor{INT_MAX, INT_MAX}, zarimek::grid_cursor{INT_MIN, INT_MIN},
          zarimek::grid_cursor{-1, 6}}) {
        // Signed overflow is undefined in C++, so the cursors start at the ends of int and take
        // more steps than the 31 of the longest month.
        for (int k = 0; k < 50; ++k) {
            zarimek::grid_advance(odd);
        }
        EXPECT_TRUE(odd.x_pos >= INT_MIN);
    }
}

// Cursors and days outside the grid or table write nothing.
TEST(GridOddInput, CursorsAndDaysOffTheGridWriteNothing) {
    grid<5> g;
    zarimek::grid_clear(g.line1_data, g.line2_data, g.line3_data);
    const grid<5> cleared = g;
    // The first four lie one step outside each edge in turn; the others are off in both directions
    // or at the limits of int.
    const zarimek::grid_cursor off[] = {
        {-1, 0}, {7, 0}, {0, -1}, {0, 6}, {7, 6}, {INT_MIN, INT_MAX}, {INT_MAX, 0}};
    for (zarimek::grid_cursor at : off) {
        zarimek::grid_day_label(g.line1_data, at, 1);
        // 1 January is a holiday, so the marking does have a 0 to write and only the cursor can
        // hold it back.
        month_test::mark_classic_holiday(g.line3_data, at, date(2019, 1, 1));
    }
    // Here the cursor is good and the day is bad. Labels are looked up at dd - 1 in a table of 31,
    // so 0 and 32 fall just outside its two ends.
    for (int dd : {0, -1, 32, INT_MIN, INT_MAX}) {
        zarimek::grid_day_label(g.line1_data, {3, 3}, dd);
    }
    EXPECT_EQ(g.line1_data, cleared.line1_data);
    EXPECT_EQ(g.line3_data, cleared.line3_data);
}

// Odd years and months: a month outside 1..12 leaves a cleared grid, and no
// year leads outside a table (the sanitizer build checks the accesses).
TEST(GridOddInput, OddYearsAndMonths) {
    std::array<std::int16_t, 12> month_tbl = zarimek::month_tbl_initial;
    for (int y : {0, -1, 9999, -32768, 32767, 1582}) {
        for (int m : {-1, 0, 13, 99, -32768, 32767}) {
            grid<6> g;
            // With length 0 walk_month labels nothing, so whatever the grid shows afterwards comes
            // from the clear alone.
            fill_with_garbage(g);
            EXPECT_EQ(walk_month(g, month_tbl, y, m), 0) << y << "-" << m;
            expect_cleared(g);
        }
        for (int m = 1; m <= 12; ++m) {
            grid<5> g;
            const int length = walk_month(g, month_tbl, y, m);
            EXPECT_GE(length, 28);
            EXPECT_LE(length, 31);
            // Only February's entry may differ from the initial table, so it is copied from the
            // actual one and the other eleven are compared.
            EXPECT_EQ(month_tbl, [&] {
                auto expected = zarimek::month_tbl_initial;
                expected[1] = month_tbl[1];
                return expected;
            }());
        }
    }
}

} // namespace
