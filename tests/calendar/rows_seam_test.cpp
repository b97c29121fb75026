// The month table, the year rule and the search of adto9rek on exact solar
// longitudes.  Rows are numbered as in adto9rek.cpp's header: P, A, B are the
// longitudes at the previous, the current and the next new-moon day (mae_ok,
// ima_ok, tugi_ok); rows 1..12 test A, rows 13..24 P (a leap month), rows 25
// and 26 read a span across 0 deg.  adto9rek is built here against scripted table readers (new
// moons listed by the test) and a scripted solar longitude (chosen per new
// moon by the test), so every row boundary can be reached exactly.
#include "calendar/calendar.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace {

using zarimek::qreki_parameter;
using zarimek::time_parameter;

struct civil {
    int y, m, d;
};

time_parameter midnight_jst(civil c) {
    return zarimek::jst_midnight(c.y, c.m, c.d);
}

double jd_of(civil c) {
    return zarimek::ad2jd(midnight_jst(c));
}

// The scripted world: the new-moon days the readers report, the longitude
// at chosen Julian Days, and, to imitate a table that cannot be read, one
// record that every reader call returns.
std::vector<civil> new_moons;
std::map<double, double> longitude_at;
std::set<double> longitudes_asked;
std::optional<time_parameter> stale_record;

time_parameter marker(std::int16_t ymd) {
    return {ymd, ymd, ymd, 0.0, 0.0, 0.0, 0.0};
}

time_parameter read_new_moon(time_parameter request, int which) {
    if (stale_record) {
        return *stale_record;
    }
    if (request.yyyy < 1870 || request.yyyy > 2020 || request.mm < 1 || request.mm > 12) {
        return marker(zarimek::kOutOfRange);
    }
    int seen = 0;
    for (const civil& c : new_moons) {
        if (c.y == request.yyyy && c.m == request.mm && seen++ == which) {
            return {static_cast<std::int16_t>(c.y),
                    static_cast<std::int16_t>(c.m),
                    static_cast<std::int16_t>(c.d),
                    0.0,
                    0.0,
                    0.0,
                    0.0};
        }
    }
    return {zarimek::kNoNewMoon, 99, 99, 0.0, 0.0, 0.0, 0.0};
}

// Lunations of about 29.5 days from a first new-moon day.
std::vector<civil> regular_new_moons(civil first, int count) {
    using namespace std::chrono;
    const sys_days start{year{first.y} / month{static_cast<unsigned>(first.m)} /
                         day{static_cast<unsigned>(first.d)}};
    std::vector<civil> out;
    for (int k = 0; k < count; ++k) {
        const year_month_day ymd{start + days{static_cast<int>(std::floor(k * 29.530589))}};
        out.push_back({static_cast<int>(ymd.year()), static_cast<int>(unsigned(ymd.month())),
                       static_cast<int>(unsigned(ymd.day()))});
    }
    return out;
}

// The previous, current and next new moons of a day in the script.
struct lunation {
    civil previous, current, next;
};

lunation around(civil day) {
    const double jd = jd_of(day);
    for (std::size_t k = 1; k + 1 < new_moons.size(); ++k) {
        if (jd_of(new_moons[k]) <= jd && jd < jd_of(new_moons[k + 1])) {
            return {new_moons[k - 1], new_moons[k], new_moons[k + 1]};
        }
    }
    ADD_FAILURE() << "the script does not surround the day";
    return {};
}

// Sets P, A, B for the lunation of a day and converts the day.
qreki_parameter convert_with(civil day, double p, double a, double b) {
    const lunation l = around(day);
    longitude_at.clear();
    longitude_at[jd_of(l.previous)] = p;
    longitude_at[jd_of(l.current)] = a;
    longitude_at[jd_of(l.next)] = b;
    return zarimek::adto9rek(midnight_jst(day));
}

class Scripted : public ::testing::Test {
  protected:
    void SetUp() override {
        new_moons = regular_new_moons({1999, 10, 9}, 20);
        longitude_at.clear();
        longitudes_asked.clear();
        stale_record.reset();
    }
};

} // namespace

