// The parts `mkddat --current` adds: the measured Delta T and its
// extrapolation, the Sun's apparent longitude with nutation, the textbook
// solar series that checks it, and the principal-term solver, each against
// values from outside this code (Meeus' worked examples, the almanac).
#include "delta_t_measured.h"
#include "meeus_nutation.h"
#include "meeus_sun.h"
#include "principal_term_instant.h"
#include "principal_term_list.h"
#include "sun_apparent_longitude.h"
#include "terms_table_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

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
    const EarthHeliocentric e = meeus_earth_of_date(2448908.5);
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

// One year of terms: twelve, in order, one each 30 deg.
TEST(PrincipalTermList, ListsEveryTermOfAYearInOrder) {
    const double from = 2461041.5; // 2026-01-01 0h UT
    const auto terms = principal_terms_between(from, from + 365.0, delta_t_measured_seconds);
    ASSERT_EQ(terms.size(), 12u);
    EXPECT_EQ(terms.front().longitude, 300); // 2026-01-20, daikan
    for (std::size_t i = 1; i < terms.size(); ++i) {
        EXPECT_EQ(terms[i].longitude, (terms[i - 1].longitude + 30) % 360);
        EXPECT_GT(terms[i].jd_ut, terms[i - 1].jd_ut);
        EXPECT_NEAR(terms[i].jde - terms[i].jd_ut, terms[i].delta_t_s / 86400.0, 1e-9);
    }
}

TEST(TermsTableWriter, RefusesListsThatDoNotCoverTheSpan) {
    const auto terms =
        principal_terms_between(kCurrentFromJd, kCurrentFromJd + 400.0, delta_t_measured_seconds);
    EXPECT_THROW(make_terms_table({}, terms), std::runtime_error);
    EXPECT_EQ(jst_jdn(kCurrentFromJd + 1e-6), kCurrentFirstJdn);
    EXPECT_EQ(jst_jdn(kCurrentFromJd - 1e-6), kCurrentFirstJdn - 1);
    EXPECT_EQ(jst_jdn(kCurrentToJd + 1e-6), kCurrentEndJdn);
}

} // namespace
} // namespace zarimek::mkddat
