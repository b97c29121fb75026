// The current rules on the compiled table: published dates (leap months,
// the 2033 resolution, the spans where the classic rules depart, rokuyo),
// the range and the one conflict of anchors in 1870..2100.  (The day numbers
// every lookup goes through are the civil library's, swept in tests/civil.)
#include "current/equinox_days.h"
#include "current/month_rule.h"
#include "month/rules.h"
#include "text/cp932.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using zarimek::jst_midnight;
using zarimek::civil::to_jdn;
using zarimek::current::lunisolar_date;

struct fact {
    int y, m, d;        // the Gregorian day
    int ly, lm, ld;     // its lunisolar year, month and day
    char uruu;          // 'Y' in a leap month
    const char* rokuyo; // its rokuyo name
};

std::string rokuyo_of(const zarimek::qreki_parameter& q) {
    const char* name = zarimek::rno2name((q.mm + q.dd - 1) % 6);
    return zarimek::cp932::to_utf8(name);
}

TEST(CurrentLunisolar, PublishedDates) {
    const fact facts[] = {
        // Leap months begin; the day before ends the month they repeat.
        {2017, 6, 24, 2017, 5, 1, 'Y', "大安"},
        {2020, 5, 23, 2020, 4, 1, 'Y', "仏滅"},
        {2023, 3, 22, 2023, 2, 1, 'Y', "友引"},
        {2025, 7, 25, 2025, 6, 1, 'Y', "赤口"},
        {2033, 12, 22, 2033, 11, 1, 'Y', "大安"},
        // The 2033 resolution: September 23 is 9/1, not a leap 8th month.
        {2033, 9, 23, 2033, 9, 1, 'N', "先負"},
        {2033, 11, 22, 2033, 11, 1, 'N', "大安"},
        {2034, 1, 19, 2033, 11, 29, 'Y', "先負"},
        // Where the classic rules give leap 11th and leap 1st months.
        {1871, 1, 21, 1870, 12, 1, 'N', "赤口"},
        {1985, 1, 21, 1984, 12, 1, 'N', "赤口"},
        {1985, 2, 20, 1985, 1, 1, 'N', "先勝"},
        // Rokuyo of this year.
        {2026, 2, 17, 2026, 1, 1, 'N', "先勝"},
        {2026, 12, 20, 2026, 11, 12, 'N', "仏滅"},
    };
    for (const fact& f : facts) {
        const zarimek::qreki_parameter q = lunisolar_date(jst_midnight(f.y, f.m, f.d));
        const std::string day =
            std::to_string(f.y) + "-" + std::to_string(f.m) + "-" + std::to_string(f.d);
        EXPECT_EQ(q.yyyy, f.ly) << day;
        EXPECT_EQ(q.mm, f.lm) << day;
        EXPECT_EQ(q.dd, f.ld) << day;
        EXPECT_EQ(q.uruu, f.uruu) << day;
        EXPECT_EQ(rokuyo_of(q), f.rokuyo) << day;
    }
    // The month before each leap month carries the same number, unleaped.
    const struct {
        int y, m, d, lm;
    } before_leap[] = {
        {2017, 6, 23, 5}, {2020, 5, 22, 4}, {2023, 3, 21, 2}, {2025, 7, 24, 6}, {2033, 12, 21, 11}};
    for (const auto& b : before_leap) {
        const zarimek::qreki_parameter q = lunisolar_date(jst_midnight(b.y, b.m, b.d));
        EXPECT_EQ(q.mm, b.lm) << b.y;
        EXPECT_EQ(q.uruu, 'N') << b.y;
        EXPECT_GE(q.dd, 29) << b.y;
    }
}

