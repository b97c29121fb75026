// The civil days on a table of dates with the edges: the Gregorian reform
// read proleptically (1582-10-04 is the day before 1582-10-05, not before
// 10-15), the century years 1900 (no leap day) and 2000 (one), the first
// and last day that the text form admits; the texts that are no date; and
// the day taken as today.
#include "civil/civil.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace zarimek::civil {
namespace {

struct dated {
    const char* text;
    date day;
    std::int32_t jdn;
    int weekday; // 0 = Sunday
    bool leap_year;
    int month_length;
};

// JDNs and weekdays as the almanacs give them: 2000-01-01 is JDN 2451545, a
// Saturday; 1582-10-15, the first Gregorian day, is JDN 2299161, a Friday.
constexpr dated kDates[] = {
    {"0001-01-01", {1, 1, 1}, 1721426, 1, false, 31},
    {"1582-10-04", {1582, 10, 4}, 2299150, 1, false, 31},
    {"1582-10-05", {1582, 10, 5}, 2299151, 2, false, 31},
    {"1582-10-14", {1582, 10, 14}, 2299160, 4, false, 31},
    {"1582-10-15", {1582, 10, 15}, 2299161, 5, false, 31},
    {"1600-02-29", {1600, 2, 29}, 2305507, 2, true, 29},
    {"1900-02-28", {1900, 2, 28}, 2415079, 3, false, 28},
    {"1900-03-01", {1900, 3, 1}, 2415080, 4, false, 31},
    {"1970-01-01", {1970, 1, 1}, 2440588, 4, false, 31},
    {"1999-12-31", {1999, 12, 31}, 2451544, 5, false, 31},
    {"2000-01-01", {2000, 1, 1}, 2451545, 6, true, 31},
    {"2000-02-28", {2000, 2, 28}, 2451603, 1, true, 29},
    {"2000-02-29", {2000, 2, 29}, 2451604, 2, true, 29},
    {"2000-03-01", {2000, 3, 1}, 2451605, 3, true, 31},
    {"2019-04-30", {2019, 4, 30}, 2458604, 2, false, 30},
    {"2019-05-01", {2019, 5, 1}, 2458605, 3, false, 31},
    {"2100-02-28", {2100, 2, 28}, 2488128, 0, false, 28},
    {"2100-03-01", {2100, 3, 1}, 2488129, 1, false, 31},
    {"9999-12-31", {9999, 12, 31}, 5373484, 5, false, 31},
};

TEST(CivilDates, TheTableOfEdges) {
    for (const dated& c : kDates) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(to_jdn(c.day), c.jdn);
        EXPECT_EQ(from_jdn(c.jdn), c.day);
        EXPECT_EQ(weekday(c.day), c.weekday);
        EXPECT_EQ(weekday_of_jdn(c.jdn), c.weekday);
        EXPECT_EQ(is_leap_year(c.day.year), c.leap_year);
        EXPECT_EQ(days_in_month(c.day.year, c.day.month), c.month_length);
        EXPECT_EQ(parse_iso_date(c.text), c.day);
        EXPECT_EQ(format_iso_date(c.day), c.text);
    }
}

