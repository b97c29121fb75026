// tests/cal: the sky's texts in zarimek-cal's views, and a month's sky.
#include "sky_days.h"

#include "month/day_record.h"
#include "month/rules.h"
#include "sky/places.h"

#include <gtest/gtest.h>

namespace zarimek::cal {
namespace {

TEST(SkyText, PlaceTitles) {
    EXPECT_EQ(place_title(sky::default_place()), "東京");
    EXPECT_EQ(place_title({"", 35.68, 139.77}), "35.68,139.77");
    EXPECT_EQ(place_title({"", -33.5, 151.0}), "-33.5,151");
    EXPECT_EQ(place_title({"", 0.0, -180.0}), "0,-180");
}

TEST(SkyOfMonth, EveryDayOfTheMonth) {
    const sky::place tokyo = sky::default_place();
    const month_sky february = sky_of_month(tokyo, 2028, 2);
    EXPECT_EQ(february.at, &tokyo);
    ASSERT_EQ(february.days.size(), 29u);
    // 2028-02-01 .. 02-29: a JDN a day in order, every day's Sun.
    for (std::size_t i = 1; i < february.days.size(); ++i) {
        EXPECT_EQ(february.days[i].jdn, february.days[i - 1].jdn + 1);
        EXPECT_GE(february.days[i].sunrise, 0);
    }
    EXPECT_TRUE(sky_of_month(tokyo, 1869, 12).days.size() == 31u &&
                sky_of_month(tokyo, 1869, 12).days[0].sunrise == -1);
}

// The sky goes into the almanac of each day that has one, by its day.
TEST(SkyOfMonth, FilledIntoTheDays) {
    const sky::place tokyo = sky::default_place();
    month_sky sky = sky_of_month(tokyo, 2027, 1);
    sky.days[28].moonrise = -1; // as 29 January has none
    month_record days = ym2days(current_rules(), 2027, 1);
    fill_sky(days, sky);
    for (const day_record& d : days) {
        ASSERT_TRUE(d.almanac.has_value());
        const sky::day_sky& s = sky.days[static_cast<std::size_t>(d.dd - 1)];
        EXPECT_EQ(d.almanac->sunrise, s.sunrise) << d.dd;
        EXPECT_EQ(d.almanac->transit, s.transit) << d.dd;
        EXPECT_EQ(d.almanac->sunset, s.sunset) << d.dd;
        EXPECT_EQ(d.almanac->moonrise, s.moonrise) << d.dd;
        EXPECT_EQ(d.almanac->moonset, s.moonset) << d.dd;
    }
    EXPECT_EQ(days.days[0].almanac->sunrise, 6 * 60 + 50);
    EXPECT_EQ(days.days[28].almanac->moonrise, -1);
    // Without an almanac (before 1870) nothing is filled.
    month_record old = ym2days(current_rules(), 1869, 12);
    fill_sky(old, sky);
    EXPECT_FALSE(old.days[0].almanac.has_value());
}

} // namespace
} // namespace zarimek::cal
