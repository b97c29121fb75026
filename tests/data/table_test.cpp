// The committed table data/d.dat: its exact format, and its new moons as the
// program sees them through the two readers, checked against the calendar's
// own rhythm and against the textbook new-moon series.
#include "ddat_fixture.h"

#include "delta_t.h"
#include "jst_day.h"
#include "meeus_new_moon.h"

#include <chrono>
#include <cmath>
#include <fstream>
#include <iterator>
#include <set>
#include <vector>

namespace zarimek::test {
namespace {

std::string committed_table() {
    std::ifstream in(ZARIMEK_SOURCE_DDAT, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

long day_number(int y, int m, int d) {
    using namespace std::chrono;
    return sys_days(year{y} / month{static_cast<unsigned>(m)} / day{static_cast<unsigned>(d)})
        .time_since_epoch()
        .count();
}

TEST(CommittedTable, HasTheExactFormat) {
    const std::string t = committed_table();
    ASSERT_EQ(t.size(), 158u * 89u);
    for (std::size_t line = 0; line < 158; ++line) {
        const std::string_view l(t.data() + line * 89, 89);
        EXPECT_EQ(l.substr(87), "\r\n") << "line " << line;
        for (char c : l.substr(0, 87)) {
            ASSERT_TRUE(c >= 0x20 && c < 0x7f) << "line " << line;
        }
    }
    for (int y = 1870; y <= 2020; ++y) {
        const std::string_view l(t.data() + static_cast<std::size_t>((y - 1863) * 89), 87);
        EXPECT_EQ(l.substr(0, 4), std::to_string(y));
        for (int column = 7; column <= 85; column += 6) { // the twelve months and 79-80
            for (int c : {column, column + 1}) {
                const char ch = l[static_cast<std::size_t>(c)];
                EXPECT_TRUE(ch == ' ' || (ch >= '0' && ch <= '9')) << y << " column " << c;
            }
        }
        for (int c : {76, 77, 81, 82, 83, 84}) {
            const char ch = l[static_cast<std::size_t>(c)];
            EXPECT_TRUE(ch == ' ' || (ch >= '0' && ch <= '9')) << y << " column " << c;
        }
        EXPECT_EQ(l.substr(85, 2), "99") << y;
    }
    EXPECT_EQ(t.substr(623, 4), "1870");
    EXPECT_EQ(t.substr(13973, 4), "2020");
}

// Every new moon the readers give, as day numbers, in order.
std::vector<long> new_moons_through_the_readers() {
    std::set<long> days;
    for (int y = 1870; y <= 2020; ++y) {
        for (int m = 1; m <= 12; ++m) {
            for (const time_parameter& t : {duncan2(request(y, m)), duncan3(request(y, m))}) {
                if (t.yyyy == kNoNewMoon) {
                    continue;
                }
                EXPECT_EQ(t.yyyy, y);
                EXPECT_EQ(t.mm, m);
                EXPECT_GE(t.dd, 1);
                EXPECT_LE(t.dd, 31);
                days.insert(day_number(y, m, t.dd));
            }
        }
    }
    return {days.begin(), days.end()};
}

class CommittedTableRead : public ScratchDir {};

// Consecutive new-moon days of JST lie 29 or 30 days apart (a lunation is
// 29.27 to 29.84 days), so any missed, doubled or misplaced new moon shows;
// duncan3 must give every second new moon, the second month's included.
TEST_F(CommittedTableRead, GivesEveryNewMoonOfEveryMonth) {
    install(committed_table());
    const std::vector<long> days = new_moons_through_the_readers();
    ASSERT_FALSE(days.empty());
    EXPECT_LE(days.front() - day_number(1870, 1, 1), 29);
    EXPECT_LE(day_number(2020, 12, 31) - days.back(), 29);
    for (std::size_t i = 1; i < days.size(); ++i) {
        const long gap = days[i] - days[i - 1];
        EXPECT_TRUE(gap == 29 || gap == 30) << "gap of " << gap << " days before day " << days[i];
    }
    // 151 years of 365.2425 days hold 1867 or 1868 new moons.
    EXPECT_GE(days.size(), 1867u);
    EXPECT_LE(days.size(), 1868u);
}

// The textbook series (good to about half a minute) must give the same JST
// day for every new moon except one within that margin of a midnight.
TEST_F(CommittedTableRead, AgreesWithTheTextbookSeriesAwayFromMidnight) {
    install(committed_table());
    const std::vector<long> table = new_moons_through_the_readers();
    const std::set<long> in_table(table.begin(), table.end());
    constexpr double kMarginMinutes = 0.5;
    const double from = 2404063.5 - 1.0; // 1870-01-01
    std::size_t series_moons = 0;
    for (int k = mkddat::first_lunation_after(from);; ++k) {
        const double jde = mkddat::meeus_new_moon_jde(k);
        const double ut = jde - mkddat::delta_t_seconds(jde) / 86400.0;
        const civil::date d = mkddat::jst_day(ut);
        if (d.year > 2020) {
            break;
        }
        if (d.year < 1870) {
            continue;
        }
        ++series_moons;
        const long n = day_number(d.year, d.month, d.day);
        if (std::fabs(mkddat::minutes_from_jst_midnight(ut)) > kMarginMinutes) {
            EXPECT_TRUE(in_table.count(n)) << d.year << "-" << d.month << "-" << d.day;
        } else {
            EXPECT_TRUE(in_table.count(n) || in_table.count(n - 1) || in_table.count(n + 1));
        }
    }
    EXPECT_EQ(series_moons, table.size());
}

} // namespace
} // namespace zarimek::test
