// tests/sky: every day's events against ERFA (erfa_sky.h), an independent
// ephemeris with its own reduction and search: 東京 1870-2100 and 札幌,
// 福岡, 那覇 2000-2040 (every ZARIMEK_SWEEP_YEAR_STEP-th year).
//
// For each event the search of sky/ files, ERFA's own crossing is found
// next to it; the two must lie within 10 s, cross the same way, and show
// the same minute of the same day unless ERFA's instant lies within 10 s of
// a half minute (hh:mm:30), where either rounding is right.  For each day
// the search leaves without an event of a kind, ERFA must find none in
// that day's minutes either (scanning every 20 minutes).
#include "erfa_sky.h"

#include "sky/libnova_ephemeris.h"
#include "sky/places.h"
#include "sky/sky.h"

#include "civil/civil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>

namespace zarimek::sky::test {
namespace {

constexpr int kYearStep = ZARIMEK_SWEEP_YEAR_STEP;

enum class shape { rise, set, transit };

struct kind {
    const char* what;
    std::optional<double> day_instants::*event;
    shape way;
    body of;
};
const kind kKinds[] = {
    {"日の出", &day_instants::sunrise, shape::rise, body::sun},
    {"南中", &day_instants::transit, shape::transit, body::sun},
    {"日の入", &day_instants::sunset, shape::set, body::sun},
    {"月の出", &day_instants::moonrise, shape::rise, body::moon},
    {"月の入", &day_instants::moonset, shape::set, body::moon},
};

struct tally {
    long events = 0;
    long half_minute = 0; // minutes that differ, ERFA within 10 s of hh:mm:30
    long next_day = 0;    // events from 23:59:30 on, filed as 00:00 of the next day
    long none = 0;        // days without an event of a kind
    double worst = 0.0;   // largest |sky - ERFA|, seconds
};

double ut_of(std::int32_t jdn, double seconds) {
    return jdn - 0.5 - 9.0 / 24.0 + seconds / 86400.0;
}

long minute_of(std::int32_t jdn, double seconds) {
    return long{jdn} * 1440 + static_cast<long>(std::floor(seconds / 60.0 + 0.5));
}

std::string day_text(std::int32_t jdn) {
    return civil::format_iso_date(civil::from_jdn(jdn));
}

void check_event(const erfa_place& at, const erfa_day& frame, const kind& k, std::int32_t jdn,
                 double seconds, tally& t) {
    const auto f = [&](double ut) {
        return k.way == shape::transit ? erfa_sun_hour_angle(frame, at, ut)
                                       : erfa_above(frame, at, k.of, ut);
    };
    const double ut = ut_of(jdn, seconds);
    const double root = erfa_root_near(f, ut);
    const double erfa_seconds = seconds + (root - ut) * 86400.0;
    const double diff = seconds - erfa_seconds;
    t.worst = std::max(t.worst, std::abs(diff));
    ++t.events;
    ASSERT_TRUE(seconds >= -30.0 && seconds < 86370.0) << day_text(jdn) << " " << k.what;
    ASSERT_LT(std::abs(diff), 10.0) << day_text(jdn) << " " << k.what << " at " << seconds
                                    << " s, ERFA " << erfa_seconds << " s";
    const double minute = 60.0 / 86400.0;
    const bool upward = f(root + minute) > f(root - minute);
    EXPECT_EQ(upward, k.way != shape::set) << day_text(jdn) << " " << k.what;
    if (minute_of(jdn, seconds) != minute_of(jdn, erfa_seconds)) {
        const double into = erfa_seconds - 60.0 * std::floor(erfa_seconds / 60.0);
        EXPECT_LE(std::abs(into - 30.0), 10.0) << day_text(jdn) << " " << k.what << ": " << seconds
                                               << " s, ERFA " << erfa_seconds << " s";
        ++t.half_minute;
    }
    if (seconds < 0.0) {
        ++t.next_day;
    }
}

void check_none(const erfa_place& at, const erfa_day& frame, const kind& k, std::int32_t jdn,
                tally& t) {
    ++t.none;
    const auto f = [&](double ut) {
        return k.way == shape::transit ? erfa_sun_hour_angle(frame, at, ut)
                                       : erfa_above(frame, at, k.of, ut);
    };
    const double step = 20.0 * 60.0;
    double before = f(ut_of(jdn, -30.0));
    for (double s = -30.0 + step; s < 86370.0 + step; s += step) {
        const double now = f(ut_of(jdn, s));
        const bool up = before < 0.0 && now >= 0.0;
        const bool down = before >= 0.0 && now < 0.0;
        const bool wrapped = std::abs(now - before) > std::numbers::pi; // the hour angle at +-pi
        if (!wrapped && ((k.way == shape::set) ? down : up)) {
            const double root = erfa_root_near(f, ut_of(jdn, s - step / 2.0));
            const double seconds = (root - ut_of(jdn, 0.0)) * 86400.0;
            // Within 10 s of the day's ends the day is either's.
            EXPECT_FALSE(seconds >= -20.0 && seconds < 86360.0)
                << day_text(jdn) << ": no " << k.what << ", but ERFA finds one at " << seconds
                << " s";
        }
        before = now;
    }
}

// The two ephemerides agree to about a second (measured: 1.2 s at most):
// a fault of a few seconds (a wrong refraction, a lost semi-diameter, a
// ΔT applied the wrong way) shows here before it moves a minute.
constexpr double kAgreementSeconds = 2.0;

tally sweep(const place& p, int from_year, int to_year) {
    const ephemeris eph = libnova_ephemeris();
    const erfa_place at{p.lat, p.lon};
    tally t;
    for (int y = from_year; y <= to_year; y += kYearStep) {
        const std::int32_t first = civil::to_jdn({y, 1, 1});
        const int count = civil::to_jdn({y + 1, 1, 1}) - first;
        for (const day_instants& d : instants_of_days(eph, p, first, count)) {
            const erfa_day frame = erfa_day_at(ut_of(d.jdn, 43200.0));
            for (const kind& k : kKinds) {
                if (const std::optional<double>& s = d.*k.event) {
                    check_event(at, frame, k, d.jdn, *s, t);
                } else {
                    check_none(at, frame, k, d.jdn, t);
                }
                if (::testing::Test::HasFatalFailure()) {
                    return t;
                }
            }
        }
    }
    std::printf("%s %d-%d every %d years: %ld events, worst %.2f s from ERFA, %ld minutes "
                "differ (ERFA within 10 s of hh:mm:30), %ld from 23:59:30 on filed as 00:00 of "
                "the next day, %ld days without one of a kind\n",
                p.name.empty() ? "(point)" : p.name.c_str(), from_year, to_year, kYearStep,
                t.events, t.worst, t.half_minute, t.next_day, t.none);
    EXPECT_LT(t.worst, kAgreementSeconds);
    return t;
}

TEST(SkySweep, Tokyo1870To2100) {
    const tally t = sweep(default_place(), 1870, 2100);
    // Most days have all five: one a lunation lacks a 月の出, one a 月の入.
    EXPECT_GT(t.events, 4 * 365 * (231 / kYearStep));
    if (kYearStep == 1) {
        EXPECT_GT(t.next_day, 0); // an event from 23:59:30 on occurs
    }
}

class SkySweepPlaces : public ::testing::TestWithParam<const char*> {};

TEST_P(SkySweepPlaces, From2000To2040) {
    const known_place* k = find_place(GetParam());
    ASSERT_NE(k, nullptr);
    sweep(place{k->name, k->lat, k->lon}, 2000, 2040);
}

INSTANTIATE_TEST_SUITE_P(ThreePlaces, SkySweepPlaces, ::testing::Values("札幌", "福岡", "那覇"),
                         [](const auto& param) { return std::to_string(param.index); });

} // namespace
} // namespace zarimek::sky::test
