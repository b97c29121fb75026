// Every day 1870-2100: the almanac's second part against its rules written
// a second way.  The 候, the 九星 and the 伝統的七夕 are marked forward from
// the table's events (where the code looks back from each day); the 九星 of
// the day walks a day at a time from switch to switch; the 宿 count on from
// an anchor or from each old-calendar month's first day; the 下段 days and
// the 行事 go by the signs' and the dates' names; the foreseen holidays by
// the holidays' names around them.
// Compiled without the CP932 execution charset: the names are decoded.
#include "current/almanac.h"
#include "current/current.h"
#include "text/cp932.h"

#include "almanac_test_days.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace zarimek::current {
namespace {

using namespace test_days;

std::string sign_name(std::int32_t jdn) {
    return std::string(kanshi_name(at(jdn).kanshi));
}

time_parameter date_of(std::int32_t jdn) {
    const civil::date c = civil::from_jdn(jdn);
    time_parameter t;
    t.yyyy = static_cast<std::int16_t>(c.year);
    t.mm = static_cast<std::int16_t>(c.month);
    t.dd = static_cast<std::int16_t>(c.day);
    return t;
}

// Stars 1..9 wrapped.
int wrap9(int n) {
    return ((n - 1) % 9 + 9) % 9 + 1;
}

// --- 七十二候 -------------------------------------------------------------------

// Each 5 deg event begins the next 候, in turn; every third one is a term's
// day, of the term it belongs to; about 72 begin a year.
TEST(AlmanacSecondSweep, KouBeginOnTheirFiveDegreeDays) {
    std::map<std::int32_t, int> begins;
    int kou = -1;
    for (const sun_event& e : sun_events()) {
        if (e.longitude % 5 != 0) {
            continue;
        }
        const int k = (e.longitude + 45) % 360 / 5; // 315 deg is 0
        if (e.at.jdn <= kFirst) {
            kou = k;
        }
        begins[e.at.jdn] = k;
    }
    ASSERT_GE(kou, 0);
    std::map<int, int> per_year;
    for (std::int32_t d = kFirst; d <= kLast; ++d) {
        const bool begin = begins.count(d) != 0;
        if (begin) {
            ASSERT_EQ(begins[d], (kou + 1) % 72) << text_of(d);
            kou = begins[d];
        }
        ASSERT_EQ(at(d).kou, kou) << text_of(d);
        ASSERT_EQ(at(d).kou_begins, begin) << text_of(d);
        const bool term_day = begin && kou % 3 == 0;
        ASSERT_EQ(at(d).sekki >= 0, term_day) << text_of(d);
        if (term_day) {
            ASSERT_EQ(at(d).sekki, kou_sekki(kou)) << text_of(d);
        }
        per_year[civil::from_jdn(d).year] += begin ? 1 : 0;
    }
    for (const auto& [year, count] : per_year) {
        EXPECT_TRUE(count >= 71 && count <= 73) << year << " " << count;
    }
}

// --- 九星 -----------------------------------------------------------------------

// The year's star falls by one at each 立春 (2026 一白); the month's falls by
// one at each 節 but 立春, where it starts from the year's by its table.
TEST(AlmanacSecondSweep, KyuseiOfYearAndMonthFollowTheSetsu) {
    const std::map<std::string, std::string> tora = {
        {"一白水星", "八白土星"}, {"四緑木星", "八白土星"}, {"七赤金星", "八白土星"},
        {"三碧木星", "五黄土星"}, {"六白金星", "五黄土星"}, {"九紫火星", "五黄土星"},
        {"二黒土星", "二黒土星"}, {"五黄土星", "二黒土星"}, {"八白土星", "二黒土星"}};
    std::set<std::int32_t> risshun, setsu;
    for (const sun_event& e : sun_events()) {
        if (e.longitude == 315) {
            risshun.insert(e.at.jdn);
        } else if (e.longitude % 30 == 15) {
            setsu.insert(e.at.jdn);
        }
    }
    ASSERT_EQ(std::string(kyusei_name(at(civil::to_jdn({2026, 2, 4})).kyusei_year)), "一白水星");
    for (std::int32_t d = kFirst + 1; d <= kLast; ++d) {
        const day_almanac& a = at(d);
        const day_almanac& b = at(d - 1);
        if (risshun.count(d) != 0) {
            ASSERT_EQ(a.kyusei_year, wrap9(b.kyusei_year - 1)) << text_of(d);
            ASSERT_EQ(std::string(kyusei_name(a.kyusei_month)),
                      tora.at(std::string(kyusei_name(a.kyusei_year))))
                << text_of(d);
        } else if (setsu.count(d) != 0) {
            ASSERT_EQ(a.kyusei_year, b.kyusei_year) << text_of(d);
            ASSERT_EQ(a.kyusei_month, wrap9(b.kyusei_month - 1)) << text_of(d);
        } else {
            ASSERT_EQ(a.kyusei_year, b.kyusei_year) << text_of(d);
            ASSERT_EQ(a.kyusei_month, b.kyusei_month) << text_of(d);
        }
    }
}

// The day's star walked a day at a time: each solstice's switch is the
// 甲子 nearest its day (the later at a tie); a 冬至's starts 一白 counting
// up, a 夏至's 九紫 counting down; where the next switch is 240 days on, the
// count turns at the 甲午 30 days before it, the star repeating.
TEST(AlmanacSecondSweep, KyuseiOfTheDayWalkedFromSwitchToSwitch) {
    struct switch_day {
        std::int32_t jdn;
        bool winter;
    };
    std::vector<switch_day> switches;
    for (const sun_event& e : sun_events()) {
        if (e.longitude != 90 && e.longitude != 270) {
            continue;
        }
        // The 甲子 on or before the solstice ((JDN + 49) mod 60 = 0, also
        // before kFirst), and the one after.
        std::int32_t back = e.at.jdn;
        while ((back + 49) % 60 != 0) {
            --back;
        }
        const std::int32_t ahead = back + 60;
        switches.push_back({e.at.jdn - back < ahead - e.at.jdn ? back : ahead, e.longitude == 270});
    }
    ASSERT_LE(switches.front().jdn, kFirst);
    int leaps = 0;
    for (std::size_t i = 0; i + 1 < switches.size(); ++i) {
        const std::int32_t span = switches[i + 1].jdn - switches[i].jdn;
        ASSERT_TRUE(span == 180 || span == 240) << text_of(switches[i].jdn) << " " << span;
        ASSERT_NE(switches[i].winter, switches[i + 1].winter);
        int star = switches[i].winter ? 1 : 9;
        int step = switches[i].winter ? 1 : -1;
        for (std::int32_t d = switches[i].jdn; d < switches[i + 1].jdn; ++d) {
            if (d > switches[i].jdn) {
                if (span == 240 && switches[i + 1].jdn - d == 30) {
                    ASSERT_EQ(sign_name(d), "甲午") << text_of(d);
                    step = -step; // the star repeats
                    ++leaps;
                } else {
                    star = wrap9(star + step);
                }
            }
            if (d < kFirst || d > kLast) {
                continue;
            }
            ASSERT_EQ(at(d).kyusei_day, star) << text_of(d);
            ASSERT_EQ(at(d).kyusei_yoton, step > 0) << text_of(d);
        }
        if (span == 240) {
            // The next switch's first star follows from the turned count.
            ASSERT_EQ(wrap9(star + step), switches[i + 1].winter ? 1 : 9);
        }
    }
    // A 閏 about every eleven and a half years.
    EXPECT_GE(leaps, 18);
    EXPECT_LE(leaps, 22);
}

// --- 二十八宿, 二十七宿 -------------------------------------------------------------

TEST(AlmanacSecondSweep, ShukuCountOnDayByDay) {
    const std::string lodges28[] = {"角", "亢", "氐", "房", "心", "尾", "箕", "斗", "牛", "女",
                                    "虚", "危", "室", "壁", "奎", "婁", "胃", "昴", "畢", "觜",
                                    "参", "井", "鬼", "柳", "星", "張", "翼", "軫"};
    std::vector<std::string> lodges27;
    for (const std::string& l : lodges28) {
        if (l != "牛") {
            lodges27.push_back(l);
        }
    }
    const std::string first_of_month[] = {"室", "奎", "胃", "畢", "参", "鬼",
                                          "張", "角", "氐", "心", "斗", "虚"};
    const auto index27 = [&](const std::string& l) {
        return static_cast<int>(std::find(lodges27.begin(), lodges27.end(), l) - lodges27.begin());
    };
    int shuku28 = 23; // 柳 on 2019-10-19
    std::int32_t anchor = civil::to_jdn({2019, 10, 19});
    shuku28 = ((shuku28 - (anchor - kFirst)) % 28 + 28) % 28;
    int shuku27 = -1;
    for (std::int32_t d = kFirst; d <= kLast; ++d, shuku28 = (shuku28 + 1) % 28) {
        ASSERT_EQ(at(d).shuku28, shuku28) << text_of(d);
        const qreki_parameter q = lunisolar_date(date_of(d));
        if (q.dd == 1) {
            shuku27 = index27(first_of_month[q.mm - 1]);
        } else if (shuku27 >= 0) {
            shuku27 = (shuku27 + 1) % 27;
        }
        if (shuku27 >= 0) {
            ASSERT_EQ(at(d).shuku27, shuku27) << text_of(d);
        }
    }
}

// --- 下段 ---------------------------------------------------------------------------

TEST(AlmanacSecondSweep, GedanDaysByTheirSigns) {
    const std::set<std::string> hassen_signs = {"壬子", "甲寅", "乙卯", "丁巳",
                                                "己未", "庚申", "辛酉", "癸亥"};
    const std::set<std::string> jippogure_signs = {"甲申", "乙酉", "丙戌", "丁亥", "戊子",
                                                   "己丑", "庚寅", "辛卯", "壬辰", "癸巳"};
    const std::set<std::string> tenichi_signs = {"癸巳", "甲午", "乙未", "丙申", "丁酉", "戊戌",
                                                 "己亥", "庚子", "辛丑", "壬寅", "癸卯", "甲辰",
                                                 "乙巳", "丙午", "丁未", "戊申"};
    for (std::int32_t d = kFirst; d <= kLast; ++d) {
        const std::string sign = sign_name(d);
        unsigned want = 0;
        want |= hassen_signs.count(sign) != 0 ? unsigned{hassen} : 0u;
        want |= jippogure_signs.count(sign) != 0 ? unsigned{jippogure} : 0u;
        want |= tenichi_signs.count(sign) != 0 ? unsigned{tenichi_tenjo} : 0u;
        want |= sign == "庚申" ? unsigned{koshin} : 0u;
        ASSERT_EQ(at(d).gedan, want) << text_of(d) << " " << sign;
    }
}

// --- the old calendar's days, the 行事 ----------------------------------------------

// 旧正月, 十五夜, 十三夜 by the lunisolar date of the conversion, in regular
// months; 伝統的七夕 marked forward from each 処暑: six days after the last
// new-moon day up to its day; the 行事 by their dates.  Each once a year.
TEST(AlmanacSecondSweep, OldCalendarDaysAndGyoji) {
    std::set<std::int32_t> tanabata_days;
    std::vector<std::int32_t> new_moons;
    for (const moon_event& e : moon_events()) {
        if (e.elongation == 0) {
            new_moons.push_back(e.at.jdn);
        }
    }
    for (const sun_event& e : sun_events()) {
        if (e.longitude == 150) {
            const auto after = std::upper_bound(new_moons.begin(), new_moons.end(), e.at.jdn);
            tanabata_days.insert(*(after - 1) + 6);
        }
    }
    const std::map<std::string, event_bit> gyoji = {
        {"1-7", jinjitsu},       {"3-3", momo_no_sekku}, {"5-5", tango_no_sekku}, {"7-7", tanabata},
        {"9-9", choyo_no_sekku}, {"11-15", shichigosan}, {"12-31", omisoka}};
    std::map<int, std::map<int, int>> per_year; // year -> bit -> count
    for (std::int32_t d = kFirst; d <= kLast; ++d) {
        const civil::date c = civil::from_jdn(d);
        const qreki_parameter q = lunisolar_date(date_of(d));
        const bool regular = q.uruu == 'N';
        unsigned want = 0;
        want |= regular && q.mm == 1 && q.dd == 1 ? unsigned{kyu_shogatsu} : 0u;
        want |= regular && q.mm == 8 && q.dd == 15 ? unsigned{jugoya} : 0u;
        want |= regular && q.mm == 9 && q.dd == 13 ? unsigned{jusanya} : 0u;
        want |= tanabata_days.count(d) != 0 ? unsigned{dentoteki_tanabata} : 0u;
        const auto g = gyoji.find(std::to_string(c.month) + "-" + std::to_string(c.day));
        want |= g != gyoji.end() ? unsigned{g->second} : 0u;
        ASSERT_EQ(at(d).events, want) << text_of(d);
        for (int bit = 0; bit < kEventCount; ++bit) {
            per_year[c.year][bit] += ((want >> bit) & 1u) != 0 ? 1 : 0;
        }
    }
    for (const auto& [year, counts] : per_year) {
        for (int bit = 0; bit < kEventCount; ++bit) {
            const int n = counts.count(bit) != 0 ? counts.at(bit) : 0;
            EXPECT_EQ(n, 1) << year << " " << std::string(event_name(bit));
        }
    }
}

// A holiday is foreseen in the years after the announced one when it is
// 春分の日 or 秋分の日, a 振替休日 closing a run of holidays that began with
// one of them on a Sunday, or a 国民の休日 beside one of them.
TEST(AlmanacSecondSweep, ForeseenHolidaysAreThoseOfTheEquinoxes) {
    const auto name = [](std::int32_t d) {
        const char* n = holiday_name(date_of(d));
        return n == nullptr ? std::string() : std::string(n);
    };
    const auto equinox = [&](std::int32_t d) {
        const std::string n = name(d);
        return n == "春分の日" || n == "秋分の日";
    };
    std::map<int, int> per_year;
    for (std::int32_t d = kFirst; d <= kLast; ++d) {
        const civil::date c = civil::from_jdn(d);
        bool want = false;
        if (c.year > kEquinoxDaysAnnouncedThrough) {
            const std::string n = name(d);
            if (equinox(d)) {
                want = true;
            } else if (n == "振替休日") {
                std::int32_t k = d - 1;
                while (!name(k).empty() && ad2youbi(date_of(k)) != 0) {
                    --k;
                }
                want = equinox(k);
            } else if (n == "国民の休日") {
                want = equinox(d - 1) || equinox(d + 1);
            }
        }
        ASSERT_EQ(holiday_foreseen(date_of(d)), want) << text_of(d);
        per_year[c.year] += want ? 1 : 0;
    }
    for (const auto& [year, count] : per_year) {
        if (year <= kEquinoxDaysAnnouncedThrough) {
            EXPECT_EQ(count, 0) << year;
        } else {
            EXPECT_TRUE(count >= 2 && count <= 4) << year << " " << count;
        }
    }
}

} // namespace
} // namespace zarimek::current