TEST(CurrentLunisolar, DaysOutside1870To2100HaveNoDate) {
    const struct {
        int y, m, d;
        bool dated;
    } cases[] = {{1869, 12, 31, false}, {1870, 1, 1, true},    {2100, 12, 31, true},
                 {2101, 1, 1, false},   {1582, 10, 15, false}, {2500, 6, 1, false}};
    for (const auto& c : cases) {
        zarimek::time_parameter day = jst_midnight(c.y, c.m, c.d);
        day.lon = 12.5;
        const zarimek::qreki_parameter q = lunisolar_date(day);
        EXPECT_EQ(q.mm != 0 && q.dd != 0, c.dated) << c.y;
        EXPECT_EQ(q.lon, 12.5) << c.y;
        if (!c.dated) {
            EXPECT_EQ(q.mm, 0);
            EXPECT_EQ(q.dd, 0);
            EXPECT_EQ(q.uruu, 'N');
        }
    }
}

TEST(CurrentLunisolar, TheTimeOfDayAndLongitudeDoNotMoveTheDate) {
    zarimek::time_parameter day = jst_midnight(2026, 12, 20);
    day.time = 23.0;
    day.min = 59.0;
    day.lon = 0.0;
    const zarimek::qreki_parameter q = lunisolar_date(day);
    EXPECT_EQ(q.mm, 11);
    EXPECT_EQ(q.dd, 12);
    EXPECT_EQ(q.lon, 0.0);
}

// In 1870..2100 the anchors conflict once: the autumnal equinox of 2033 goes.
TEST(CurrentLunisolar, TheTableHasOneConflictOfAnchors) {
    const zarimek::current::month_list& list = zarimek::current::table_months();
    EXPECT_EQ(list.unreadable_stretches, 0);
    ASSERT_EQ(list.dropped.size(), 1U);
    EXPECT_EQ(list.dropped[0].longitude, 180);
    EXPECT_EQ(list.dropped[0].first_day, to_jdn({2033, 9, 23}));
    EXPECT_EQ(list.dropped[0].conflict_with, to_jdn({2033, 11, 22}));
}

TEST(CurrentLunisolar, TheRuleSetCarriesTheConversionAndTheRange) {
    const zarimek::rule_set& rules = zarimek::current_rules();
    EXPECT_EQ(rules.name, "current");
    EXPECT_EQ(rules.first_year, 1870);
    EXPECT_EQ(rules.last_year, 2100);
    const zarimek::qreki_parameter q = rules.lunisolar(jst_midnight(2026, 2, 17));
    EXPECT_EQ(q.mm, 1);
    EXPECT_EQ(q.dd, 1);
}

} // namespace

namespace {

// The equinox days handed to the holiday law: the table's 0 and 180 deg
// days, known ones for a few years, and the window every year keeps to.
TEST(CurrentEquinoxes, TheDaysOfTheTablesEquinoxTerms) {
    const struct {
        int y, vernal, autumnal;
    } known[] = {{1979, 21, 24}, {2012, 20, 22}, {2019, 21, 23}, {2024, 20, 22},
                 {2025, 20, 23}, {2026, 20, 23}, {2033, 20, 23}};
    for (const auto& k : known) {
        const zarimek::current::equinox_days e = zarimek::current::equinoxes_of(k.y);
        EXPECT_EQ(e.vernal, k.vernal) << k.y;
        EXPECT_EQ(e.autumnal, k.autumnal) << k.y;
    }
    for (int y = 1870; y <= 2100; ++y) {
        const zarimek::current::equinox_days e = zarimek::current::equinoxes_of(y);
        EXPECT_TRUE(e.vernal >= 19 && e.vernal <= 22) << y;
        EXPECT_TRUE(e.autumnal >= 21 && e.autumnal <= 24) << y;
    }
    for (const zarimek::current::principal_term& t : zarimek::current::principal_terms()) {
        const zarimek::civil::date c = zarimek::civil::from_jdn(t.jdn);
        if ((t.longitude == 0 || t.longitude == 180) && c.year >= 1870 && c.year <= 2100) {
            const zarimek::current::equinox_days e = zarimek::current::equinoxes_of(c.year);
            EXPECT_EQ(c.month, t.longitude == 0 ? 3 : 9);
            EXPECT_EQ(t.longitude == 0 ? e.vernal : e.autumnal, c.day) << c.year;
        }
    }
    EXPECT_EQ(zarimek::current::equinoxes_of(1869).vernal, 0);
    EXPECT_EQ(zarimek::current::equinoxes_of(2101).autumnal, 0);
}

} // namespace
