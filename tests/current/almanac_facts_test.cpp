// The almanac of a day (almanac_of): the facts that published almanacs give
// as tables, the names, the range, and the rules that turn on one detail
// (the 社日 tie, the 明治 years before 1873, a time near midnight).
// Compiled without the CP932 execution charset: the literals here are
// UTF-8 and the names are decoded before comparing.
#include "current/almanac.h"
#include "current/almanac_rules.h"
#include "current/current.h"
#include "text/cp932.h"

#include "almanac_test_days.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace zarimek::current {
namespace {

using namespace test_days;

std::vector<std::string> zassetsu_names(std::uint16_t bits) {
    return names_of(bits, kZassetsuCount, zassetsu_name);
}

std::vector<std::string> senjitsu_names(std::uint8_t bits) {
    return names_of(bits, kSenjitsuCount, senjitsu_name);
}

std::string hhmm(int minute) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", minute / 60 % 100, minute % 60);
    return text;
}

using names = std::vector<std::string>;

// The terms of 2026 as the national almanac gives them, with the time where
// it is known.
TEST(AlmanacFacts, TermsOf2026) {
    const struct {
        int m, d;
        const char* name;
        const char* time; // "" when only the day is checked
    } cases[] = {
        {1, 5, "小寒", ""},  {2, 4, "立春", "05:02"}, {3, 20, "春分", ""},  {6, 21, "夏至", ""},
        {9, 23, "秋分", ""}, {12, 7, "大雪", ""},     {12, 22, "冬至", ""},
    };
    for (const auto& c : cases) {
        const day_almanac a = on(2026, c.m, c.d);
        EXPECT_EQ(std::string(sekki_name(a.sekki)), c.name) << c.m << "-" << c.d;
        if (*c.time != '\0') {
            EXPECT_EQ(hhmm(a.sekki_minute), c.time) << c.m << "-" << c.d;
        }
        // The day before and after hold no term.
        EXPECT_EQ(almanac_of(civil::to_jdn({2026, c.m, c.d}) - 1)->sekki, -1) << c.m << "-" << c.d;
        EXPECT_EQ(almanac_of(civil::to_jdn({2026, c.m, c.d}) + 1)->sekki, -1) << c.m << "-" << c.d;
    }
}

