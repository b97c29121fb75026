// Tests of the calendar operations against independent formulas: day counts
// from std::chrono (Gregorian) and from the Richards day number (Julian),
// and the textbook low-precision solar longitude with the equation of centre.
#include "calendar/calendar.h"
#include "text/cp932.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

namespace {

using zarimek::time_parameter;

using zarimek::jst_midnight;

time_parameter at_ut(int y, int m, int d, double h, double min = 0.0, double sec = 0.0) {
    time_parameter t = jst_midnight(y, m, d);
    t.time = h;
    t.min = min;
    t.sec = sec;
    t.lon = 0.0;
    return t;
}

// Julian Day Number (noon) of a Gregorian date, through std::chrono.
long gregorian_jdn(int y, int m, int d) {
    using namespace std::chrono;
    const sys_days days{year{y} / month{static_cast<unsigned>(m)} / day{static_cast<unsigned>(d)}};
    return days.time_since_epoch().count() + 2440588L; // 1970-01-01 is JDN 2440588
}

// Julian Day Number (noon) of a Julian-calendar date (Richards' algorithm).
long julian_jdn(int y, int m, int d) {
    const long a = (14 - m) / 12;
    const long yy = y + 4800 - a;
    const long mm = m + 12 * a - 3;
    return d + (153 * mm + 2) / 5 + 365 * yy + yy / 4 - 32083;
}

// The program reads 25 Sep 1582 and later as Gregorian, earlier as Julian.
bool read_as_gregorian(int y, int m, int d) {
    return y > 1582 || (y == 1582 && (m > 9 || (m == 9 && d >= 25)));
}

long program_jdn(int y, int m, int d) {
    return read_as_gregorian(y, m, d) ? gregorian_jdn(y, m, d) : julian_jdn(y, m, d);
}

int days_in_month(int y, int m, bool gregorian) {
    static constexpr int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (m != 2) {
        return lengths[m - 1];
    }
    const bool leap = gregorian ? (y % 4 == 0 && (y % 100 != 0 || y % 400 == 0)) : (y % 4 == 0);
    return leap ? 29 : 28;
}

// Geometric ecliptic longitude of the Sun, low precision: mean longitude and
// the equation of centre, degrees in [0, 360).
double reference_longitude(double jd) {
    const double t = (jd - 2451545.0) / 36525.0;
    const double rad = std::numbers::pi / 180.0;
    const double mean_longitude = 280.46646 + 36000.76983 * t + 0.0003032 * t * t;
    const double anomaly = (357.52911 + 35999.05029 * t - 0.0001537 * t * t) * rad;
    const double centre = (1.914602 - 0.004817 * t - 0.000014 * t * t) * std::sin(anomaly) +
                          (0.019993 - 0.000101 * t) * std::sin(2 * anomaly) +
                          0.000289 * std::sin(3 * anomaly);
    const double l = std::fmod(mean_longitude + centre, 360.0);
    return l < 0.0 ? l + 360.0 : l;
}

double angle_difference(double a, double b) {
    double d = a - b;
    if (d > 180.0) {
        d -= 360.0;
    }
    if (d < -180.0) {
        d += 360.0;
    }
    return d;
}

// --- ad2jd and ad2youbi -------------------------------------------------------

// Every day of years 1..9999, read as the program reads it, at the program's
// 0:00 JST: the Julian Day and the weekday.
TEST(Ad2jd, EveryDayOfYears1To9999MatchesIndependentDayCount) {
    long checked = 0;
    for (int y = 1; y <= 9999; ++y) {
        for (int m = 1; m <= 12; ++m) {
            // Julian month lengths up to 24 Sep 1582 (29 Feb 1500 exists).
            const int last = days_in_month(y, m, read_as_gregorian(y, m, 1));
            for (int d = 1; d <= last; ++d) {
                const long jdn = program_jdn(y, m, d);
                const time_parameter t = jst_midnight(y, m, d);
                const double jd = zarimek::ad2jd(t);
                const double expected = static_cast<double>(jdn) - 0.875; // exact: jdn < 2^53
                if (jd != expected) {
                    ADD_FAILURE() << y << "-" << m << "-" << d << ": ad2jd " << std::fixed << jd
                                  << ", expected " << expected;
                    return;
                }
                const int youbi = zarimek::ad2youbi(t);
                if (youbi != static_cast<int>((jdn + 1) % 7)) {
                    ADD_FAILURE() << y << "-" << m << "-" << d << ": ad2youbi " << youbi
                                  << ", expected " << (jdn + 1) % 7;
                    return;
                }
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 3'650'000);
}

TEST(Ad2jd, TimeOfDayAndLongitude) {
    struct test_case {
        time_parameter t;
        double expected;
    };
    time_parameter jst_2000 = jst_midnight(2000, 1, 1);
    const std::vector<test_case> cases = {
        {at_ut(2000, 1, 1, 12.0), 2451545.0},
        {jst_2000, 2451545.0 - 0.875},
        {at_ut(2000, 2, 29, 0.0), 2451545.0 + 58.5},
        {at_ut(2000, 3, 1, 0.0), 2451545.0 + 59.5},
        {at_ut(2000, 1, 1, 18.0, 30.0, 36.0), 2451545.0 + 0.25 + 30.0 / 1440.0 + 36.0 / 86400.0},
        {at_ut(2000, 1, 1, 0.0, 0.0, 0.0), 2451544.5},
    };
    for (const test_case& c : cases) {
        EXPECT_NEAR(zarimek::ad2jd(c.t), c.expected, 1e-9)
            << c.t.yyyy << "-" << c.t.mm << "-" << c.t.dd << " " << c.t.time << ":" << c.t.min
            << ":" << c.t.sec << " lon " << c.t.lon;
    }
}

// The changeover compares the uncorrected Julian-calendar value with
// 2299150.0, strictly.
TEST(Ad2jd, ChangeoverAt2299150Strictly) {
    // 24 Sep 1582 at noon UT is exactly 2299150.0: left Julian.
    EXPECT_EQ(zarimek::ad2jd(at_ut(1582, 9, 24, 12.0)), 2299150.0);
    // One second later it is read as Gregorian: ten days earlier.
    EXPECT_NEAR(zarimek::ad2jd(at_ut(1582, 9, 24, 12.0, 0.0, 1.0)),
                2299150.0 + 1.0 / 86400.0 - 10.0, 1e-9);
    // At 0:00 JST: 24 Sep lies 0.875 below the threshold, 25 Sep 0.125 above.
    EXPECT_EQ(zarimek::ad2jd(jst_midnight(1582, 9, 24)), 2299150.0 - 0.875);
    EXPECT_EQ(zarimek::ad2jd(jst_midnight(1582, 9, 25)), zarimek::ad2jd(jst_midnight(1582, 9, 15)));
    EXPECT_EQ(zarimek::ad2jd(jst_midnight(1582, 10, 4)), zarimek::ad2jd(jst_midnight(1582, 9, 24)));
    EXPECT_EQ(zarimek::ad2jd(jst_midnight(1582, 10, 15)) -
                  zarimek::ad2jd(jst_midnight(1582, 10, 4)),
              11.0);
}

// ad2jd and ad2youbi keep working records in module storage, and ad2youbi
// moves its copy of the date to noon at longitude 0: nothing of one call
// may reach the next.  The same record, converted between calls on other
// dates, longitudes and times, gives the same Julian Day and weekday every
// time, and they are those of a first call.
TEST(Ad2jd, NothingCarriesOverFromOneCallToTheNext) {
    for (int m : {1, 2, 3, 12}) {
        SCOPED_TRACE(m);
        time_parameter t = at_ut(1999, m, 28, 7.0, 8.0, 9.0);
        t.lon = 135.0;
        const double first = zarimek::ad2jd(t);
        const int weekday = zarimek::ad2youbi(t);
        for (const time_parameter& other :
             {at_ut(1582, 10, 4, 23.0, 59.0, 59.0), at_ut(2020, 2, 29, 0.0),
              jst_midnight(612, 1, 1), at_ut(1999, m, 27, 18.0)}) {
            (void)zarimek::ad2jd(other);
            (void)zarimek::ad2youbi(other);
            EXPECT_EQ(zarimek::ad2jd(t), first);
            EXPECT_EQ(zarimek::ad2youbi(t), weekday);
        }
        // The first call's result is 7:08:09 at 135 degrees east of that day,
        // 9 hours behind on the Universal Time scale, and its weekday that of
        // the date, whatever the time.
        EXPECT_NEAR(first - zarimek::ad2jd(at_ut(1999, m, 28, 0.0)),
                    (7.0 + 8.0 / 60.0 + 9.0 / 3600.0 - 9.0) / 24.0, 1e-9);
        EXPECT_EQ(weekday, zarimek::ad2youbi(jst_midnight(1999, m, 28)));
    }
}

TEST(Ad2youbi, KnownWeekdaysAndThe1582Jump) {
    struct test_case {
        int y, m, d, weekday;
    };
    const test_case cases[] = {
        {2000, 1, 1, 6},
        {2000, 1, 2, 0},
        {1989, 1, 1, 0},
        {1582, 10, 15, 5},
        {1582, 9, 24, 1},
        {1582, 9, 25, 6},
        {1582, 10, 4, 1 /* = 24 Sep 1582 */},
        {2019, 5, 1, 3},
        {1, 1, 1, 6 /* Julian 1 Jan AD 1 */},
    };
    for (const test_case& c : cases) {
        EXPECT_EQ(zarimek::ad2youbi(jst_midnight(c.y, c.m, c.d)), c.weekday)
            << c.y << "-" << c.m << "-" << c.d;
    }
}

TEST(Ad2youbi, IgnoresTheTimeFields) {
    const double times[] = {0.0, 11.99, 23.5, -30.0, 100.0};
    const double lons[] = {0.0, 135.0, -180.0, 359.0};
    for (int d = 1; d <= 14; ++d) {
        const int expected = zarimek::ad2youbi(at_ut(2019, 5, d, 12.0));
        for (double h : times) {
            for (double lon : lons) {
                time_parameter t = at_ut(2019, 5, d, h, 59.0, 59.0);
                t.lon = lon;
                EXPECT_EQ(zarimek::ad2youbi(t), expected) << d << " " << h << " " << lon;
            }
        }
    }
}

// --- fnc, fns -------------------------------------------------------------------

TEST(Trigonometry, CosineAndSineOfDegreesWithTheCutFactor) {
    struct test_case {
        double (*f)(double);
        const char* name;
        double angle, expected, tolerance;
    };
    const double half_root3 = std::sqrt(3.0) / 2.0;
    const test_case cases[] = {
        {zarimek::fnc, "fnc", 0.0, 1.0, 0.0},
        {zarimek::fnc, "fnc", 360.0, 1.0, 0.0},
        {zarimek::fnc, "fnc", -360.0, 1.0, 0.0},
        {zarimek::fnc, "fnc", 180.0, -1.0, 1e-15},
        {zarimek::fnc, "fnc", 60.0, 0.5, 2e-13},
        {zarimek::fnc, "fnc", -60.0, 0.5, 2e-13},
        {zarimek::fnc, "fnc", 420.0, 0.5, 2e-13},
        {zarimek::fnc, "fnc", 1e6, std::cos(280.0 * std::numbers::pi / 180.0), 1e-12},
        {zarimek::fns, "fns", 90.0, 1.0, 1e-15},
        {zarimek::fns, "fns", -60.0, -half_root3, 2e-13},
        {zarimek::fns, "fns", 0.0, 0.0, 0.0},
        {zarimek::fns, "fns", 270.0, -1.0, 1e-15},
    };
    for (const test_case& c : cases) {
        EXPECT_NEAR(c.f(c.angle), c.expected, c.tolerance) << c.name << "(" << c.angle << ")";
    }
    // The cut factor 0.017453292519943 leaves sin(180 deg) at about 5.3e-14;
    // full-precision pi/180 would give about 1.2e-16.
    EXPECT_NEAR(zarimek::fns(180.0), 5.3e-14, 0.2e-14);
    EXPECT_NEAR(zarimek::fns(180.0), std::sin(180.0 * 0.017453292519943), 1e-20);
    // cos near 90 deg shows the same cut: cos(90 * factor) is about 2.6e-14.
    EXPECT_NEAR(zarimek::fnc(90.0), std::cos(90.0 * 0.017453292519943), 1e-20);
    EXPECT_GT(zarimek::fnc(90.0), 1e-14);
}

// --- jd2sok -------------------------------------------------------------------------

// Every 0.37 days from 1870 to 2020 against the textbook formula.  A wrong
// rate, phase or a large amplitude of any term shows as a difference well
// beyond the few thousandths by which the two series differ.
TEST(Jd2sok, AgreesWithTheEquationOfCentre1870To2020) {
    const double first = zarimek::ad2jd(jst_midnight(1870, 1, 1));
    const double last = zarimek::ad2jd(jst_midnight(2020, 12, 31));
    double worst = 0.0;
    for (double jd = first; jd <= last; jd += 0.37) {
        const double diff = angle_difference(zarimek::jd2sok(jd), reference_longitude(jd));
        worst = std::max(worst, std::abs(diff));
    }
    EXPECT_LT(worst, 0.012);
}

// Far from J2000 the series lacks the reference's t^2 term; allow for it.
TEST(Jd2sok, AgreesWithTheEquationOfCentre612To2100) {
    const double first = zarimek::ad2jd(jst_midnight(612, 1, 1));
    const double last = zarimek::ad2jd(jst_midnight(2100, 12, 31));
    for (double jd = first; jd <= last; jd += 1.13) {
        const double t = (jd - 2451545.0) / 36525.0;
        const double diff = angle_difference(zarimek::jd2sok(jd), reference_longitude(jd));
        ASSERT_LT(std::abs(diff), 0.012 + 0.0004 * t * t) << "jd " << std::fixed << jd;
    }
}

TEST(Jd2sok, AlwaysInZeroTo360) {
    std::vector<double> jds = {0.0, -1.0, -1e7, 1e7, 2451545.0, 1721057.5};
    for (double jd = 2451545.0 - 3.0; jd < 2451545.0 + 3.0; jd += 1.0 / 4096.0) {
        jds.push_back(jd);
    }
    for (double jd : jds) {
        const double l = zarimek::jd2sok(jd);
        EXPECT_GE(l, 0.0) << jd;
        EXPECT_LT(l, 360.0) << jd;
    }
}

TEST(Jd2sok, NearTheEquinoxesOf2000) {
    // J2000.0: the mean term, lowered by about 0.09 by the periodic terms.
    EXPECT_NEAR(zarimek::jd2sok(2451545.0), 280.4659 - 0.09, 0.01);
    // The wrap between the midnights of 20 and 21 March 2000 (JST).
    const double march20 = zarimek::jd2sok(zarimek::ad2jd(jst_midnight(2000, 3, 20)));
    const double march21 = zarimek::jd2sok(zarimek::ad2jd(jst_midnight(2000, 3, 21)));
    EXPECT_NEAR(march20, 360.0 - 0.7, 0.1);
    EXPECT_LT(march20, 360.0);
    EXPECT_NEAR(march21, 0.3, 0.1);
    // Both September midnights still lie before 180.
    const double sep22 = zarimek::jd2sok(zarimek::ad2jd(jst_midnight(2000, 9, 22)));
    const double sep23 = zarimek::jd2sok(zarimek::ad2jd(jst_midnight(2000, 9, 23)));
    EXPECT_NEAR(sep22, 180.0 - 1.1, 0.1);
    EXPECT_NEAR(sep23, 180.0 - 0.1, 0.1);
    EXPECT_LT(sep23, 180.0);
}

// The longitude at the probed midnights nearest their crossing (and one far
// from it), to far below the smallest term: a wrong rate, phase or amplitude
// of any row shows here even where no equinox day moves.
TEST(Jd2sok, ValuesAtTheMidnightsNearestTheCrossings) {
    struct test_case {
        int y, m, d;
        double longitude;
    };
    const test_case cases[] = {
        {1917, 9, 24, 180.000406121964}, {1822, 9, 24, 179.999035588606},
        {1760, 9, 23, 180.001027842776}, {1665, 9, 23, 179.998632616118},
        {1762, 3, 21, 359.997783529685}, {1979, 9, 24, 179.995625710431},
        {2012, 9, 22, 179.029442245527},
    };
    for (const test_case& c : cases) {
        const double jd = zarimek::ad2jd(jst_midnight(c.y, c.m, c.d));
        EXPECT_NEAR(zarimek::jd2sok(jd), c.longitude, 1e-9) << c.y << "-" << c.m << "-" << c.d;
    }
}

// --- y2syunbn, y2syuubn ---------------------------------------------------------------

TEST(Equinox, KnownYears) {
    struct test_case {
        int year, vernal, autumnal;
    };
    const test_case cases[] = {
        {2000, 20, 23}, {2012, 20, 22}, {2019, 21, 23},
        {1979, 21, 24}, {1903, 21, 24}, // vernal crossing in 22 March, held at 21
        {612, 19, 21},                  // Julian reading: both before their windows
    };
    for (const test_case& c : cases) {
        EXPECT_EQ(zarimek::y2syunbn(c.year, 135.0), c.vernal) << c.year;
        EXPECT_EQ(zarimek::y2syuubn(c.year, 135.0), c.autumnal) << c.year;
    }
    for (int year : {1907, 1911, 1915, 1919, 1923}) {
        EXPECT_EQ(zarimek::y2syunbn(year, 135.0), 21) << year;
        // ... and the crossing really lies in 22 March, after its window.
        EXPECT_LT(zarimek::jd2sok(zarimek::ad2jd(jst_midnight(year, 3, 22))), 360.0);
        EXPECT_GT(zarimek::jd2sok(zarimek::ad2jd(jst_midnight(year, 3, 22))), 359.0);
    }
}

// The search against the reference longitude at the same midnights, counted
// from the independent day number, for every year the program admits.  A
// year whose probe lies too close to the crossing for the two series to
// agree is skipped.
TEST(Equinox, EveryYear612To2019AgreesWithTheReference) {
    int compared = 0;
    for (int year = 612; year <= 2019; ++year) {
        const auto probe = [year](int m, int d, double& longitude) {
            const double jd = static_cast<double>(program_jdn(year, m, d)) - 0.875;
            const double t = (jd - 2451545.0) / 36525.0;
            longitude = reference_longitude(jd);
            return 0.012 + 0.0004 * t * t; // how far the two series may differ
        };
        bool clear = true;
        int vernal = 21;
        for (int d : {21, 20}) {
            double l = 0.0;
            const double tol = probe(3, d, l);
            const double past = l < 15.0 ? l + 360.0 : l;
            clear = clear && std::abs(past - 360.0) > tol && std::abs(l - 15.0) > tol;
            if (past > 360.0) {
                vernal = d - 1;
            }
        }
        int autumnal = 24;
        for (int d : {24, 23, 22}) {
            double l = 0.0;
            const double tol = probe(9, d, l);
            clear = clear && std::abs(l - 180.0) > tol;
            if (l > 180.0) {
                autumnal = d - 1;
            }
        }
        if (!clear) {
            continue;
        }
        ++compared;
        EXPECT_EQ(zarimek::y2syunbn(year, 135.0), vernal) << year;
        EXPECT_EQ(zarimek::y2syuubn(year, 135.0), autumnal) << year;
    }
    EXPECT_GT(compared, 1350);
}

// The years in which a probed midnight lies within the reference test's
// tolerance of the crossing: there the smallest terms of the series decide
// the day, and the reference sweep above cannot.  The days are the series'
// own, as the program gives them.
TEST(Equinox, YearsDecidedNearMidnightKeepTheProgramsDays) {
    struct test_case {
        int year, vernal, autumnal;
    };
    const test_case cases[] = {
        {1597, 21, 23}, {1601, 20, 23}, {1603, 21, 23}, {1630, 21, 23}, {1632, 20, 23},
        {1634, 20, 23}, {1663, 21, 23}, {1665, 20, 23}, {1696, 20, 22}, {1698, 20, 22},
        {1727, 21, 24}, {1729, 21, 23}, {1760, 20, 22}, {1762, 21, 23}, {1793, 20, 22},
        {1795, 20, 23}, {1822, 21, 24}, {1828, 20, 23}, {1855, 21, 23}, {1861, 20, 23},
        {1884, 20, 23}, {1894, 20, 23}, {1917, 21, 23}, {1979, 21, 24}, {2012, 20, 22},
    };
    for (const test_case& c : cases) {
        EXPECT_EQ(zarimek::y2syunbn(c.year, 135.0), c.vernal) << c.year;
        EXPECT_EQ(zarimek::y2syuubn(c.year, 135.0), c.autumnal) << c.year;
    }
}

// Only the equinox results the windows allow, whatever the year or longitude.
TEST(Equinox, ResultsStayInsideTheirWindows) {
    for (int year : {-32768, -1, 0, 1, 1582, 1583, 9999, 32767}) {
        for (double lon : {135.0, 0.0, -180.0, 1e6}) {
            const int vernal = zarimek::y2syunbn(year, lon);
            const int autumnal = zarimek::y2syuubn(year, lon);
            EXPECT_GE(vernal, 19);
            EXPECT_LE(vernal, 21);
            EXPECT_GE(autumnal, 21);
            EXPECT_LE(autumnal, 24);
        }
    }
}

// --- rno2name ---------------------------------------------------------------------------

TEST(Rno2name, SixNamesInTableOrderAsShiftJis) {
    const std::string_view names[] = {"赤口", "先勝", "友引", "先負", "仏滅", "大安"};
    for (int i = 0; i < 6; ++i) {
        const std::string_view sjis = zarimek::rno2name(i);
        EXPECT_EQ(sjis.size(), 4U) << i;
        EXPECT_EQ(zarimek::cp932::to_utf8(sjis), names[i]) << i;
        // Byte-exact: encoding the expected name gives the very same bytes.
        EXPECT_EQ(zarimek::cp932::from_utf8(names[i]).value_or(""), sjis) << i;
        // The same text for the whole run.
        EXPECT_EQ(zarimek::rno2name(i), sjis.data());
    }
}

TEST(Rno2name, NumbersOutsideTheCycleGiveTheBlankText) {
    for (int n : {-1, 6, 7, 41, -6, INT_MIN, INT_MAX}) {
        EXPECT_STREQ(zarimek::rno2name(n), "    ") << n;
    }
}

} // namespace
