// The parts `mkddat --current` adds: the measured Delta T and its
// extrapolation, the Sun's apparent longitude with nutation, the textbook
// solar series that checks it, the solvers and lists of the Sun's events and
// the Moon's phases and the writer's instants, each against
// values from outside this code (Meeus' worked examples, the almanac).
#include "apparent_longitudes.h"
#include "delta_t_measured.h"
#include "meeus_new_moon.h"
#include "meeus_nutation.h"
#include "meeus_sun.h"
#include "new_moon_instant.h"
#include "principal_term_instant.h"
#include "sun_apparent_longitude.h"
#include "sun_event_list.h"
#include "terms_table_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace zarimek::mkddat {
namespace {

double jd_of_year(double year) {
    return 2451545.0 - 0.5 + (year - 2000.0) * 365.25; // about 1 January 0h
}

// Delta T at the start of a year from the IERS / almanac tables.
TEST(MeasuredDeltaT, FollowsTheAlmanacValuesAndInterpolates) {
    const struct {
        double year, observed, tolerance;
    } cases[] = {
        {1870.0, 1.61, 0.01},
        {1900.0, -2.72, 0.01},
        {1950.0, 29.15, 0.01},
        {1972.0, 42.23, 0.01},
        {2000.0, 63.83, 0.01},
        {2017.0, 68.59, 0.01},
        {2020.0, 69.36, 0.01},
        {2022.0, 69.29, 0.01},
        {2025.0, 69.14, 0.01},
        // Half-way between 1999.0 (63.47) and 2000.0 (63.83).
        {1999.5, 63.65, 0.01},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(delta_t_measured_seconds(jd_of_year(c.year)), c.observed, c.tolerance)
            << c.year;
    }
    EXPECT_THROW(delta_t_measured_seconds(jd_of_year(1850.0)), std::domain_error);
}

// The extrapolation joins the last value without a step and rises slowly:
// about 69 s through 2030, not the 77 s of polynomial models.
TEST(MeasuredDeltaT, ExtrapolatesContinuouslyAndSlowly) {
    const double at_join = jd_of_year(kLastMeasuredYear);
    EXPECT_NEAR(delta_t_measured_seconds(at_join - 1e-6), delta_t_measured_seconds(at_join + 1e-6),
                1e-6);
    double previous = delta_t_measured_seconds(at_join);
    for (int year = kLastMeasuredYear + 1; year <= 2101; ++year) {
        const double dt = delta_t_measured_seconds(jd_of_year(year));
        ASSERT_GT(dt, previous) << year;
        ASSERT_LT(dt - previous, 0.5) << year; // at most half a second a year
        previous = dt;
    }
    EXPECT_NEAR(delta_t_measured_seconds(jd_of_year(2030.0)), 69.2, 0.2);
    EXPECT_NEAR(delta_t_measured_seconds(jd_of_year(2100.0)), 69.14 + 0.0031 * 75 * 75, 0.05);
}

// A mistyped value shows as a spike: the second difference of the yearly
// values stays under 1.5 s (the largest real one is 0.9 s, 1906-1908).
TEST(MeasuredDeltaT, HasNoSpikeBetweenMeasuredYears) {
    const auto at = [](int year) { return delta_t_measured_seconds(jd_of_year(year) + 0.5); };
    for (int year = 1861; year < kLastMeasuredYear; ++year) {
        EXPECT_LT(std::fabs(at(year + 1) - 2.0 * at(year) + at(year - 1)), 1.5) << year;
    }
}

// Meeus' example 22.a, 1987 April 10.0 TD: delta psi = -3.788".
TEST(Nutation, TextbookSeriesGivesTheWorkedExample) {
    EXPECT_NEAR(meeus_nutation_in_longitude_arcsec(2446895.5), -3.788, 0.01);
}

// Meeus' example 25.b, 1992 October 13.0 TD, with his truncated VSOP87:
// L = 19.907372 deg, B = -0.000179 deg, R = 0.99760775 au; the apparent
// longitude 199 deg 54' 21.818" (nutation +15.908", aberration -20.539").
TEST(SolarSeries, GivesTheWorkedExample) {
    const earth_heliocentric e = meeus_earth_of_date(2448908.5);
    EXPECT_NEAR(e.lon, 19.907372, 0.000002);
    EXPECT_NEAR(e.lat, -0.000179, 0.000002);
    EXPECT_NEAR(e.r, 0.99760775, 0.00000002);
    EXPECT_NEAR(meeus_nutation_in_longitude_arcsec(2448908.5), 15.908, 0.02);
    const double expected = 199.0 + 54.0 / 60.0 + 21.818 / 3600.0;
    EXPECT_NEAR(meeus_sun_apparent_longitude(2448908.5), expected, 0.05 / 3600.0);
}

// The libnova Sun with nutation, against the same example (the full VSOP87
// and the textbook one agree to about an arcsecond), and against the series
// over the whole span at every 37 days.
TEST(SunApparentLongitude, AgreesWithTheTextbookSeries) {
    const double expected = 199.0 + 54.0 / 60.0 + 21.818 / 3600.0;
    EXPECT_NEAR(sun_apparent_longitude(2448908.5), expected, 1.0 / 3600.0);
    for (double jde = 2403900.0; jde < 2488600.0; jde += 37.0) {
        const double diff =
            std::remainder(sun_apparent_longitude(jde) - meeus_sun_apparent_longitude(jde), 360.0);
        ASSERT_LT(std::fabs(diff), 1.0 / 3600.0) << jde;
    }
}

// The solver finds the crossing, whichever side of it the guess lies (the
// vernal equinox of 2023 was JD 2460024.39 UT).
TEST(PrincipalTermInstant, SolvesTheCrossing) {
    for (int longitude : {0, 90, 180, 270, 330}) {
        for (double guess_offset : {-3.0, 0.0, 2.5}) {
            const double guess = 2460024.4 + longitude * 365.2422 / 360.0 + guess_offset;
            const double jde = sun_longitude_jde(sun_apparent_longitude, longitude, guess);
            EXPECT_NEAR(std::remainder(sun_apparent_longitude(jde) - longitude, 360.0), 0.0,
                        0.001 / 3600.0)
                << longitude;
            EXPECT_LT(std::fabs(jde - guess), 8.0); // 3 days off, 2.5 of eccentricity
        }
    }
}

// One year of the Sun's events: the 76 longitudes, in order, each once,
// each reached (to a thousandth of an arcsecond) at its instant, the time
// between two of them fitting the Sun's least and greatest motion.
TEST(SunEventList, ListsEveryLongitudeOfAYearInOrder) {
    const double from = 2461041.5; // 2026-01-01 0h UT
    const auto events = sun_events_between(from, from + 365.0, delta_t_measured_seconds);
    ASSERT_EQ(events.size(), kSunEventLongitudes.size());
    EXPECT_EQ(events.front().longitude, 285); // 2026-01-05, shokan
    for (std::size_t i = 0; i < events.size(); ++i) {
        const listed_sun_event& e = events[i];
        EXPECT_NEAR(std::remainder(sun_apparent_longitude(e.jde) - e.longitude, 360.0), 0.0,
                    0.001 / 3600.0)
            << e.longitude;
        EXPECT_NEAR(e.jde - e.jd_ut, e.delta_t_s / 86400.0, 1e-9);
        if (i == 0) {
            continue;
        }
        const listed_sun_event& before = events[i - 1];
        const auto at = [](int lon) {
            return std::find(kSunEventLongitudes.begin(), kSunEventLongitudes.end(), lon) -
                   kSunEventLongitudes.begin();
        };
        const auto count = static_cast<std::ptrdiff_t>(kSunEventLongitudes.size());
        EXPECT_EQ(at(e.longitude), (at(before.longitude) + 1) % count) << e.longitude;
        const double degrees = (e.longitude - before.longitude + 360) % 360;
        EXPECT_GT(e.jd_ut - before.jd_ut, degrees / 1.02) << e.longitude;
        EXPECT_LT(e.jd_ut - before.jd_ut, degrees / 0.95) << e.longitude;
    }
}

// The principal terms of the longer list are those the solver finds from a
// guess of its own a few days off: the list's guesses do not move a day.
TEST(SunEventList, AgreesWithTheSolverFromAnotherGuess) {
    const double from = 2415020.5; // 1900-01-01 0h UT
    for (const listed_sun_event& e :
         sun_events_between(from, from + 800.0, delta_t_measured_seconds)) {
        const double alone = sun_longitude_jde(sun_apparent_longitude, e.longitude, e.jde + 3.0);
        EXPECT_NEAR(alone, e.jde, 0.01 / 86400.0) << e.longitude;
    }
}

// One lunation of phases: new moon, first quarter, full moon, last quarter
// in turn, a quarter of a lunation apart give or take the Moon's unequal
// motion, each at its elongation and within half a minute of the textbook
// series.
TEST(MoonPhaseList, ListsTheFourPhasesInTurn) {
    const double from = 2461041.5; // 2026-01-01 0h UT
    const auto phases = moon_phases_between(from, from + 90.0, delta_t_measured_seconds);
    ASSERT_GE(phases.size(), 12u);
    ASSERT_LE(phases.size(), 13u);
    for (std::size_t i = 0; i < phases.size(); ++i) {
        const moon_phase& p = phases[i];
        EXPECT_EQ(p.elongation, 90 * p.quarter);
        const moon_sun_longitudes l = apparent_longitudes(p.at.jde);
        EXPECT_NEAR(std::remainder(l.moon - l.sun - p.elongation, 360.0), 0.0, 0.01 / 3600.0) << i;
        EXPECT_NEAR(p.at.meeus_jde, p.at.jde, 30.0 / 86400.0) << i;
        if (i > 0) {
            EXPECT_EQ(p.quarter, (phases[i - 1].quarter + 1) % 4) << i;
            const double gap = p.at.jd_ut - phases[i - 1].at.jd_ut;
            EXPECT_GT(gap, 6.0) << i;
            EXPECT_LT(gap, 9.0) << i;
        }
    }
    // The full moon of 2026-01-03 (10:03 UT) comes first.
    EXPECT_EQ(phases.front().quarter, 2);
    EXPECT_NEAR(phases.front().at.jd_ut, 2461043.92, 0.01);
}

// The phases' new moons are those of the new-moon list, to the instant.
TEST(MoonPhaseList, ItsNewMoonsAreThoseOfTheNewMoonList) {
    const double from = 2451545.0;
    const auto phases = moon_phases_between(from, from + 200.0, delta_t_measured_seconds);
    const auto moons = new_moons_between(from, from + 200.0, delta_t_measured_seconds);
    std::vector<double> of_phases;
    for (const moon_phase& p : phases) {
        if (p.quarter == 0) {
            of_phases.push_back(p.at.jd_ut);
        }
    }
    ASSERT_EQ(of_phases.size(), moons.size());
    for (std::size_t i = 0; i < moons.size(); ++i) {
        EXPECT_EQ(of_phases[i], moons[i].jd_ut) << i;
    }
}

// The textbook quarters and full moon against the libnova solution over the
// whole span, every 97th lunation: within the series' half minute.
TEST(MoonPhaseSeries, AgreesWithLibnovaForEveryPhase) {
    for (int k = -1610; k < 1260; k += 97) {
        for (int quarter = 0; quarter < 4; ++quarter) {
            const double series = meeus_moon_phase_jde(k, quarter);
            EXPECT_NEAR(moon_phase_jde(series, 90 * quarter), series, 30.0 / 86400.0)
                << k << " " << quarter;
        }
    }
}

// An instant is stored as its JST day and the seconds after that midnight,
// truncated, so that the day is the one that holds it.
TEST(TermsTableWriter, StoresTheDayThatHoldsTheInstant) {
    const double midnight = 2461041.5 - 9.0 / 24.0; // 2026-01-01 00:00 JST
    const struct {
        double offset_s;
        long jdn, second;
    } cases[] = {
        {0.0, 2461042, 0},         {0.4, 2461042, 0},      {59.9, 2461042, 59},
        {-0.2, 2461041, 86399},    {-0.9, 2461041, 86399}, {43200.0, 2461042, 43200},
        {86399.5, 2461042, 86399}, {86400.2, 2461043, 0},
    };
    for (const auto& c : cases) {
        const jst_instant at = jst_instant_of(midnight + c.offset_s / 86400.0);
        EXPECT_EQ(at.jdn, c.jdn) << c.offset_s;
        EXPECT_EQ(at.second, c.second) << c.offset_s;
    }
}

TEST(TermsTableWriter, RefusesListsThatDoNotCoverTheSpan) {
    const auto sun =
        sun_events_between(kCurrentFromJd, kCurrentFromJd + 400.0, delta_t_measured_seconds);
    EXPECT_THROW(make_terms_table({}, sun), std::runtime_error);
    EXPECT_EQ(jst_jdn(kCurrentFromJd + 1e-6), kCurrentFirstJdn);
    EXPECT_EQ(jst_jdn(kCurrentFromJd - 1e-6), kCurrentFirstJdn - 1);
    EXPECT_EQ(jst_jdn(kCurrentToJd + 1e-6), kCurrentEndJdn);
}

} // namespace
} // namespace zarimek::mkddat