// The zassetsu of 2026: each on its day and no other zassetsu that day.
TEST(AlmanacFacts, ZassetsuOf2026) {
    const struct {
        int m, d;
        names expected;
    } cases[] = {
        {2, 3, {"節分"}},
        {3, 17, {"彼岸入り"}},
        {3, 23, {"彼岸明け"}},
        {3, 25, {"春社日"}},
        {5, 2, {"八十八夜"}},
        {6, 11, {"入梅"}},
        {7, 2, {"半夏生"}},
        {7, 20, {"夏土用入り"}},
        {9, 1, {"二百十日"}},
        {3, 15, {}},
        {2, 4, {}},
        {3, 20, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(zassetsu_names(on(2026, c.m, c.d).zassetsu), c.expected) << c.m << "-" << c.d;
    }
}

// The summer doyo of 2026 runs from 7-20 to 8-06, the day before 立秋
// (8-07); its one ox day is 7-26 (一の丑), the next (8-07) being 立秋.
TEST(AlmanacFacts, SummerDoyoOf2026) {
    EXPECT_EQ(on(2026, 7, 19).doyo, 0);
    EXPECT_EQ(on(2026, 7, 20).doyo, 2);
    EXPECT_EQ(std::string(doyo_name(on(2026, 7, 20).doyo)), "夏土用");
    EXPECT_EQ(on(2026, 7, 26).ushi, 1);
    EXPECT_EQ(std::string(ushi_name(on(2026, 7, 26).ushi)), "一の丑");
    EXPECT_EQ(on(2026, 7, 25).ushi, 0);
    const day_almanac risshu = on(2026, 8, 7);
    EXPECT_EQ(std::string(sekki_name(risshu.sekki)), "立秋");
    EXPECT_EQ(risshu.doyo, 0);
    EXPECT_EQ(on(2026, 8, 6).doyo, 2);
}

// 2026-12-16 is 甲子: 天赦日 (winter), 一粒万倍日 (solar month 11: 亥子)
// and 甲子の日; the moon, the 直 and the signs on known days.
TEST(AlmanacFacts, DaysOfDecember2026) {
    const day_almanac d16 = on(2026, 12, 16);
    EXPECT_EQ(std::string(kanshi_name(d16.kanshi)), "甲子");
    EXPECT_EQ(d16.setsugetsu, 11);
    EXPECT_EQ(senjitsu_names(d16.senjitsu), (names{"一粒万倍日", "天赦日", "甲子の日"}));
    EXPECT_EQ(std::string(kanshi_name(d16.year_kanshi)), "丙午");
    EXPECT_EQ(std::string(era_name(d16.era)), "令和");
    EXPECT_EQ(d16.era_year, 8);

    EXPECT_EQ(std::string(moon_phase_name(on(2026, 12, 9).moon_phase)), "新月");
    EXPECT_EQ(std::string(moon_phase_name(on(2026, 12, 24).moon_phase)), "満月");
    EXPECT_EQ(on(2026, 12, 10).moon_phase, -1);
    const day_almanac d20 = on(2026, 12, 20);
    EXPECT_EQ(d20.moon_age_tenths, 111);
    EXPECT_EQ(std::string(choku_name(d20.choku)), "定");
    EXPECT_EQ(std::string(kanshi_name(on(2011, 1, 1).kanshi)), "丙辰");
}

// Era years at the changes, and the 明治 years that began on the old
// calendar's first day before 1873.
TEST(AlmanacFacts, EraYears) {
    const struct {
        int y, m, d;
        const char* era;
        int year;
    } cases[] = {
        {1870, 1, 1, "明治", 2},   {1870, 1, 31, "明治", 2},   {1870, 2, 1, "明治", 3},
        {1871, 2, 18, "明治", 3},  {1871, 2, 19, "明治", 4},   {1872, 2, 8, "明治", 4},
        {1872, 2, 9, "明治", 5},   {1872, 12, 31, "明治", 5},  {1873, 1, 1, "明治", 6},
        {1912, 7, 29, "明治", 45}, {1912, 7, 30, "大正", 1},   {1926, 12, 24, "大正", 15},
        {1926, 12, 25, "昭和", 1}, {1927, 1, 1, "昭和", 2},    {1989, 1, 7, "昭和", 64},
        {1989, 1, 8, "平成", 1},   {2019, 4, 30, "平成", 31},  {2019, 5, 1, "令和", 1},
        {2026, 12, 16, "令和", 8}, {2100, 12, 31, "令和", 82},
    };
    for (const auto& c : cases) {
        const day_almanac a = on(c.y, c.m, c.d);
        EXPECT_EQ(std::string(era_name(a.era)), c.era) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(a.era_year, c.year) << c.y << "-" << c.m << "-" << c.d;
    }
    // Those old new years are the lunisolar 1/1 of the current rules too.
    for (const auto& [y, m, d] : {std::tuple{1870, 2, 1}, {1871, 2, 19}, {1872, 2, 9}}) {
        time_parameter t;
        t.yyyy = static_cast<std::int16_t>(y);
        t.mm = static_cast<std::int16_t>(m);
        t.dd = static_cast<std::int16_t>(d);
        const qreki_parameter q = lunisolar_date(t);
        EXPECT_TRUE(q.mm == 1 && q.dd == 1 && q.uruu == 'N') << y;
    }
}

// The year's sign is the Gregorian year's, all year: 2026 丙午 on 1 January
// too (not from 立春), 1984 甲子.
TEST(AlmanacFacts, YearSigns) {
    EXPECT_EQ(std::string(kanshi_name(on(2026, 1, 1).year_kanshi)), "丙午");
    EXPECT_EQ(std::string(kanshi_name(on(2025, 12, 31).year_kanshi)), "乙巳");
    EXPECT_EQ(std::string(kanshi_name(on(1984, 6, 1).year_kanshi)), "甲子");
    EXPECT_EQ(std::string(kanshi_name(on(1870, 1, 1).year_kanshi)), "庚午");
}

// An equinox on a 癸 day lies five days from the 戊 day on each side: the
// earlier through 1880, from 1881 on the earlier only when the instant is
// before noon.  2026-03-20 is a 癸 day (its equinox in the evening: 3-25).
TEST(AlmanacFacts, ShanichiTieFollowsTheEquinoxInstant) {
    const std::int32_t mizunoto_2026 = civil::to_jdn({2026, 3, 20});
    ASSERT_EQ(std::string(kanshi_name(day_kanshi(mizunoto_2026))).substr(0, 3), "癸");
    // 1880-03-25 is 癸 as well ((JDN + 49) mod 10 = 9).
    const std::int32_t mizunoto_1880 = civil::to_jdn({1880, 3, 25});
    ASSERT_EQ((mizunoto_1880 + 49) % 10, 9);
    const struct {
        std::int32_t day;
        std::int32_t second;
        int expected_offset;
    } cases[] = {
        {mizunoto_2026, 0, -5},         {mizunoto_2026, 43199, -5},     {mizunoto_2026, 43200, +5},
        {mizunoto_2026, 86399, +5},     {mizunoto_1880, 43200, -5},     {mizunoto_1880, 86399, -5},
        {mizunoto_2026 + 1, 50000, +4}, // 甲: 戊 is 4 days on, 6 back
        {mizunoto_2026 + 2, 50000, +3}, {mizunoto_2026 + 6, 50000, -1}, // 己
        {mizunoto_2026 + 5, 50000, 0},                                  // 戊 itself
    };
    for (const auto& c : cases) {
        const sun_event equinox{{c.day, c.second}, 0};
        EXPECT_EQ(shanichi_of(equinox) - c.day, c.expected_offset) << c.day << " " << c.second;
    }
    EXPECT_EQ(zassetsu_names(on(2026, 3, 25).zassetsu), (names{"春社日"}));
}

// A time is rounded to the nearest minute, and one from 23:59:30 on stays
// 23:59 on its own day.
TEST(AlmanacFacts, TimesRoundToTheMinuteWithinTheDay) {
    const struct {
        std::int32_t second;
        int minute;
    } cases[] = {{0, 0},       {29, 0},       {30, 1},       {89, 1},      {90, 2},
                 {18149, 302}, {86369, 1439}, {86370, 1439}, {86399, 1439}};
    for (const auto& c : cases) {
        EXPECT_EQ(minute_of(c.second), c.minute) << c.second;
    }
}

// The names, in the orders almanac.h gives, and "" out of range.
TEST(AlmanacFacts, Names) {
    const std::string sekki[] = {"春分", "清明", "穀雨", "立夏", "小満", "芒種", "夏至", "小暑",
                                 "大暑", "立秋", "処暑", "白露", "秋分", "寒露", "霜降", "立冬",
                                 "小雪", "大雪", "冬至", "小寒", "大寒", "立春", "雨水", "啓蟄"};
    for (int i = 0; i < 24; ++i) {
        EXPECT_EQ(std::string(sekki_name(i)), sekki[i]) << i;
    }
    EXPECT_EQ(
        zassetsu_names(0x3fff),
        (names{"節分", "彼岸入り", "彼岸明け", "春社日", "秋社日", "八十八夜", "入梅", "半夏生",
               "春土用入り", "夏土用入り", "秋土用入り", "冬土用入り", "二百十日", "二百二十日"}));
    EXPECT_EQ(senjitsu_names(0xff), (names{"一粒万倍日", "天赦日", "不成就日", "三隣亡", "寅の日",
                                           "巳の日", "己巳の日", "甲子の日"}));
    const std::string choku[] = {"建", "除", "満", "平", "定", "執",
                                 "破", "危", "成", "納", "開", "閉"};
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(std::string(choku_name(i)), choku[i]) << i;
    }
    EXPECT_EQ(std::string(kanshi_name(0)), "甲子");
    EXPECT_EQ(std::string(kanshi_name(1)), "乙丑");
    EXPECT_EQ(std::string(kanshi_name(5)), "己巳");
    EXPECT_EQ(std::string(kanshi_name(14)), "戊寅");
    EXPECT_EQ(std::string(kanshi_name(59)), "癸亥");
    EXPECT_EQ(std::string(doyo_name(1)) + std::string(doyo_name(4)), "春土用冬土用");
    EXPECT_EQ(std::string(ushi_name(2)) + std::string(ushi_name(3)), "二の丑三の丑");
    EXPECT_EQ(std::string(moon_phase_name(1)) + std::string(moon_phase_name(3)), "上弦下弦");
    EXPECT_EQ(std::string(era_name(0)) + std::string(era_name(4)), "明治令和");
    for (const char* out :
         {sekki_name(-1), sekki_name(24), zassetsu_name(14), doyo_name(0), doyo_name(5),
          ushi_name(0), ushi_name(4), moon_phase_name(4), senjitsu_name(8), choku_name(12),
          kanshi_name(60), kanshi_name(-1), era_name(5)}) {
        EXPECT_STREQ(out, "");
    }
}

TEST(AlmanacFacts, DaysOutsideTheRulesYearsHaveNone) {
    EXPECT_FALSE(almanac_of(civil::to_jdn({1869, 12, 31})).has_value());
    EXPECT_FALSE(almanac_of(civil::to_jdn({2101, 1, 1})).has_value());
    EXPECT_TRUE(almanac_of(civil::to_jdn({1870, 1, 1})).has_value());
    EXPECT_TRUE(almanac_of(civil::to_jdn({2100, 12, 31})).has_value());
}

} // namespace
} // namespace zarimek::current
