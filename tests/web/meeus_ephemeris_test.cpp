// meeus_ephemeris_test.cpp -- the web build's ephemeris (web/meeus_ephemeris.cpp)
// against libnova's, which the programs use: the Sun's and the Moon's
// apparent places and the sidereal time over the whole range 1870-2100,
// and the risings, transits and settings they give for places from the far
// south to the far north, each within a minute of libnova's and most to
// the minute.
#include "meeus_ephemeris.h"

#include "sky/libnova_ephemeris.h"
#include "sky/sky.h"

#include "civil/civil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

using zarimek::sky::apparent_place;

constexpr double kArcsec = 3.14159265358979323846 / 180.0 / 3600.0;

// The angle between two places on the sphere, arcseconds.
double separation(const apparent_place& a, const apparent_place& b) {
    const double c = std::sin(a.dec) * std::sin(b.dec) +
                     std::cos(a.dec) * std::cos(b.dec) * std::cos(a.ra - b.ra);
    return std::acos(std::clamp(c, -1.0, 1.0)) / kArcsec;
}

TEST(MeeusEphemeris, PlacesAndSiderealTimeAsLibnovaOverTheRange) {
    const zarimek::sky::ephemeris meeus = zarimek::web::meeus_ephemeris();
    const zarimek::sky::ephemeris nova = zarimek::sky::libnova_ephemeris();
    const double first = 2404063.5; // 1870-01-01
    const double last = 2488433.5;  // 2100-12-31
    double sun = 0, sun_distance = 0, moon = 0, moon_distance = 0, sidereal = 0;
    int samples = 0;
    for (double jd = first; jd <= last; jd += 3.7 + 0.01 * (samples % 7)) {
        ++samples;
        sun = std::max(sun, separation(meeus.sun(jd), nova.sun(jd)));
        sun_distance =
            std::max(sun_distance, std::abs(meeus.sun(jd).distance_au - nova.sun(jd).distance_au));
        moon = std::max(moon, separation(meeus.moon(jd), nova.moon(jd)));
        moon_distance = std::max(
            moon_distance, std::abs(meeus.moon(jd).distance_au / nova.moon(jd).distance_au - 1.0));
        double d = std::remainder(meeus.sidereal_time(jd, jd + 0.0008) -
                                      nova.sidereal_time(jd, jd + 0.0008),
                                  2 * 3.14159265358979323846);
        sidereal = std::max(sidereal, std::abs(d) / kArcsec);
    }
    std::printf("meeus vs libnova over %d instants 1870-2100: the Sun within %.2f\" and %.1e au, "
                "the Moon within %.1f\" and %.1e of its distance, sidereal time within %.3f\"\n",
                samples, sun, sun_distance, moon, moon_distance, sidereal);
    EXPECT_LT(sun, 3.0);
    EXPECT_LT(sun_distance, 5e-6);
    EXPECT_LT(moon, 30.0);
    EXPECT_LT(moon_distance, 5e-5);
    EXPECT_LT(sidereal, 0.1);
}

TEST(MeeusEphemeris, RisingsAndSettingsWithinAMinuteOfLibnova) {
    const zarimek::sky::ephemeris meeus = zarimek::web::meeus_ephemeris();
    const zarimek::sky::ephemeris nova = zarimek::sky::libnova_ephemeris();
    // 那覇, 東京 and 札幌, a point at the Arctic Circle's edge, one in the south.
    const std::array<zarimek::sky::place, 5> places = {{
        {"那覇", 26.212, 127.681},
        {"東京", 35.657694, 139.741464},
        {"札幌", 43.064, 141.347},
        {"", 64.0, 25.0},
        {"", -45.0, 170.0},
    }};
    int events = 0, same = 0, one_off = 0;
    for (const zarimek::sky::place& at : places) {
        for (const int year : {1871, 1950, 2033, 2100}) {
            const std::int32_t jdn = zarimek::civil::to_jdn({year, 1, 1});
            const auto a = zarimek::sky::sky_of_days(meeus, at, jdn, 365);
            const auto b = zarimek::sky::sky_of_days(nova, at, jdn, 365);
            ASSERT_EQ(a.size(), b.size());
            for (std::size_t i = 0; i < a.size(); ++i) {
                const std::array<std::pair<int, int>, 5> pairs = {{{a[i].sunrise, b[i].sunrise},
                                                                   {a[i].transit, b[i].transit},
                                                                   {a[i].sunset, b[i].sunset},
                                                                   {a[i].moonrise, b[i].moonrise},
                                                                   {a[i].moonset, b[i].moonset}}};
                for (const auto& [m, n] : pairs) {
                    // A day may gain or lose an event that falls at midnight.
                    if ((m < 0) != (n < 0)) {
                        EXPECT_TRUE(std::max(m, n) <= 1 || std::max(m, n) >= 1438)
                            << at.lat << " " << year << " day " << i << ": " << m << " vs " << n;
                        continue;
                    }
                    ++events;
                    same += m == n ? 1 : 0;
                    one_off += std::abs(m - n) == 1 ? 1 : 0;
                    EXPECT_LE(std::abs(m - n), 1) << at.lat << " " << year << " day " << i;
                }
            }
        }
    }
    std::printf("risings, transits and settings: %d of %d to the minute of libnova's, %d a "
                "minute off\n",
                same, events, one_off);
    EXPECT_GT(same, events * 95 / 100);
}

} // namespace
