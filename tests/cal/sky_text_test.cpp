// tests/cal: the sky's texts in zarimek-cal's views, and a month's sky.
#include "sky_days.h"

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

TEST(SkyText, Clocks) {
    const std::pair<int, const char*> cases[] = {
        {0, "0:00"}, {5, "0:05"}, {411, "6:51"}, {998, "16:38"}, {1439, "23:59"}};
    for (const auto& [minute, text] : cases) {
        EXPECT_EQ(short_clock(minute), text) << minute;
    }
}

TEST(SkyText, Cells) {
    sky::day_sky d;
    d.sunrise = 6 * 60 + 51;
    d.sunset = 16 * 60 + 38;
    d.moonrise = 46;
    d.moonset = 11 * 60 + 44;
    EXPECT_EQ(sun_cell(d), "日の出\u00a06:51 日の入\u00a016:38");
    EXPECT_EQ(moon_cell(d), "月の出\u00a00:46 月の入\u00a011:44");
    d.moonrise = -1;
    EXPECT_EQ(moon_cell(d), "月の入\u00a011:44");
    d.moonset = -1;
    EXPECT_EQ(moon_cell(d), "");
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

} // namespace
} // namespace zarimek::cal
