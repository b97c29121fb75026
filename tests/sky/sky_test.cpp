// tests/sky: the sky over a place -- the published instants of 東京, the
// day an instant is filed under, the days outside the years reckoned, the
// known places and the place as the user writes it.
#include "sky/delta_t.h"
#include "sky/libnova_ephemeris.h"
#include "sky/places.h"
#include "sky/sky.h"

#include "civil/civil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace zarimek::sky {
namespace {

// Day numbers run without gaps, so adding 1 reaches the next civil day and the difference of two
// is a count of days; the tests index their lists by that.
std::int32_t jdn(int y, int m, int d) {
    return civil::to_jdn({y, m, d});
}

// Seconds after 0:00 of the day, the unit of the instants: hms(6, 50, 29) is 24629.
constexpr double hms(int h, int m, int s) {
    return h * 3600.0 + m * 60.0 + s;
}

// Instants for 東京 of the national almanac, to the second; three
// independent ephemerides agree on them within 1 s.
struct pin {
    int y, m, d;
    // A pointer to member, so that one table and one loop serve the different events; the test
    // reads it with days[0].*p.event.
    std::optional<double> day_instants::*event;
    const char* what;
    double seconds;
};
const pin kTokyoPins[] = {
    {2027, 1, 1, &day_instants::sunrise, "日の出", hms(6, 50, 29)},
    {2027, 1, 1, &day_instants::transit, "南中", hms(11, 44, 18)},
    {2027, 1, 1, &day_instants::sunset, "日の入", hms(16, 38, 12)},
    {2027, 1, 1, &day_instants::moonrise, "月の出", hms(0, 45, 35)},
    {2027, 1, 1, &day_instants::moonset, "月の入", hms(11, 44, 15)},
    {2027, 6, 21, &day_instants::sunrise, "日の出", hms(4, 25, 23)},
    {2027, 6, 21, &day_instants::sunset, "日の入", hms(19, 0, 3)},
};

TEST(SkyPins, TokyoWithinTwoSeconds) {
    const ephemeris eph = libnova_ephemeris();
    for (const pin& p : kTokyoPins) {
        const auto days = instants_of_days(eph, default_place(), jdn(p.y, p.m, p.d), 1);
        // A fatal check, since days[0] below needs an entry.
        ASSERT_EQ(days.size(), 1u);
        const std::optional<double>& got = days[0].*p.event;
        ASSERT_TRUE(got.has_value()) << p.y << "-" << p.m << "-" << p.d << " " << p.what;
        EXPECT_NEAR(*got, p.seconds, 2.0) << p.y << "-" << p.m << "-" << p.d << " " << p.what;
    }
}

TEST(SkyPins, MinutesAreTheInstantsRounded) {
    const ephemeris eph = libnova_ephemeris();
    // 40 days is longer than a lunation of about 29.5 days, so a day without a moonrise, and with
    // it the -1 case, is to be expected among them.
    const auto instants = instants_of_days(eph, default_place(), jdn(2027, 1, 1), 40);
    const auto minutes = sky_of_days(eph, default_place(), jdn(2027, 1, 1), 40);
    ASSERT_EQ(instants.size(), minutes.size());
    for (std::size_t i = 0; i < instants.size(); ++i) {
        const auto minute = [](const std::optional<double>& s) {
            // Floor of the value plus a half rounds halves upward below zero too: -30 s gives
            // floor(0.0) = 0, where std::round would turn -0.5 into -1, the mark of a missing
            // event.
            return s ? static_cast<int>(std::floor(*s / 60.0 + 0.5)) : -1;
        };
        EXPECT_EQ(minutes[i].jdn, instants[i].jdn);
        EXPECT_EQ(minutes[i].sunrise, minute(instants[i].sunrise));
        EXPECT_EQ(minutes[i].transit, minute(instants[i].transit));
        EXPECT_EQ(minutes[i].sunset, minute(instants[i].sunset));
        EXPECT_EQ(minutes[i].moonrise, minute(instants[i].moonrise));
        EXPECT_EQ(minutes[i].moonset, minute(instants[i].moonset));
    }
    // 2027-01-01: 6:50, 11:44, 16:38; the Moon 0:46 and 11:44.
    EXPECT_EQ(minutes[0].sunrise, 6 * 60 + 50);
    // 0:45:35 is 2735 s, or 45.58 minutes, and rounds up to 46; the sunrise at 6:50:29 is just
    // under the half minute and stays at 50.
    EXPECT_EQ(minutes[0].moonrise, 0 * 60 + 46);
}

TEST(SkyDays, RoundedMinute) {
    // The pairs sit on both sides of the half minutes. From 86370 s on the result is 1440, which
    // is no minute of the day: the function neither wraps nor clamps, so filing an event under the
    // right day has to happen before it is called.
    struct {
        double seconds;
        int minute;
    } const cases[] = {{-30.0, 0}, {-29.9, 0}, {0.0, 0},        {29.9, 0},       {30.0, 1},
                       {89.99, 1}, {90.0, 2},  {86369.9, 1439}, {86370.0, 1440}, {86399.0, 1440}};
    for (const auto& c : cases) {
        EXPECT_EQ(rounded_minute(c.seconds), c.minute) << c.seconds;
    }
}

// Every instant lies where its rounded minute is a minute of its day, and
// the same request over a longer span files each day alike.
TEST(SkyDays, EveryInstantRoundsIntoItsDay) {
    const ephemeris eph = libnova_ephemeris();
    const auto year = instants_of_days(eph, default_place(), jdn(2030, 1, 1), 365);
    int moonless = 0;
    for (const day_instants& d : year) {
        for (const auto& s : {d.sunrise, d.transit, d.sunset, d.moonrise, d.moonset}) {
            // A missing event is passed over here; the Sun's three are required separately below,
            // and missing moonrises are counted.
            if (s) {
                EXPECT_GE(*s, -30.0) << d.jdn;
                // The range is half open. 86370 s would round to minute 1440, and the same instant
                // counted from the next midnight is 86370 - 86400 = -30 s, the lowest value
                // allowed there, so each instant fits exactly one day.
                EXPECT_LT(*s, 86370.0) << d.jdn;
            }
        }
        EXPECT_TRUE(d.sunrise && d.transit && d.sunset) << d.jdn;
        moonless += d.moonrise ? 0 : 1;
    }
    // About one day a lunation has no moonrise.
    EXPECT_GE(moonless, 11);
    // 365 days hold 365 / 29.53 = 12.4 lunations; the bounds leave room for where in the cycle the
    // year begins and ends.
    EXPECT_LE(moonless, 14);
    const auto march = instants_of_days(eph, default_place(), jdn(2030, 3, 1), 31);
    for (std::size_t i = 0; i < march.size(); ++i) {
        // Holds because the year's list has one entry for each day in order: 1 March is 59 days
        // after 1 January, so march[0] is compared with year[59].
        const day_instants& same = year[static_cast<std::size_t>(march[i].jdn - year[0].jdn)];
        // Whether the event exists is compared first: an instant near midnight must not change its
        // day because the request starts on another one.
        EXPECT_EQ(march[i].moonrise.has_value(), same.moonrise.has_value()) << march[i].jdn;
        if (march[i].moonrise && same.moonrise) {
            EXPECT_NEAR(*march[i].moonrise, *same.moonrise, 0.1) << march[i].jdn;
        }
        ASSERT_TRUE(march[i].sunrise && same.sunrise);
        EXPECT_NEAR(*march[i].sunrise, *same.sunrise, 0.1) << march[i].jdn;
    }
}

// An event from 23:59:30 on is 00:00 of the next day, and not the day's
// own: the Moon set at 23:59:40 on 2017-07-01 and rose at 23:59:50 on
// 2019-12-19 (at 東京).
TEST(SkyDays, FromHalfAMinuteBeforeMidnightTheNextDay) {
    const ephemeris eph = libnova_ephemeris();
    const auto july = sky_of_days(eph, default_place(), jdn(2017, 7, 1), 2);
    // 23:59:40 is 86380 s, past the limit of 86370, so this day is left without a moonset.
    EXPECT_EQ(july[0].moonset, -1);
    EXPECT_EQ(july[1].moonset, 0);
    // Asked for alone, 2 July must still find the event 20 s before its own midnight, so the
    // search may not begin at 0:00 of the first day requested.
    const auto july_instants = instants_of_days(eph, default_place(), jdn(2017, 7, 2), 1);
    ASSERT_TRUE(july_instants[0].moonset.has_value());
    EXPECT_NEAR(*july_instants[0].moonset, -20.0, 2.0);
    const auto december = sky_of_days(eph, default_place(), jdn(2019, 12, 19), 2);
    EXPECT_EQ(december[0].moonrise, -1);
    EXPECT_EQ(december[1].moonrise, 0);
}

TEST(SkyDays, OutsideTheYearsReckonedNothing) {
    const ephemeris eph = libnova_ephemeris();
    // The four days straddle the lower limit: 30 and 31 December 1869 lie outside, 1 and 2 January
    // 1870 inside. Days outside keep their entries, with no events in them, so positions still
    // match dates.
    const auto days = instants_of_days(eph, default_place(), jdn(1869, 12, 30), 4);
    ASSERT_EQ(days.size(), 4u);
    EXPECT_FALSE(days[0].sunrise || days[0].moonrise || days[1].transit || days[1].moonset);
    EXPECT_TRUE(days[2].sunrise && days[3].sunrise);
    // The upper limit falls between these two days: 31 December 2100 is the last one reckoned.
    const auto after = instants_of_days(eph, default_place(), jdn(2100, 12, 31), 2);
    EXPECT_TRUE(after[0].sunrise.has_value());
    EXPECT_FALSE(after[1].sunrise || after[1].transit || after[1].moonrise);
    // A request for zero days gives an empty list, even inside the years reckoned.
    EXPECT_TRUE(instants_of_days(eph, default_place(), jdn(2000, 1, 1), 0).empty());
}

// Far north the Sun neither sets at midsummer nor rises at midwinter.
TEST(SkyDays, PolarDayAndNight) {
    const ephemeris eph = libnova_ephemeris();
    const place tromso{"", 69.65, 18.96};
    // The element is copied out, so it outlives the temporary list it came from.
    const auto summer = instants_of_days(eph, tromso, jdn(2030, 6, 21), 1)[0];
    EXPECT_FALSE(summer.sunrise || summer.sunset);
    // The transit is a crossing of the meridian, not of the horizon, so it exists even when the
    // Sun does not set.
    EXPECT_TRUE(summer.transit.has_value());
    const auto winter = instants_of_days(eph, tromso, jdn(2030, 12, 21), 1)[0];
    EXPECT_FALSE(winter.sunrise || winter.sunset);
}

TEST(DeltaT, MeasuredThenTheParabola) {
    // Turns a year into a Julian Day, counting years of 365.25 days from 2451545.0, noon of 1
    // January 2000; 2100.0 becomes 2488070.0.
    const auto at = [](double year) {
        return delta_t_seconds(2451545.0 + (year - 2000.0) * 365.25);
    };
    EXPECT_NEAR(at(1870.0), 1.61, 0.01);
    EXPECT_NEAR(at(2000.0), 63.83, 0.01);
    // The parabola starts from 69.14 s at 2025, and 2100 is 75 years later. Taking the factor from
    // the library's constant lets this check follow a change of it.
    EXPECT_NEAR(at(2100.0), 69.14 + kDeltaTParabolaSecondsPerYear2 * 75 * 75, 0.01);
    // A year before the table is refused with an exception, not extrapolated.
    EXPECT_THROW(at(1850.0), std::domain_error);
}

TEST(Places, TheList) {
    const auto places = known_places();
    ASSERT_EQ(places.size(), 48u);
    EXPECT_STREQ(places.front().name, "東京");
    EXPECT_NEAR(places.front().lat, 35.657694, 1e-9);
    EXPECT_NEAR(places.front().lon, 139.741464, 1e-9);
    for (const known_place& p : places) {
        // Compares addresses: the lookup must return the entry of the list itself, not a copy. Two
        // entries of the same name would fail here, as only one of them can be found.
        EXPECT_EQ(find_place(p.name), &p) << p.name;
        // Japan's prefectural offices.
        EXPECT_GT(p.lat, 26.0) << p.name;
        EXPECT_LT(p.lat, 44.0) << p.name;
        EXPECT_GT(p.lon, 127.0) << p.name;
        EXPECT_LT(p.lon, 142.0) << p.name;
    }
    EXPECT_EQ(find_place("那覇")->lat, 26.2124);
    EXPECT_EQ(find_place("Tokyo"), nullptr);
    EXPECT_EQ(default_place().name, "東京");
}

TEST(Places, AsTheUserWritesThem) {
    // In a row with ok set, the last field is the expected name, otherwise the whole error
    // message. The rows fix the order of decisions: text without a comma is looked up as a name,
    // so "35.6" is an unknown place; text with one must be two plain decimals, so "1e1,0" is
    // refused; only then are the ranges checked, their ends included.
    struct {
        const char* text;
        bool ok;
        double lat, lon;
        const char* name_or_error;
    } const cases[] = {
        {"東京", true, 35.657694, 139.741464, "東京"},
        {"札幌", true, 43.0642, 141.3469, "札幌"},
        {" 那覇 ", true, 26.2124, 127.6809, "那覇"},
        {"35.68,139.77", true, 35.68, 139.77, ""},
        {"-33.87, 151.21", true, -33.87, 151.21, ""},
        {"+90,-180", true, 90.0, -180.0, ""},
        {"0,0", true, 0.0, 0.0, ""},
        {"35,139", true, 35.0, 139.0, ""},
        {"Tokyo", false, 0, 0,
         "unknown place \"Tokyo\" (--places lists the names; or give LAT,LON)"},
        {"", false, 0, 0, "unknown place \"\" (--places lists the names; or give LAT,LON)"},
        {"90.5,0", false, 0, 0, "latitude 90.5 is outside -90..90"},
        {"-91,0", false, 0, 0, "latitude -91 is outside -90..90"},
        {"0,180.01", false, 0, 0, "longitude 180.01 is outside -180..180"},
        {"0,-200", false, 0, 0, "longitude -200 is outside -180..180"},
        {"35.6", false, 0, 0, "unknown place \"35.6\" (--places lists the names; or give LAT,LON)"},
        {"a,b", false, 0, 0, "\"a,b\" is not LAT,LON in decimal degrees (e.g. 35.68,139.77)"},
        {"35,", false, 0, 0, "\"35,\" is not LAT,LON in decimal degrees (e.g. 35.68,139.77)"},
        {"1,2,3", false, 0, 0, "\"1,2,3\" is not LAT,LON in decimal degrees (e.g. 35.68,139.77)"},
        {"nan,0", false, 0, 0, "\"nan,0\" is not LAT,LON in decimal degrees (e.g. 35.68,139.77)"},
        {"inf,0", false, 0, 0, "\"inf,0\" is not LAT,LON in decimal degrees (e.g. 35.68,139.77)"},
        {"1e1,0", false, 0, 0, "\"1e1,0\" is not LAT,LON in decimal degrees (e.g. 35.68,139.77)"},
        {"--5,0", false, 0, 0, "\"--5,0\" is not LAT,LON in decimal degrees (e.g. 35.68,139.77)"},
        {".,0", false, 0, 0, "\".,0\" is not LAT,LON in decimal degrees (e.g. 35.68,139.77)"},
    };
    for (const auto& c : cases) {
        const place_or_error p = place_of(c.text);
        EXPECT_EQ(p.at.has_value(), c.ok) << c.text;
        // The check above is not fatal, so p.at is tested again before it is dereferenced; a
        // failing row is reported and the loop goes on.
        if (c.ok && p.at) {
            EXPECT_DOUBLE_EQ(p.at->lat, c.lat) << c.text;
            EXPECT_DOUBLE_EQ(p.at->lon, c.lon) << c.text;
            EXPECT_EQ(p.at->name, c.name_or_error) << c.text;
            EXPECT_EQ(p.error, "") << c.text;
        } else if (!c.ok) {
            // The full text is compared, so any change to the wording of a message must be made in
            // the table too; lat and lon of such rows are not read.
            EXPECT_EQ(p.error, c.name_or_error) << c.text;
        }
    }
}

} // namespace
} // namespace zarimek::sky
