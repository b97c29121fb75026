// The almanac's second part on known days: the 七十二候, the 九星 of year,
// month and day (with the 閏 of 2008 and 2020), the 二十八宿 and 二十七宿,
// the 下段 days, the old calendar's days, the year's 行事 and the foreseen
// holidays; and the names.
// Compiled without the CP932 execution charset: the literals here are
// UTF-8 and the names are decoded before comparing.
#include "current/almanac.h"
#include "current/almanac_rules.h"
#include "current/current.h"
#include "text/cp932.h"

#include "almanac_test_days.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zarimek::current {
namespace {

using namespace test_days;

using names = std::vector<std::string>;

time_parameter day(int y, int m, int d) {
    time_parameter t;
    t.yyyy = static_cast<std::int16_t>(y);
    t.mm = static_cast<std::int16_t>(m);
    t.dd = static_cast<std::int16_t>(d);
    return t;
}

// --- 七十二候 -------------------------------------------------------------------

// The 候 of February and March 2024 as calendars print them, each beginning
// on its day and lasting to the next.
TEST(AlmanacSecondFacts, KouOfEarly2024) {
    const struct {
        int m, d;
        const char* name;
    } cases[] = {{2, 4, "東風解凍"},  {2, 9, "黄鶯睍睆"}, {2, 14, "魚上氷"},
                 {2, 19, "土脉潤起"}, {2, 24, "霞始靆"},  {2, 29, "草木萌動"},
                 {3, 5, "蟄虫啓戸"},  {3, 10, "桃始笑"},  {3, 15, "菜虫化蝶"}};
    for (const auto& c : cases) {
        const day_almanac a = on(2024, c.m, c.d);
        EXPECT_TRUE(a.kou_begins) << c.m << "-" << c.d;
        EXPECT_EQ(std::string(kou_name(a.kou)), std::string(c.name)) << c.m << "-" << c.d;
        const day_almanac before = on(2024, c.m, c.d - 1);
        EXPECT_FALSE(before.kou_begins) << c.m << "-" << c.d;
        EXPECT_EQ((before.kou + 1) % 72, a.kou) << c.m << "-" << c.d;
    }
    // 菜虫化蝶 is 啓蟄's third 候; 東風解凍 立春's first.
    EXPECT_EQ(std::string(sekki_name(kou_sekki(8))), "啓蟄");
    EXPECT_EQ(std::string(sekki_name(kou_sekki(0))), "立春");
    EXPECT_EQ(std::string(sekki_name(kou_sekki(71))), "大寒");
    EXPECT_EQ(kou_sekki(72), -1);
    EXPECT_EQ(kou_sekki(-1), -1);
}

// --- 九星 -----------------------------------------------------------------------

// The year's star changes at 立春 (2025-02-03, 2026-02-04, 2027-02-04): 2024
// 三碧, 2025 二黒, 2026 一白, 2027 九紫; 寅月 of an 一白 year is 八白, of a
// 三碧 or 九紫 year 五黄, of a 二黒 year 二黒, each later month one lower;
// the 丑月 of January 2027 still belongs to 2026.
TEST(AlmanacSecondFacts, KyuseiOfYearAndMonth) {
    const struct {
        int y, m, d;
        const char* year;
        const char* month;
    } cases[] = {
        {2024, 3, 1, "三碧木星", "五黄土星"},   {2025, 2, 2, "三碧木星", "三碧木星"},
        {2025, 2, 3, "二黒土星", "二黒土星"},   {2026, 2, 3, "二黒土星", "九紫火星"},
        {2026, 2, 4, "一白水星", "八白土星"},   {2026, 3, 5, "一白水星", "七赤金星"},
        {2026, 12, 31, "一白水星", "七赤金星"}, {2027, 1, 20, "一白水星", "六白金星"},
        {2027, 2, 4, "九紫火星", "五黄土星"},   {2027, 3, 1, "九紫火星", "五黄土星"},
    };
    for (const auto& c : cases) {
        const day_almanac a = on(c.y, c.m, c.d);
        EXPECT_EQ(std::string(kyusei_name(a.kyusei_year)), c.year)
            << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(std::string(kyusei_name(a.kyusei_month)), c.month)
            << c.y << "-" << c.m << "-" << c.d;
    }
}

// The day's star: the switches of 2014-12-19 (甲子, 陽遁 from 一白) and
// 2015-06-17 (甲子, 陰遁 from 九紫); the 閏 of 2020 (陰遁 from the 甲午
// 2020-06-20 with 三碧, which the day before had too) and of 2008 (陽遁
// from the 甲午 2008-12-20 with 七赤).
TEST(AlmanacSecondFacts, KyuseiOfTheDayAndItsLeaps) {
    const struct {
        int y, m, d;
        const char* sign;
        const char* star;
        bool yoton;
    } cases[] = {
        {2014, 12, 18, "癸亥", "一白水星", false}, {2014, 12, 19, "甲子", "一白水星", true},
        {2014, 12, 20, "乙丑", "二黒土星", true},  {2015, 6, 16, "癸亥", "九紫火星", true},
        {2015, 6, 17, "甲子", "九紫火星", false},  {2015, 6, 18, "乙丑", "八白土星", false},
        {2020, 6, 19, "癸巳", "三碧木星", true},   {2020, 6, 20, "甲午", "三碧木星", false},
        {2020, 6, 21, "乙未", "二黒土星", false},  {2020, 7, 20, "甲子", "九紫火星", false},
        {2008, 12, 19, "癸巳", "七赤金星", false}, {2008, 12, 20, "甲午", "七赤金星", true},
        {2008, 12, 21, "乙未", "八白土星", true},
    };
    for (const auto& c : cases) {
        const day_almanac a = on(c.y, c.m, c.d);
        EXPECT_EQ(std::string(kanshi_name(a.kanshi)), c.sign) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(std::string(kyusei_name(a.kyusei_day)), c.star)
            << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(a.kyusei_yoton, c.yoton) << c.y << "-" << c.m << "-" << c.d;
    }
}

// --- 二十八宿, 二十七宿 -------------------------------------------------------------

TEST(AlmanacSecondFacts, Shuku) {
    EXPECT_EQ(std::string(shuku28_name(on(2019, 10, 19).shuku28)), "柳");
    EXPECT_EQ(std::string(shuku28_name(on(2025, 8, 13).shuku28)), "参");
    EXPECT_EQ(std::string(shuku28_name(on(2025, 8, 14).shuku28)), "井");
    // The 二十七宿 by the old calendar: 2026-02-17 is 1/1 (室), 2023-03-22 the
    // first of the leap 2nd month, which begins again with 奎 as the 2nd
    // month did (2023-02-20).
    EXPECT_EQ(std::string(shuku27_name(on(2026, 2, 17).shuku27)), "室");
    EXPECT_EQ(std::string(shuku27_name(on(2026, 2, 18).shuku27)), "壁");
    EXPECT_EQ(std::string(shuku27_name(on(2023, 2, 20).shuku27)), "奎");
    EXPECT_EQ(std::string(shuku27_name(on(2023, 3, 22).shuku27)), "奎");
    EXPECT_EQ(std::string(shuku27_name(on(2023, 3, 21).shuku27)),
              std::string(shuku27_name((13 + 29) % 27))); // the 30th of the 2nd month
    // The 7th month's 1st is 張, its 8th 女 (the 27 skip 牛 after 斗).
    EXPECT_EQ(shuku27_of(7, 1), 24);
    EXPECT_EQ(std::string(shuku27_name(shuku27_of(11, 2))), "女");
    EXPECT_EQ(shuku27_of(0, 1), -1);
    EXPECT_EQ(shuku27_of(1, 0), -1);
    EXPECT_EQ(shuku27_of(13, 1), -1);
}

// --- 下段 -------------------------------------------------------------------------

// Each 下段 day by the signs that make it; 八専 skips its four 間日.
TEST(AlmanacSecondFacts, GedanBySign) {
    const struct {
        const char* sign;
        names expected;
    } cases[] = {
        {"壬子", {"八専"}},     {"癸丑", {}},
        {"甲寅", {"八専"}},     {"丙辰", {}},
        {"戊午", {}},           {"庚申", {"八専", "庚申"}},
        {"壬戌", {}},           {"癸亥", {"八専"}},
        {"甲申", {"十方暮"}},   {"癸巳", {"十方暮", "天一天上"}},
        {"甲午", {"天一天上"}}, {"戊申", {"天一天上"}},
        {"己酉", {}},           {"甲子", {}},
        {"辛亥", {}},
    };
    for (const auto& c : cases) {
        int sign = -1;
        for (int k = 0; k < 60; ++k) {
            sign = std::string(kanshi_name(k)) == c.sign ? k : sign;
        }
        ASSERT_GE(sign, 0) << c.sign;
        EXPECT_EQ(names_of(gedan_of(sign), kGedanCount, gedan_name), c.expected) << c.sign;
    }
    // 2026-12-16 is 甲子; 56 days on, 2027-02-10, 庚申.
    EXPECT_EQ(names_of(on(2027, 2, 10).gedan, kGedanCount, gedan_name), (names{"八専", "庚申"}));
}

// --- the old calendar's days, the 行事 ----------------------------------------------

TEST(AlmanacSecondFacts, OldCalendarDaysAndGyoji) {
    const struct {
        int y, m, d;
        names expected;
    } cases[] = {
        {2024, 2, 10, {"旧正月"}},    {2025, 1, 29, {"旧正月"}},    {2026, 2, 17, {"旧正月"}},
        {2024, 9, 17, {"十五夜"}},    {2025, 10, 6, {"十五夜"}},    {2026, 9, 25, {"十五夜"}},
        {2024, 10, 15, {"十三夜"}},   {2025, 11, 2, {"十三夜"}},    {2026, 8, 19, {"伝統的七夕"}},
        {2027, 8, 8, {"伝統的七夕"}}, {2033, 8, 1, {"伝統的七夕"}}, {2026, 8, 18, {}},
        {2026, 1, 7, {"人日の節句"}}, {2026, 3, 3, {"桃の節句"}},   {2026, 5, 5, {"端午の節句"}},
        {2026, 7, 7, {"七夕"}},       {2026, 9, 9, {"重陽の節句"}}, {2026, 11, 15, {"七五三"}},
        {2026, 12, 31, {"大晦日"}},   {2026, 12, 30, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(names_of(on(c.y, c.m, c.d).events, kEventCount, event_name), c.expected)
            << c.y << "-" << c.m << "-" << c.d;
    }
}

// A leap 8th month has no 十五夜 (1900, 1957, 2052): only the regular 8th
// month's 15th has it.
TEST(AlmanacSecondFacts, NoJugoyaInALeapEighthMonth) {
    for (const int y : {1900, 1957, 2052}) {
        int regular = 0, leap = 0;
        for (std::int32_t d = civil::to_jdn({y, 8, 1}); d <= civil::to_jdn({y, 11, 30}); ++d) {
            const civil::date c = civil::from_jdn(d);
            const qreki_parameter q = lunisolar_date(day(c.year, c.month, c.day));
            if (q.mm == 8 && q.dd == 15) {
                const bool moon_viewing = (almanac_of(d)->events & jugoya) != 0;
                (q.uruu == 'Y' ? leap : regular) += moon_viewing ? 10 : 1;
            }
        }
        EXPECT_EQ(regular, 10) << y; // one 8/15, with 十五夜
        EXPECT_EQ(leap, 1) << y;     // one leap 8/15, without
    }
}

// --- holidays foreseen ------------------------------------------------------------

TEST(AlmanacSecondFacts, EquinoxHolidaysAfterTheAnnouncedYearAreForeseen) {
    ASSERT_EQ(kEquinoxDaysAnnouncedThrough, 2027);
    const struct {
        int y, m, d;
        bool foreseen;
    } cases[] = {
        {2027, 3, 21, false}, {2027, 9, 23, false}, {2026, 9, 22, false}, // a 国民の休日
        {2028, 3, 20, true},  {2028, 9, 22, true},  {2028, 1, 1, false},
        {2032, 9, 21, true},                        // 国民の休日 before 秋分の日 9-22
        {2032, 9, 20, false},                       // 敬老の日
        {2029, 3, 20, true},  {2029, 3, 21, false}, // no holiday
        {2101, 3, 21, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(holiday_foreseen(day(c.y, c.m, c.d)), c.foreseen)
            << c.y << "-" << c.m << "-" << c.d;
    }
}

// --- names ------------------------------------------------------------------------

TEST(AlmanacSecondFacts, Names) {
    const std::string kou[] = {
        "東風解凍", "黄鶯睍睆", "魚上氷",   "土脉潤起", "霞始靆",   "草木萌動", "蟄虫啓戸",
        "桃始笑",   "菜虫化蝶", "雀始巣",   "桜始開",   "雷乃発声", "玄鳥至",   "鴻雁北",
        "虹始見",   "葭始生",   "霜止出苗", "牡丹華",   "蛙始鳴",   "蚯蚓出",   "竹笋生",
        "蚕起食桑", "紅花栄",   "麦秋至",   "蟷螂生",   "腐草為螢", "梅子黄",   "乃東枯",
        "菖蒲華",   "半夏生",   "温風至",   "蓮始開",   "鷹乃学習", "桐始結花", "土潤溽暑",
        "大雨時行", "涼風至",   "寒蝉鳴",   "蒙霧升降", "綿柎開",   "天地始粛", "禾乃登",
        "草露白",   "鶺鴒鳴",   "玄鳥去",   "雷乃収声", "蟄虫坏戸", "水始涸",   "鴻雁来",
        "菊花開",   "蟋蟀在戸", "霜始降",   "霎時施",   "楓蔦黄",   "山茶始開", "地始凍",
        "金盞香",   "虹蔵不見", "朔風払葉", "橘始黄",   "閉塞成冬", "熊蟄穴",   "鱖魚群",
        "乃東生",   "麋角解",   "雪下出麦", "芹乃栄",   "水泉動",   "雉始雊",   "款冬華",
        "水沢腹堅", "鶏始乳"};
    for (int k = 0; k < 72; ++k) {
        EXPECT_EQ(std::string(kou_name(k)), std::string(kou[k])) << k;
    }
    // The window's Shift-JIS lacks 睍: it shows the geta mark.
    EXPECT_EQ(cp932::to_utf8(cp932::from_utf8_shown(kou_name(1))), "黄鶯〓睆");
    EXPECT_EQ(cp932::to_utf8(cp932::from_utf8_shown(shuku28_name(2))), "〓");
    const std::string stars[] = {"一白水星", "二黒土星", "三碧木星", "四緑木星", "五黄土星",
                                 "六白金星", "七赤金星", "八白土星", "九紫火星"};
    for (int s = 1; s <= 9; ++s) {
        EXPECT_EQ(std::string(kyusei_name(s)), stars[s - 1]) << s;
    }
    const std::string lodges = "角亢氐房心尾箕斗牛女虚危室壁奎婁胃昴畢觜参井鬼柳星張翼軫";
    std::string l28, l27;
    for (int k = 0; k < 28; ++k) {
        l28 += std::string(shuku28_name(k));
    }
    for (int k = 0; k < 27; ++k) {
        l27 += std::string(shuku27_name(k));
    }
    EXPECT_EQ(l28, std::string(lodges));
    EXPECT_EQ(l27, std::string("角亢氐房心尾箕斗女虚危室壁奎婁胃昴畢觜参井鬼柳星張翼軫"));
    EXPECT_EQ(names_of(0xf, kGedanCount, gedan_name),
              (names{"八専", "十方暮", "天一天上", "庚申"}));
    EXPECT_EQ(names_of(0x7ff, kEventCount, event_name),
              (names{"旧正月", "十五夜", "十三夜", "伝統的七夕", "人日の節句", "桃の節句",
                     "端午の節句", "七夕", "重陽の節句", "七五三", "大晦日"}));
    for (const char* out :
         {kou_name(-1), kou_name(72), kyusei_name(0), kyusei_name(10), shuku28_name(28),
          shuku27_name(27), shuku27_name(-1), gedan_name(4), event_name(11), event_name(-1)}) {
        EXPECT_STREQ(out, "");
    }
}

} // namespace
} // namespace zarimek::current
