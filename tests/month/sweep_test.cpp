// Both fills for every month of the table against the independent
// computation; then months far outside it, and broken tables, which must
// leave every index inside its table (the sanitizer build runs these too).
#include "calendar/ddat_file.h"
#include "lunisolar_test_support.h"
#include "month/month.h"
#include "month/rules.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

// The models of the last fills, kept as the window keeps those its dialogs
// paint (the fills return them).
zarimek::rokuyo_calendar rokuyo;
// Holds the model of the last kyureki fill. Like rokuyo, it is overwritten by each fill, so the
// results of one month must be checked before the next month is filled.
zarimek::kyureki_calendar kyureki;

using lunisolar_test::real_table;
using lunisolar_test::utf8;

// N is the size in bytes of one lower text, terminator included, and is deduced from the grid, so
// one function serves both calendars although their lower texts differ in size. The outer index i
// runs over the seven columns, j over the six rows.
template <std::size_t N>
void expect_cells(const zarimek::text_grid<5>& upper, const zarimek::text_grid<N>& lower,
                  const zarimek::code_grid& codes, const independent::month_view& want, int y,
                  int m, int& mismatches) {
    for (std::size_t i = 0; i < 7; ++i) {
        for (std::size_t j = 0; j < 6; ++j) {
            const independent::cell& c = want.cells[i][j];
            // Texts are compared as UTF-8, but the terminator is checked on the raw array: the
            // last byte of a lower cell must be NUL even when the text fills the cell.
            const bool same = utf8(upper[i][j]) == c.upper && utf8(lower[i][j]) == c.lower &&
                              codes[i][j] == c.color && lower[i][j][N - 1] == '\0';
            // The count goes up only when a cell differs, and it runs on through all months and
            // both calendars. Just the first ten differences are printed; the caller reports the
            // total, so a systematic error does not flood the output.
            if (!same && ++mismatches <= 10) {
                ADD_FAILURE() << y << "-" << m << " cell " << i << "," << j << ": got \""
                              << utf8(upper[i][j]) << "\"/\"" << utf8(lower[i][j]) << "\"/"
                              << codes[i][j] << ", want \"" << c.upper << "\"/\"" << c.lower
                              << "\"/" << c.color;
            }
        }
    }
}