// Neighbours across the edges are one day apart: no day is skipped at the
// reform, and 1900 has no 29 February while 2000 has.
TEST(CivilDates, NeighboursAreOneDayApart) {
    const struct {
        date before, after;
    } cases[] = {
        {{1582, 10, 4}, {1582, 10, 5}},  {{1582, 10, 14}, {1582, 10, 15}},
        {{1900, 2, 28}, {1900, 3, 1}},   {{2000, 2, 28}, {2000, 2, 29}},
        {{2000, 2, 29}, {2000, 3, 1}},   {{1999, 12, 31}, {2000, 1, 1}},
        {{9999, 12, 31}, {10000, 1, 1}}, {{0, 12, 31}, {1, 1, 1}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(to_jdn(c.after) - to_jdn(c.before), 1) << format_iso_date(c.before);
        EXPECT_EQ(from_jdn(to_jdn(c.before) + 1), c.after) << format_iso_date(c.before);
    }
}

// A day past its month's end counts on into the next month.
TEST(CivilDates, ADayPastTheMonthsEndCountsOn) {
    EXPECT_EQ(to_jdn({1900, 2, 29}), to_jdn({1900, 3, 1}));
    EXPECT_EQ(to_jdn({2019, 4, 31}), to_jdn({2019, 5, 1}));
    EXPECT_EQ(to_jdn({2019, 12, 32}), to_jdn({2020, 1, 1}));
}

// Before JDN 0 the weekday stays in 0..6; years before 1 follow the same
// 400-year cycle of leap years.
TEST(CivilDates, FarPastDaysAndYears) {
    EXPECT_EQ(to_jdn({-4713, 11, 24}), 0);
    EXPECT_EQ(weekday_of_jdn(0), 1);
    EXPECT_EQ(weekday_of_jdn(-1), 0);
    EXPECT_EQ(weekday_of_jdn(-7), 1);
    EXPECT_EQ(weekday({-4713, 11, 23}), 0);
    EXPECT_TRUE(is_leap_year(0));
    EXPECT_TRUE(is_leap_year(-4));
    EXPECT_TRUE(is_leap_year(-400));
    EXPECT_FALSE(is_leap_year(-100));
    EXPECT_FALSE(is_leap_year(-1));
    EXPECT_EQ(days_in_month(-100, 2), 28);
    EXPECT_EQ(days_in_month(-400, 2), 29);
}

TEST(CivilDates, MonthsOutsideTheYearHaveNoDays) {
    for (int m : {0, 13, -1, 99}) {
        EXPECT_EQ(days_in_month(2000, m), 0) << m;
    }
}

// Every text that is not exactly a real day of years 1..9999 as YYYY-MM-DD.
TEST(CivilIsoDate, TextsThatAreNoDate) {
    const char* const bad[] = {
        "",
        "2019-02-29",
        "1900-02-29",
        "2019-04-31",
        "2019-13-01",
        "2019-00-10",
        "2019-05-00",
        "2019-05-32",
        "0000-01-01",
        "0000-12-31",
        "10000-01-01",
        "2019-5-1",
        "2019-05-1",
        "19-05-01",
        "2019/05/01",
        "20190501",
        "2019-05-01 ",
        " 2019-05-01",
        "2019-05-01x",
        "+019-05-01",
        "-001-01-01",
        "2019-0a-01",
        "2019-05-0a",
        "2019--5-01",
        "2019-05--1",
        "2019-05-01\n",
    };
    for (const char* text : bad) {
        EXPECT_EQ(parse_iso_date(text), std::nullopt) << '"' << text << '"';
    }
    // Not a NUL-ended text: the view ends where it says.
    EXPECT_EQ(parse_iso_date(std::string_view("2019-05-012", 10)), (date{2019, 5, 1}));
    EXPECT_EQ(parse_iso_date(std::string_view("2019-05-01", 9)), std::nullopt);
}

// Printing pads as "%04d-%02d-%02d" does, whatever the fields hold.
TEST(CivilIsoDate, PrintingPadsEveryField) {
    EXPECT_EQ(format_iso_date({5, 1, 2}), "0005-01-02");
    EXPECT_EQ(format_iso_date({612, 11, 30}), "0612-11-30");
    EXPECT_EQ(format_iso_date({10000, 1, 1}), "10000-01-01");
    EXPECT_EQ(format_iso_date({-1, 1, 1}), "-001-01-01");
    EXPECT_EQ(format_iso_date({2019, 0, 123}), "2019-00-123");
}

// --- today ----------------------------------------------------------------------

// Sets ZARIMEK_TODAY (or clears it) for a test and restores it after.
class TodayVariable : public ::testing::Test {
  protected:
    void SetUp() override {
        if (const char* v = std::getenv("ZARIMEK_TODAY")) {
            saved_ = v;
        }
    }
    void TearDown() override {
        if (saved_) {
            setenv("ZARIMEK_TODAY", saved_->c_str(), 1);
        } else {
            unsetenv("ZARIMEK_TODAY");
        }
    }
    static void set(const char* value) {
        if (value) {
            setenv("ZARIMEK_TODAY", value, 1);
        } else {
            unsetenv("ZARIMEK_TODAY");
        }
    }
    // The clock's local date, read as the library reads it.
    static date clock_date() {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
    }
    // today() with no warning expected, compared with the clock read on
    // both sides of it (midnight may pass in between).
    static void expect_clock(const char* why) {
        std::string warning = "kept";
        const date before = clock_date();
        const date got = today(warning);
        const date after = clock_date();
        EXPECT_TRUE(got == before || got == after) << why << ": " << format_iso_date(got);
        EXPECT_EQ(warning, "kept") << why;
    }

  private:
    std::optional<std::string> saved_;
};

TEST_F(TodayVariable, AGoodValueIsTheDay) {
    for (const char* text : {"2019-05-01", "0612-01-01", "2000-02-29", "9999-12-31"}) {
        set(text);
        std::string warning = "kept";
        EXPECT_EQ(today(warning), parse_iso_date(text)) << text;
        EXPECT_EQ(warning, "kept") << text;
    }
}

TEST_F(TodayVariable, ABadValueWarnsAndTakesTheClock) {
    for (const char* text : {"2019-02-29", "yesterday", "2019-5-1", " "}) {
        set(text);
        std::string warning;
        const date before = clock_date();
        const date got = today(warning);
        const date after = clock_date();
        EXPECT_TRUE(got == before || got == after) << text;
        EXPECT_EQ(warning, std::string("ZARIMEK_TODAY=") + text +
                               " is not a date YYYY-MM-DD; using the clock");
    }
}

TEST_F(TodayVariable, UnsetOrEmptyTakesTheClockSilently) {
    set(nullptr);
    expect_clock("unset");
    set("");
    expect_clock("empty");
}

} // namespace
} // namespace zarimek::civil