namespace zarimek {

time_parameter duncan2(time_parameter ad_tbl) {
    return read_new_moon(ad_tbl, 0);
}

time_parameter duncan3(time_parameter ad_tbl) {
    return read_new_moon(ad_tbl, 1);
}

double jd2sok(double jd) {
    longitudes_asked.insert(jd);
    const auto found = longitude_at.find(jd);
    if (found == longitude_at.end()) {
        ADD_FAILURE() << "longitude asked at an unscripted Julian Day " << jd;
        return 0.0;
    }
    return found->second;
}

} // namespace zarimek

namespace {

struct row_case {
    const char* what;
    double p, a, b;
    int mm;
    char uruu;
};

TEST_F(Scripted, MonthTableRowsBoundariesLeapAndWrap) {
    const row_case cases[] = {
        {"row 1 at its lower edge (A = 30)", 5.0, 30.0, 59.0, 3, 'N'},
        {"A just above 30 holds no term: leap, row 13", 1.0, 30.001, 59.0, 3, 'Y'},
        {"B = 30 does not hold 30: leap, row 24", 331.0, 1.0, 30.0, 2, 'Y'},
        {"row 8, B just above 240", 200.0, 215.0, 240.001, 10, 'N'},
        {"row 11 (A = 330, B = 359)", 300.0, 330.0, 359.0, 1, 'N'},
        {"row 12 across 0 deg (A = 350, B = 30)", 320.0, 350.0, 30.0, 2, 'N'},
        {"row 12 across 0 deg (A = 331, B = 0.5)", 301.0, 331.0, 0.5, 2, 'N'},
        {"leap month after month 1: row 23", 305.0, 335.0, 359.0, 1, 'Y'},
        {"leap month after month 6: row 16", 95.0, 121.0, 149.9, 6, 'Y'},
        {"two terms in one lunation: row 8 is tried first", 210.0, 239.9, 270.1, 10, 'N'},
        {"330 and 0 in one lunation: row 25", 290.0, 320.0, 5.0, 1, 'N'},
        {"0 and 30 in one lunation: row 25", 329.0, 359.0, 30.5, 2, 'N'},
        {"leap after a lunation holding 330 and 0: row 26", 329.5, 0.5, 29.0, 1, 'Y'},
    };
    for (const row_case& c : cases) {
        const qreki_parameter q = convert_with({2000, 3, 20}, c.p, c.a, c.b);
        EXPECT_EQ(q.mm, c.mm) << c.what;
        EXPECT_EQ(q.uruu, c.uruu) << c.what;
        EXPECT_EQ(q.dd, 20 - around({2000, 3, 20}).current.d + 1) << c.what;
        EXPECT_EQ(q.yyyy, 2000) << c.what;
    }
}

// None of the 26 rows: no lunisolar date.
TEST_F(Scripted, NoRowAndNoTermIsNoDateNotThePreviousMonth) {
    // A first conversion leaves month 3 behind; a span without any term
    // (a table whose longitudes make no sense) must not inherit it.
    ASSERT_EQ(convert_with({2000, 3, 20}, 5.0, 30.0, 59.0).mm, 3);
    const qreki_parameter q = convert_with({2000, 3, 20}, 100.0, 100.5, 101.0);
    EXPECT_EQ(q.mm, 0);
    EXPECT_EQ(q.dd, 0);
    EXPECT_EQ(q.uruu, 'N');
}

struct year_case {
    civil day;
    double p, a, b;
    int mm;
    char uruu;
    int lunisolar_year;
};

TEST_F(Scripted, YearRule) {
    new_moons = regular_new_moons({1999, 1, 17}, 40);
    // Longitudes that give month 12, 11, a leap 12 and 1 (rows 10, 9, 22, 11).
    const year_case cases[] = {
        {{2000, 1, 20}, 250.0, 280.0, 310.0, 12, 'N', 1999},
        {{2000, 1, 5}, 220.0, 250.0, 280.0, 11, 'N', 1999},
        {{2000, 1, 20}, 280.0, 305.0, 329.0, 12, 'Y', 1999},
        {{2000, 1, 20}, 300.0, 320.0, 350.0, 1, 'N', 2000},
        {{2000, 2, 10}, 250.0, 280.0, 310.0, 12, 'N', 1999},
        {{2000, 2, 10}, 300.0, 320.0, 350.0, 1, 'N', 2000},
        {{2000, 2, 10}, 220.0, 250.0, 280.0, 11, 'N', 2000},
        {{2000, 3, 15}, 250.0, 280.0, 310.0, 12, 'N', 2000},
        {{2000, 12, 20}, 220.0, 250.0, 280.0, 11, 'N', 2000},
        {{2000, 12, 20}, 250.0, 280.0, 310.0, 12, 'N', 2000},
    };
    for (const year_case& c : cases) {
        const qreki_parameter q = convert_with(c.day, c.p, c.a, c.b);
        EXPECT_EQ(q.mm, c.mm) << c.day.y << "-" << c.day.m << "-" << c.day.d;
        EXPECT_EQ(q.uruu, c.uruu) << c.day.y << "-" << c.day.m << "-" << c.day.d;
        EXPECT_EQ(q.yyyy, c.lunisolar_year) << c.day.y << "-" << c.day.m << "-" << c.day.d;
    }
    // Every month from March to December keeps its year, whatever the month.
    for (int m = 3; m <= 12; ++m) {
        const qreki_parameter q = convert_with({2000, m, 15}, 250.0, 280.0, 310.0);
        EXPECT_EQ(q.yyyy, 2000) << m;
    }
}

TEST_F(Scripted, JanuaryAfterItsLastNewMoonWithoutFebruaryLooksToMarch) {
    new_moons = {{2013, 11, 3}, {2013, 12, 3}, {2014, 1, 1}, {2014, 1, 31},
                 {2014, 3, 1},  {2014, 3, 31}, {2014, 4, 29}};
    longitude_at = {{jd_of({2013, 12, 3}), 250.0},
                    {jd_of({2014, 1, 1}), 280.0},
                    {jd_of({2014, 1, 31}), 310.0},
                    {jd_of({2014, 3, 1}), 340.0}};
    const qreki_parameter q = zarimek::adto9rek(midnight_jst({2014, 1, 31}));
    EXPECT_EQ(q.mm, 1);
    EXPECT_EQ(q.uruu, 'N');
    EXPECT_EQ(q.dd, 1);
    EXPECT_EQ(q.yyyy, 2014);
    EXPECT_TRUE(longitudes_asked.count(jd_of({2014, 3, 1})));
    // The days before still count from the 1st of January, month 12.
    const qreki_parameter before = zarimek::adto9rek(midnight_jst({2014, 1, 30}));
    EXPECT_EQ(before.dd, 30);
    EXPECT_EQ(before.mm, 12);
    EXPECT_EQ(before.yyyy, 2013);
}

TEST_F(Scripted, CandidatesThatDoNotSurroundTheDayGiveNoDate) {
    // The script ends before the day: the next new moon is missing.
    new_moons = regular_new_moons({1999, 10, 9}, 5);
    const qreki_parameter after_end = zarimek::adto9rek(midnight_jst({2000, 3, 20}));
    EXPECT_EQ(after_end.mm, 0);
    EXPECT_EQ(after_end.dd, 0);

    // A reader that returns one stale record for every month, before the
    // day (the search runs past index 7) and after it.
    for (const civil stale : {civil{1980, 1, 1}, civil{2010, 1, 1}}) {
        stale_record = midnight_jst(stale);
        const qreki_parameter q = zarimek::adto9rek(midnight_jst({2000, 3, 20}));
        EXPECT_EQ(q.mm, 0) << stale.y;
        EXPECT_EQ(q.dd, 0) << stale.y;
        EXPECT_EQ(q.uruu, 'N') << stale.y;
    }
    // A reader that returns a zeroed record.
    stale_record = time_parameter{};
    EXPECT_EQ(zarimek::adto9rek(midnight_jst({2000, 3, 20})).mm, 0);
    EXPECT_TRUE(longitudes_asked.empty());
}

} // namespace