TEST(FillSweep, EveryMonthOfTheTableMatchesTheIndependentCalendar) {
    // Without the real table there is nothing to compare with, so the test stops here instead of
    // reporting every cell.
    ASSERT_FALSE(real_table().days.empty()) << "d.dat not readable";
    int mismatches = 0;
    int leap_cells = 0;
    for (int y = 1870; y <= 2020; ++y) {
        for (int m = 1; m <= 12; ++m) {
            rokuyo = zarimek::ym2rcal(zarimek::classic_rules(), y, m);
            const auto& r = rokuyo;
            const independent::month_view rw = independent::rokuyo_view(real_table(), y, m);
            EXPECT_EQ(utf8(r.line0_data), rw.title) << y << "-" << m;
            expect_cells(r.line1_data, r.line2_data, r.line3_data, rw, y, m, mismatches);

            kyureki = zarimek::ym2kcal(zarimek::classic_rules(), y, m);
            const auto& k = kyureki;
            const independent::month_view kw = independent::kyureki_view(real_table(), y, m);
            EXPECT_EQ(utf8(k.line00_data), kw.sign) << y << "-" << m;
            EXPECT_EQ(utf8(k.line0_data), kw.title) << y << "-" << m;
            expect_cells(k.line1_data, k.line2_data, k.line3_data, kw, y, m, mismatches);
            for (const auto& column : kw.cells) {
                for (const independent::cell& c : column) {
                    // Counted in the expected view, not in the fill's result. It proves that the
                    // independent calendar did produce leap days, so that a match of all cells
                    // also covers them.
                    leap_cells += c.lower.ends_with("ｳ") ? 1 : 0;
                }
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
    // A lunar month has at least 29 days, and seven leap months in 19 years make about 55 in the
    // 151 years swept, so 50 * 29 = 1450 leaves some margin.
    EXPECT_GT(leap_cells, 50 * 29); // the leap months of 150 years were seen
}

// Any year and month: nothing outside a table, a grid of 42 cells whose
// lower texts are labels or blank, and blanks outside the table's years.
void check_bounded(int y, int m) {
    rokuyo = zarimek::ym2rcal(zarimek::classic_rules(), y, m);
    kyureki = zarimek::ym2kcal(zarimek::classic_rules(), y, m);
    // The table covers 1870 to 2020, both included.
    const bool outside = y < 1870 || y > 2020;
    for (std::size_t i = 0; i < 7; ++i) {
        for (std::size_t j = 0; j < 6; ++j) {
            const auto& r = rokuyo.line2_data[i][j];
            const auto& k = kyureki.line2_data[i][j];
            // The terminators are checked before utf8 reads the cells as strings. A failing ASSERT
            // leaves only this function; the caller's loops go on with the next month.
            ASSERT_EQ(r[4], '\0') << y << "-" << m;
            ASSERT_EQ(k[5], '\0') << y << "-" << m;
            if (outside) {
                ASSERT_EQ(utf8(r), "    ") << y << "-" << m;
                ASSERT_EQ(utf8(k), "    ") << y << "-" << m;
            }
        }
    }
    if (outside) {
        ASSERT_EQ(utf8(kyureki.line00_data), "    ") << y << "-" << m;
    }
}

TEST(FillSweep, AnyYearAndMonthStaysInsideItsTables) {
    // One year is added at each end, so 1869 and 2021 test the blank cells right beside the first
    // and last years that have dates.
    for (int y = 1869; y <= 2021; ++y) {
        for (int m = 1; m <= 12; ++m) {
            check_bounded(y, m);
        }
    }
    // Samples the years 1, 98, 195 and so on up to 9992; of these only 1941 lies inside the table.
    for (int y = 1; y <= 9999; y += 97) {
        for (int m = 1; m <= 12; ++m) {
            check_bounded(y, m);
        }
    }
    // All eight years are outside the table, among them the limits of a signed 16-bit number, so
    // blank lower texts are demanded for impossible months just as for real ones.
    for (const int y : {0, -1, -32768, 32767, 612, 1582, 9999, 10000}) {
        for (const int m : {-1, 0, 1, 2, 10, 12, 13, 32767}) {
            check_bounded(y, m);
        }
    }
}

// Runs the fills in a directory holding the given d.dat (or none).
class BrokenTable : public ::testing::Test {
  protected:
    void SetUp() override {
        // The old directory must be noted before the change below: TearDown returns to it, and the
        // garbling test finds the real d.dat through it.
        home_ = std::filesystem::current_path();
        // The process id keeps test processes that run at the same time out of each other's
        // directory.
        dir_ = std::filesystem::temp_directory_path() /
               ("zarimek-lunisolar-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        std::filesystem::current_path(dir_);
        zarimek::ddat::set_data_dirs({}); // only the current directory
    }
    void TearDown() override {
        zarimek::ddat::reset_data_dirs();
        // Leaves the temporary directory before it is removed, so the process is not left with a
        // current directory that no longer exists.
        std::filesystem::current_path(home_);
        std::filesystem::remove_all(dir_);
    }
    static void write_table(const std::string& bytes) {
        // The temporary stream is closed at the end of this statement, so the bytes are in the
        // file before the next fill. Binary mode keeps the line ends as given.
        std::ofstream("d.dat", std::ios::binary) << bytes;
    }
    std::filesystem::path home_, dir_;
};

void expect_no_dates(int y, int m) {
    rokuyo = zarimek::ym2rcal(zarimek::classic_rules(), y, m);
    kyureki = zarimek::ym2kcal(zarimek::classic_rules(), y, m);
    // Column 0 of the second row falls within every month: with the 1st in the first row, it holds
    // a day from 2 to 8.
    EXPECT_NE(utf8(rokuyo.line1_data[0][1]), "    "); // day labels remain
    for (std::size_t i = 0; i < 7; ++i) {
        for (std::size_t j = 0; j < 6; ++j) {
            EXPECT_EQ(utf8(rokuyo.line2_data[i][j]), "    ") << y << "-" << m;
            EXPECT_EQ(utf8(kyureki.line2_data[i][j]), "    ") << y << "-" << m;
        }
    }
    EXPECT_EQ(utf8(kyureki.line00_data), "    ");
    EXPECT_EQ(utf8(kyureki.line0_data), "    ");
}

TEST_F(BrokenTable, MissingTableGivesNoDates) {
    const zarimek::qreki_parameter q = zarimek::adto9rek(lunisolar_test::jst_midnight(2019, 5, 5));
    EXPECT_EQ(q.mm, 0);
    EXPECT_EQ(q.dd, 0);
    expect_no_dates(2019, 5);
    expect_no_dates(1870, 3);
}

TEST_F(BrokenTable, TruncatedOrGarbledTablesStayInBounds) {
    // Only the headings; then the real file cut in the middle of 1900; then
    // every field of every line garbled.
    std::ifstream in(home_ / "d.dat", std::ios::binary);
    const std::string real{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The file must hold at least 158 lines of 89 bytes: 7 headings and 151 years. The line of
    // year y therefore starts at (y - 1863) * 89, for 1870 at 7 * 89 = 623.
    ASSERT_GT(real.size(), 158u * 89 - 1);
    std::string garbled = real;
    // Headings and line ends stay, so the lines keep their length and only their contents are
    // wrong. As 89 % 6 is 5, the pattern shifts by one character from line to line, and a given
    // field gets different garbage in successive years.
    for (std::size_t k = 7 * 89; k < garbled.size(); ++k) {
        if (garbled[k] != '\r' && garbled[k] != '\n') {
            garbled[k] = "9-0x 3"[k % 6];
        }
    }
    for (const std::string& table :
         {real.substr(0, 7 * 89), real.substr(0, (1900 - 1863) * 89 + 40), garbled}) {
        write_table(table);
        // For the cut table, 1870 and 1899 have whole lines, 1900 has 40 of its 89 bytes, and 1901
        // and 2019 have none.
        for (const int y : {1870, 1899, 1900, 1901, 2019}) {
            for (int m = 1; m <= 12; ++m) {
                rokuyo = zarimek::ym2rcal(zarimek::classic_rules(), y, m);
                kyureki = zarimek::ym2kcal(zarimek::classic_rules(), y, m);
                // Takes days 1, 10, 19 and 28, which exist in every month.
                for (int d = 1; d <= 28; d += 9) {
                    const zarimek::qreki_parameter q =
                        zarimek::adto9rek(lunisolar_test::jst_midnight(y, m, d));
                    ASSERT_TRUE(q.mm >= 0 && q.mm <= 12) << y << "-" << m << "-" << d;
                    ASSERT_TRUE(q.dd >= 0 && q.dd <= 30) << y << "-" << m << "-" << d;
                    // Zero means no date, and it must be so for month and day together; a
                    // half-filled date is an error even from a garbled line.
                    ASSERT_EQ(q.mm == 0, q.dd == 0) << y << "-" << m << "-" << d;
                }
            }
        }
    }
    // The headings alone date nothing.
    write_table(real.substr(0, 7 * 89));
    expect_no_dates(2019, 5);
}

} // namespace
