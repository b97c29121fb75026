// The generator's parts: Delta T, the calendar dates of Julian Days, the
// textbook series and the libnova longitudes, each against values from
// outside this code.
#include "apparent_longitudes.h"
#include "delta_t.h"
#include "jst_day.h"
#include "meeus_new_moon.h"
#include "new_moon_instant.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

namespace zarimek::mkddat {
namespace {

double jd_of_year(double year) {
    return 2451545.0 + (year - 2000.0) * 365.25;
}

// Observed Delta T (s) from the almanac tables (Morrison & Stephenson; IERS).
TEST(DeltaT, FollowsTheObservedValues) {
    const struct {
        double year, observed;
    } cases[] = {{1870, 1.6},  {1880, -5.4}, {1890, -5.9}, {1900, -2.7}, {1910, 10.5}, {1920, 21.2},
                 {1930, 24.0}, {1940, 24.3}, {1950, 29.1}, {1960, 33.1}, {1970, 40.2}, {1980, 50.5},
                 {1990, 56.9}, {2000, 63.8}, {2010, 66.1}, {2020, 69.4}};
    for (const auto& c : cases) {
        const double tolerance = c.year > 2005 ? 2.5 : 1.0;
        EXPECT_NEAR(delta_t_seconds(jd_of_year(c.year)), c.observed, tolerance) << c.year;
    }
}

// The polynomials join without steps: a mistyped coefficient shows as a jump.
TEST(DeltaT, IsContinuousAcrossThePolynomialsJoins) {
    for (double year : {1900.0, 1920.0, 1941.0, 1961.0, 1986.0, 2005.0}) {
        const double before = delta_t_seconds(jd_of_year(year) - 1e-6);
        const double after = delta_t_seconds(jd_of_year(year) + 1e-6);
        EXPECT_NEAR(before, after, 0.6) << year;
    }
}

// Every JST day from its first to its last instant, the day counted by the
// standard library.
TEST(JstDay, AgreesWithTheStandardLibraryEveryDay1860To2030) {
    using namespace std::chrono;
    const sys_days first = 1860y / January / 1, last = 2030y / December / 31;
    for (sys_days d = first; d <= last; d += days{1}) {
        const year_month_day ymd{d};
        const civil::date c{static_cast<int>(ymd.year()),
                            static_cast<int>(static_cast<unsigned>(ymd.month())),
                            static_cast<int>(static_cast<unsigned>(ymd.day()))};
        const long jdn = d.time_since_epoch().count() + 2440588; // JDN of 1970-01-01
        // 15:00 UT of the day before is JST midnight of the day.
        const double midnight_jst = static_cast<double>(jdn) - 0.5 - 9.0 / 24.0;
        ASSERT_EQ(jst_day(midnight_jst + 1e-7), c);
        ASSERT_EQ(jst_day(midnight_jst + 1.0 - 1e-7), c);
    }
}

TEST(JstDay, MinutesFromMidnightAndFormatting) {
    const double midnight_jst = 2451544.5 - 9.0 / 24.0; // 2000-01-01 00:00 JST
    EXPECT_NEAR(minutes_from_jst_midnight(midnight_jst + 90.0 / 86400.0), 1.5, 1e-6);
    EXPECT_NEAR(minutes_from_jst_midnight(midnight_jst - 30.0 / 86400.0), -0.5, 1e-6);
    EXPECT_EQ(format_instant(midnight_jst - 0.4 / 86400.0, kJstOffsetDays), "2000-01-01 00:00:00");
    EXPECT_EQ(format_instant(midnight_jst, 0.0), "1999-12-31 15:00:00");
}

// Meeus' example 49.a: the new moon of 1977 February, k = -283.
TEST(TextbookSeries, GivesTheWorkedExample) {
    EXPECT_NEAR(meeus_new_moon_jde(-283), 2443192.65118, 0.00001);
    EXPECT_EQ(first_lunation_after(2443192.6), -283);
    EXPECT_EQ(first_lunation_after(2443192.7), -282);
}

// Meeus' example 25.b, 1992 October 13.0 TD: the Sun's apparent longitude by
// his truncated VSOP87 (good to about 1") is 199 deg 54' 21.818", of which
// +15.908" is nutation and -20.539" aberration.
TEST(Longitudes, SunMatchesTheWorkedExampleWithoutNutation) {
    const double expected = 199.0 + 54.0 / 60.0 + (21.818 - 15.908) / 3600.0;
    EXPECT_NEAR(apparent_longitudes(2448908.5).sun, expected, 1.0 / 3600.0);
}

// Meeus' example 47.a, 1992 April 12.0 TD: the Moon's geometric longitude of
// date by his truncated ELP series is 133.162655 deg (good to about 10").
TEST(Longitudes, MoonMatchesTheWorkedExampleOfDate) {
    EXPECT_NEAR(apparent_longitudes(2448724.5).moon, 133.162655, 12.0 / 3600.0);
}

// The solution is a root, and the textbook series' instant is within its
// half minute of it, at both ends of the table.
TEST(NewMoonInstant, SolvesTheConjunction) {
    for (int k : {-1610, -1000, 0, 260}) {
        const double jde = new_moon_jde(meeus_new_moon_jde(k));
        const moon_sun_longitudes l = apparent_longitudes(jde);
        EXPECT_NEAR(std::remainder(l.moon - l.sun, 360.0), 0.0, 0.05 / 3600.0) << k;
        EXPECT_NEAR(jde, meeus_new_moon_jde(k), 30.0 / 86400.0) << k;
    }
}

} // namespace
} // namespace zarimek::mkddat
