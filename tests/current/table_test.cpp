// The compiled table of the current rules (current/terms_table.cpp): its
// order and rhythm over the whole span, the events that published
// calendars give, and its new moons against those of the classic d.dat;
// the timed events (sun_events, moon_events) the same way.
#include "current/almanac.h"
#include "current/current.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace zarimek::current {
namespace {

const std::int32_t kSpanFirst = civil::to_jdn({1869, 9, 1});
const std::int32_t kSpanLast = civil::to_jdn({2101, 3, 31});

std::string text_of(std::int32_t jdn) {
    const civil::date d = civil::from_jdn(jdn);
    return std::to_string(d.year) + "-" + std::to_string(d.month) + "-" + std::to_string(d.day);
}

TEST(CurrentTable, NewMoonsAscendTwentyNineOrThirtyDaysApartOverTheSpan) {
    const auto moons = new_moon_days();
    // 231.6 years of 365.2422 days hold 2864.5 lunations of 29.5306 days.
    ASSERT_GE(moons.size(), 2864u);
    ASSERT_LE(moons.size(), 2866u);
    EXPECT_GE(moons.front(), kSpanFirst);
    EXPECT_LT(moons.front() - kSpanFirst, 30);
    EXPECT_LE(moons.back(), kSpanLast);
    EXPECT_LT(kSpanLast - moons.back(), 30);
    for (std::size_t i = 1; i < moons.size(); ++i) {
        const int gap = moons[i] - moons[i - 1];
        ASSERT_TRUE(gap == 29 || gap == 30) << text_of(moons[i - 1]) << " to " << text_of(moons[i]);
    }
}

TEST(CurrentTable, PrincipalTermsCycleThroughTheTwelveLongitudesInOrder) {
    const auto terms = principal_terms();
    // Twelve a year for 231.58 years.
    ASSERT_GE(terms.size(), 2778u);
    ASSERT_LE(terms.size(), 2780u);
    EXPECT_GE(terms.front().jdn, kSpanFirst);
    EXPECT_LT(terms.front().jdn - kSpanFirst, 32);
    EXPECT_LE(terms.back().jdn, kSpanLast);
    EXPECT_LT(kSpanLast - terms.back().jdn, 32);
    for (std::size_t i = 0; i < terms.size(); ++i) {
        ASSERT_EQ(terms[i].longitude % 30, 0) << text_of(terms[i].jdn);
        ASSERT_TRUE(terms[i].longitude >= 0 && terms[i].longitude < 360) << text_of(terms[i].jdn);
        if (i == 0) {
            continue;
        }
        ASSERT_EQ(terms[i].longitude, (terms[i - 1].longitude + 30) % 360) << text_of(terms[i].jdn);
        // The Sun takes 29.4 days near perihelion, 31.5 near aphelion.
        const int gap = terms[i].jdn - terms[i - 1].jdn;
        ASSERT_TRUE(gap >= 29 && gap <= 32)
            << text_of(terms[i - 1].jdn) << " to " << text_of(terms[i].jdn);
    }
    // Each vernal equinox in March (on the 22nd in JST in some years of the
    // early 1900s), each winter solstice in December, every year.
    int equinoxes = 0, solstices = 0;
    for (const principal_term& t : terms) {
        const civil::date d = civil::from_jdn(t.jdn);
        if (t.longitude == 0) {
            EXPECT_TRUE(d.month == 3 && d.day >= 19 && d.day <= 22) << text_of(t.jdn);
            ++equinoxes;
        }
        if (t.longitude == 270) {
            EXPECT_TRUE(d.month == 12 && d.day >= 21 && d.day <= 23) << text_of(t.jdn);
            ++solstices;
        }
    }
    EXPECT_EQ(equinoxes, 2101 - 1870 + 1);
    EXPECT_EQ(solstices, 2100 - 1869 + 1);
}

// A lunation is 29 or 30 days and the terms are at least 29 days apart: it
// holds at most two of them, and two only when it is 30 days long.
TEST(CurrentTable, NoLunationHoldsMoreThanTwoPrincipalTerms) {
    const auto moons = new_moon_days();
    const auto terms = principal_terms();
    for (std::size_t i = 1; i < moons.size(); ++i) {
        const auto from =
            std::lower_bound(terms.begin(), terms.end(), moons[i - 1],
                             [](const principal_term& t, std::int32_t day) { return t.jdn < day; });
        const auto to =
            std::lower_bound(terms.begin(), terms.end(), moons[i],
                             [](const principal_term& t, std::int32_t day) { return t.jdn < day; });
        const auto held = to - from;
        ASSERT_LE(held, 2) << text_of(moons[i - 1]);
        if (held == 2) {
            EXPECT_EQ(moons[i] - moons[i - 1], 30) << text_of(moons[i - 1]);
        }
    }
}

bool has_new_moon(int y, int m, int d) {
    const auto moons = new_moon_days();
    return std::binary_search(moons.begin(), moons.end(), civil::to_jdn({y, m, d}));
}

// The JST day of a principal term, 0 when the table has none of that
// longitude in that month.
int term_day(int y, int m, int longitude) {
    for (const principal_term& t : principal_terms()) {
        const civil::date d = civil::from_jdn(t.jdn);
        if (t.longitude == longitude && d.year == y && d.month == m) {
            return d.day;
        }
    }
    return 0;
}

// New moons that published old calendars and eclipse tables give (JST days),
// including the first days of the leap months and of the months that decide
// the "2033 problem".
TEST(CurrentTable, HoldsThePublishedNewMoons) {
    const struct {
        int y, m, d;
    } cases[] = {
        {1870, 1, 2},  {1871, 1, 21},  {1985, 1, 21},  {1985, 2, 20},  {2009, 7, 22}, {2012, 5, 21},
        {2017, 6, 24}, {2020, 5, 23},  {2023, 3, 22},  {2025, 7, 25},  {2026, 2, 17}, {2026, 12, 9},
        {2033, 9, 23}, {2033, 10, 23}, {2033, 11, 22}, {2033, 12, 22},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(has_new_moon(c.y, c.m, c.d)) << c.y << "-" << c.m << "-" << c.d;
    }
}

// Equinoxes and solstices as the national observatory's almanac gives them.
TEST(CurrentTable, HoldsThePublishedEquinoxesAndSolstices) {
    const struct {
        int y, m, longitude, d;
    } cases[] = {
        {2012, 3, 0, 20},   {2012, 9, 180, 22}, {2016, 9, 180, 22},  {2024, 3, 0, 20},
        {2024, 9, 180, 22}, {2025, 3, 0, 20},   {2025, 9, 180, 23},  {2025, 12, 270, 22},
        {2026, 3, 0, 20},   {2026, 6, 90, 21},  {2026, 9, 180, 23},  {2026, 12, 270, 22},
        {2027, 3, 0, 21},   {2027, 9, 180, 23}, {2033, 12, 270, 21},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(term_day(c.y, c.m, c.longitude), c.d) << c.y << "-" << c.m << " " << c.longitude;
    }
}

// The month rule numbers the lunations between a winter solstice and the
// next vernal equinox: to date 1870-01-01 it needs the solstice of 1869 and
// the new moon before it, to date 2100-12-31 the equinox of 2101 and the
// new moon before that.
TEST(CurrentTable, CoversEveryDayOfTheRulesYears) {
    const auto moons = new_moon_days();
    const auto terms = principal_terms();
    const auto solstice_1869 =
        std::find_if(terms.begin(), terms.end(), [](const principal_term& t) {
            return t.longitude == 270 && civil::from_jdn(t.jdn).year == kFirstYear - 1;
        });
    ASSERT_NE(solstice_1869, terms.end());
    EXPECT_LE(moons.front(), solstice_1869->jdn);
    const auto equinox_2101 = std::find_if(terms.begin(), terms.end(), [](const principal_term& t) {
        return t.longitude == 0 && civil::from_jdn(t.jdn).year == kLastYear + 1;
    });
    ASSERT_NE(equinox_2101, terms.end());
    EXPECT_GT(moons.back(), civil::to_jdn({kLastYear, 12, 31}));
    EXPECT_LE(moons.front(), civil::to_jdn({kFirstYear, 1, 1}));
}

// d.dat's JST days of the new moons 1870-2020, read from the committed file.
std::set<std::int32_t> classic_new_moons() {
    std::ifstream in(ZARIMEK_SOURCE_DDAT, std::ios::binary);
    const std::string t{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::set<std::int32_t> days;
    for (int y = 1870; y <= 2020; ++y) {
        const std::string line = t.substr(static_cast<std::size_t>((y - 1863) * 89), 87);
        const auto field = [&](int column) {
            return std::stoi(line.substr(static_cast<std::size_t>(column), 2));
        };
        for (int m = 1; m <= 12; ++m) {
            if (field(6 * (m - 1) + 7) != 99) {
                days.insert(civil::to_jdn({y, m, field(6 * (m - 1) + 7)}));
            }
        }
        // Columns 76-77 and 81-82 name a month holding a second new moon,
        // 79-80 and 83-84 give its day.
        for (const auto& [month_column, day_column] : {std::pair{76, 79}, std::pair{81, 83}}) {
            if (field(month_column) != 99) {
                days.insert(civil::to_jdn({y, field(month_column), field(day_column)}));
            }
        }
    }
    return days;
}

// The two tables differ only in Delta T (measured values here, Espenak and
// Meeus' polynomials there: at most 2.8 s apart), and no new moon of
// 1870-2020 lies that close to a JST midnight: their days all agree.
TEST(CurrentTable, AgreesWithTheClassicTableOnEveryNewMoon1870To2020) {
    const std::set<std::int32_t> classic = classic_new_moons();
    ASSERT_GT(classic.size(), 1860u);
    std::set<std::int32_t> current;
    for (std::int32_t d : new_moon_days()) {
        if (d >= civil::to_jdn({1870, 1, 1}) && d <= civil::to_jdn({2020, 12, 31})) {
            current.insert(d);
        }
    }
    std::vector<std::int32_t> differ;
    std::set_symmetric_difference(classic.begin(), classic.end(), current.begin(), current.end(),
                                  std::back_inserter(differ));
    for (std::int32_t d : differ) {
        ADD_FAILURE() << "only in " << (classic.count(d) ? "d.dat" : "the current table") << ": "
                      << text_of(d);
    }
    EXPECT_EQ(classic.size(), current.size());
}

// --- the timed events -------------------------------------------------------------

// Seconds from the table's first day to an instant, for differences.
double seconds_of(const jst_instant& at) {
    return (at.jdn - kSpanFirst) * 86400.0 + at.second;
}

std::string text_of(const jst_instant& at) {
    char clock[40];
    std::snprintf(clock, sizeof clock, " %02d:%02d:%02d", at.second / 3600, at.second / 60 % 60,
                  at.second % 60);
    return text_of(at.jdn) + clock;
}

// The seventy-six longitudes in the order the Sun reaches them from 0 deg:
// every 5 deg, and the four 土用入り 27, 117, 207, 297 between.
const std::vector<int> kSunLongitudes = [] {
    std::vector<int> v;
    for (int lon = 0; lon < 360; lon += 5) {
        v.push_back(lon);
        if (lon % 90 == 25) {
            v.push_back(lon + 2);
        }
    }
    return v;
}();
const int kSunLongitudeCount = static_cast<int>(kSunLongitudes.size());

int position_of(int longitude) {
    const auto at = std::find(kSunLongitudes.begin(), kSunLongitudes.end(), longitude);
    return at == kSunLongitudes.end() ? -1 : static_cast<int>(at - kSunLongitudes.begin());
}

// Every event of the span, each longitude in turn, each a whole second of
// its day, the time from the one before fitting the Sun's least and
// greatest daily motion (0.953 and 1.019 deg).
TEST(CurrentTable, SunEventsFollowTheSunLongitudeByLongitude) {
    const auto sun = sun_events();
    ASSERT_EQ(kSunLongitudeCount, 76);
    // 76 a year for 231.58 years.
    ASSERT_GE(sun.size(), 17590u);
    ASSERT_LE(sun.size(), 17610u);
    EXPECT_GE(sun.front().at.jdn, kSpanFirst);
    EXPECT_LT(sun.front().at.jdn - kSpanFirst, 16);
    EXPECT_LE(sun.back().at.jdn, kSpanLast);
    EXPECT_LT(kSpanLast - sun.back().at.jdn, 16);
    for (std::size_t i = 0; i < sun.size(); ++i) {
        ASSERT_GE(position_of(sun[i].longitude), 0) << text_of(sun[i].at);
        ASSERT_TRUE(sun[i].at.second >= 0 && sun[i].at.second < 86400) << text_of(sun[i].at);
        if (i == 0) {
            continue;
        }
        ASSERT_EQ(position_of(sun[i].longitude),
                  (position_of(sun[i - 1].longitude) + 1) % kSunLongitudeCount)
            << text_of(sun[i].at);
        const double days = (seconds_of(sun[i].at) - seconds_of(sun[i - 1].at)) / 86400.0;
        const int degrees = (sun[i].longitude - sun[i - 1].longitude + 360) % 360;
        ASSERT_GT(days, degrees / 1.02) << text_of(sun[i].at);
        ASSERT_LT(days, degrees / 0.95) << text_of(sun[i].at);
    }
}

// Every year 1870-2100 has the twenty-four terms, in order from 285 deg
// (小寒, early January) to 270 deg (冬至, late December), each once.
TEST(CurrentTable, EveryYearHasTheTwentyFourTermsInOrder) {
    for (int y = kFirstYear; y <= kLastYear; ++y) {
        std::vector<int> terms;
        for (const sun_event& e : sun_events()) {
            if (civil::from_jdn(e.at.jdn).year == y && e.longitude % 15 == 0) {
                terms.push_back(e.longitude);
            }
        }
        ASSERT_EQ(terms.size(), 24u) << y;
        for (std::size_t i = 0; i < terms.size(); ++i) {
            ASSERT_EQ(terms[i], static_cast<int>((285 + 15 * i) % 360)) << y << " #" << i;
        }
    }
}

// New moon, first quarter, full moon, last quarter in turn, 6 to 9 days
// apart (the Moon's speed varies by a quarter), from one phase to the same one 29.1 to 30 days.
TEST(CurrentTable, MoonPhasesAlternateAQuarterOfALunationApart) {
    const auto moon = moon_events();
    // Four a lunation for 2864.5 lunations.
    ASSERT_GE(moon.size(), 11454u);
    ASSERT_LE(moon.size(), 11462u);
    EXPECT_LT(moon.front().at.jdn - kSpanFirst, 9);
    EXPECT_LT(kSpanLast - moon.back().at.jdn, 9);
    for (std::size_t i = 0; i < moon.size(); ++i) {
        ASSERT_TRUE(moon[i].elongation % 90 == 0 && moon[i].elongation >= 0 &&
                    moon[i].elongation < 360)
            << text_of(moon[i].at);
        ASSERT_TRUE(moon[i].at.second >= 0 && moon[i].at.second < 86400) << text_of(moon[i].at);
        if (i == 0) {
            continue;
        }
        ASSERT_EQ(moon[i].elongation, (moon[i - 1].elongation + 90) % 360) << text_of(moon[i].at);
        const double days = (seconds_of(moon[i].at) - seconds_of(moon[i - 1].at)) / 86400.0;
        ASSERT_GT(days, 6.0) << text_of(moon[i].at);
        ASSERT_LT(days, 9.0) << text_of(moon[i].at);
        if (i >= 4) {
            const double lunation = (seconds_of(moon[i].at) - seconds_of(moon[i - 4].at)) / 86400.0;
            ASSERT_GT(lunation, 29.1) << text_of(moon[i].at);
            ASSERT_LT(lunation, 30.0) << text_of(moon[i].at);
        }
    }
}

// The day lists the month rule reads are exactly the days of the timed
// events of 0 deg (new moons) and of the multiples of 30 deg (principal terms).
TEST(CurrentTable, DayListsAreTheDaysOfTheTimedEvents) {
    std::vector<std::int32_t> moons;
    for (const moon_event& e : moon_events()) {
        if (e.elongation == 0) {
            moons.push_back(e.at.jdn);
        }
    }
    EXPECT_TRUE(
        std::equal(moons.begin(), moons.end(), new_moon_days().begin(), new_moon_days().end()));
    std::vector<std::pair<std::int32_t, int>> terms, listed;
    for (const sun_event& e : sun_events()) {
        if (e.longitude % 30 == 0) {
            terms.emplace_back(e.at.jdn, e.longitude);
        }
    }
    for (const principal_term& t : principal_terms()) {
        listed.emplace_back(t.jdn, t.longitude);
    }
    EXPECT_EQ(terms, listed);
}

// Instants that published almanacs give (JST, to the minute); the table's
// own, truncated to the second, must round to them.
TEST(CurrentTable, HoldsThePublishedInstants) {
    const struct {
        bool sun;
        int degrees, y, m, d, hh, mm;
    } cases[] = {
        {true, 315, 2026, 2, 4, 5, 2},     // 立春
        {true, 240, 2019, 11, 22, 23, 59}, // 小雪, 23:58:55
        {true, 0, 2024, 3, 20, 12, 6},     // 春分
        {true, 270, 2025, 12, 22, 0, 3},   // 冬至
    };
    for (const auto& c : cases) {
        const std::int32_t day = civil::to_jdn({c.y, c.m, c.d});
        int found = -1;
        for (const sun_event& e : sun_events()) {
            if (e.at.jdn == day && e.longitude == c.degrees) {
                found = (e.at.second + 30) / 60;
            }
        }
        EXPECT_EQ(found, c.hh * 60 + c.mm) << c.y << "-" << c.m << "-" << c.d;
    }
    // 2026-12-09 new moon, 2026-12-24 full moon (days only).
    const auto on = [](int elongation, int y, int m, int d) {
        const auto moon = moon_events();
        return std::any_of(moon.begin(), moon.end(), [&](const moon_event& e) {
            return e.elongation == elongation && e.at.jdn == civil::to_jdn({y, m, d});
        });
    };
    EXPECT_TRUE(on(0, 2026, 12, 9));
    EXPECT_TRUE(on(180, 2026, 12, 24));
}

} // namespace
} // namespace zarimek::current
