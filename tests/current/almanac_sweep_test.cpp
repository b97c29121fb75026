// Every day 1870-2100: the almanac against the laws of each rule, written a
// second way here: the days are marked forward from the table's events
// (where the code looks back from each day), and the laws that tie days
// together are checked on the whole run (節分 the day before 立春, 彼岸
// seven days around the equinox, each 土用 ending the day before a 四立,
// the 十二直 repeating on each 節 day, one 天赦日 sign a season, …).
// Compiled without the CP932 execution charset: the names are decoded.
#include "current/almanac.h"
#include "current/current.h"
#include "text/cp932.h"

#include "almanac_test_days.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace zarimek::current {
namespace {

using namespace test_days;

// A table time to the minute, the nearest, kept within its day.
int rounded_minute(std::int32_t second) {
    return std::min(static_cast<int>(std::lround(second / 60.0)), 1439);
}

// The branch's and the sign's names, as the almanac prints them.
std::string branch_name(int kanshi) {
    return std::string(kanshi_name(kanshi)).substr(3); // two UTF-8 characters of 3 bytes
}

// --- terms, solar months, moon ------------------------------------------------------

TEST(AlmanacSweep, TermsAndPhasesFallOnTheDaysThatHoldThem) {
    std::map<std::int32_t, std::pair<int, int>> terms, phases;
    for (const sun_event& e : sun_events()) {
        if (e.longitude % 15 == 0) {
            terms[e.at.jdn] = {e.longitude / 15, rounded_minute(e.at.second)};
        }
    }
    for (const moon_event& e : moon_events()) {
        phases[e.at.jdn] = {e.elongation / 90, rounded_minute(e.at.second)};
    }
    std::map<int, int> terms_a_year;
    for (std::int32_t d = kFirst; d <= kLast; ++d) {
        const auto t = terms.find(d);
        const std::pair<int, int> want_term = t == terms.end() ? std::pair{-1, -1} : t->second;
        ASSERT_EQ((std::pair{at(d).sekki, at(d).sekki_minute}), want_term) << text_of(d);
        const auto p = phases.find(d);
        const std::pair<int, int> want_phase = p == phases.end() ? std::pair{-1, -1} : p->second;
        ASSERT_EQ((std::pair{at(d).moon_phase, at(d).moon_phase_minute}), want_phase) << text_of(d);
        terms_a_year[civil::from_jdn(d).year] += at(d).sekki >= 0 ? 1 : 0;
    }
    for (const auto& [year, count] : terms_a_year) {
        EXPECT_EQ(count, 24) << year;
    }
}

// The solar month, marked forward from each 節; it changes only on a 節 day.
TEST(AlmanacSweep, SolarMonthsBeginOnTheirSetsu) {
    const std::map<int, int> month_of_setsu = {{315, 1}, {345, 2},  {15, 3},   {45, 4},
                                               {75, 5},  {105, 6},  {135, 7},  {165, 8},
                                               {195, 9}, {225, 10}, {255, 11}, {285, 12}};
    std::map<std::int32_t, int> begins;
    int month = 0;
    for (const sun_event& e : sun_events()) {
        const auto m = month_of_setsu.find(e.longitude);
        if (m != month_of_setsu.end()) {
            if (e.at.jdn <= kFirst) {
                month = m->second;
            }
            begins[e.at.jdn] = m->second;
        }
    }
    ASSERT_EQ(month, 11); // 大雪 1869-12-07
    for (std::int32_t d = kFirst; d <= kLast; ++d) {
        if (begins.count(d) != 0) {
            month = begins[d];
        }
        ASSERT_EQ(at(d).setsugetsu, month) << text_of(d);
    }
}

// The moon's age at noon, in doubles from the new moon before; a day on,
// a day older, but for the days after a new moon.
TEST(AlmanacSweep, MoonAgeCountsFromTheNewMoonBeforeNoon) {
    std::vector<double> new_moons; // days, fractional, from kFirst's midnight
    for (const moon_event& e : moon_events()) {
        if (e.elongation == 0) {
            new_moons.push_back((e.at.jdn - kFirst) + e.at.second / 86400.0);
        }
    }
    for (std::int32_t d = kFirst; d <= kLast; ++d) {
        const double noon = (d - kFirst) + 0.5;
        const auto after = std::upper_bound(new_moons.begin(), new_moons.end(), noon);
        ASSERT_NE(after, new_moons.begin());
        const double age = noon - *(after - 1);
        const int tenths = static_cast<int>(std::floor(age * 10.0 + 0.5 + 1e-9));
        ASSERT_EQ(at(d).moon_age_tenths, tenths) << text_of(d) << " " << age;
        ASSERT_LT(at(d).moon_age_tenths, 300) << text_of(d);
        // A day older by exactly a day, or a new moon since the noon before.
        if (d > kFirst && at(d).moon_age_tenths >= at(d - 1).moon_age_tenths) {
            ASSERT_EQ(at(d).moon_age_tenths - at(d - 1).moon_age_tenths, 10) << text_of(d);
        } else if (d > kFirst) {
            ASSERT_LE(at(d).moon_age_tenths, 10) << text_of(d);
        }
    }
}

// --- zassetsu and doyo --------------------------------------------------------------

bool is_tsuchinoe(std::int32_t jdn) {
    return std::string(kanshi_name(static_cast<int>((jdn + 49) % 60))).substr(0, 3) == "戊";
}

// The 戊 day nearest the equinox day; at a tie the earlier through 1880,
// from 1881 the later when the equinox is at or after noon.
std::int32_t nearest_tsuchinoe(const sun_event& e) {
    for (int distance = 0; distance <= 5; ++distance) {
        const bool before = is_tsuchinoe(e.at.jdn - distance);
        const bool after = is_tsuchinoe(e.at.jdn + distance);
        if (before && after && distance == 5) {
            const bool afternoon = e.at.second >= 43200;
            return civil::from_jdn(e.at.jdn).year > 1880 && afternoon ? e.at.jdn + 5 : e.at.jdn - 5;
        }
        if (before) {
            return e.at.jdn - distance;
        }
        if (after) {
            return e.at.jdn + distance;
        }
    }
    return 0;
}

TEST(AlmanacSweep, ZassetsuMarkedForwardFromTheirEvents) {
    std::map<std::int32_t, std::uint16_t> want;
    const auto mark = [&](std::int32_t day, zassetsu_bit bit) {
        want[day] = static_cast<std::uint16_t>(want[day] | bit);
    };
    for (const sun_event& e : sun_events()) {
        const std::int32_t d = e.at.jdn;
        switch (e.longitude) {
        case 315:
            mark(d - 1, setsubun);
            mark(d + 87, hachijuhachiya);
            mark(d + 209, nihyakutoka);
            mark(d + 219, nihyakuhatsuka);
            break;
        case 0:
        case 180:
            mark(d - 3, higan_iri);
            mark(d + 3, higan_ake);
            mark(nearest_tsuchinoe(e), e.longitude == 0 ? haru_shanichi : aki_shanichi);
            break;
        case 80:
            mark(d, nyubai);
            break;
        case 100:
            mark(d, hangesho);
            break;
        case 27:
            mark(d, haru_doyo_iri);
            break;
        case 117:
            mark(d, natsu_doyo_iri);
            break;
        case 207:
            mark(d, aki_doyo_iri);
            break;
        case 297:
            mark(d, fuyu_doyo_iri);
            break;
        default:
            break;
        }
    }
    std::map<int, int> per_year_count;
    for (std::int32_t d = kFirst; d <= kLast; ++d) {
        const auto w = want.find(d);
        ASSERT_EQ(at(d).zassetsu, w == want.end() ? 0 : w->second) << text_of(d);
        per_year_count[civil::from_jdn(d).year] += std::popcount(at(d).zassetsu);
    }
    // Sixteen a year: the fourteen once, 彼岸入り and 彼岸明け twice (節分 of a
    // year is the day before its 立春, in February).
    for (const auto& [year, count] : per_year_count) {
        EXPECT_EQ(count, 16) << year;
    }
}

TEST(AlmanacSweep, ZassetsuKeepTheirLawsWithTheTerms) {
    constexpr int kRisshun = 21, kShunbun = 0, kShubun = 12;
    for (std::int32_t d = kFirst + 7; d <= kLast - 7; ++d) {
        const day_almanac& a = at(d);
        // 節分 is the day before 立春, and every 立春 has one.
        ASSERT_EQ((a.zassetsu & setsubun) != 0, at(d + 1).sekki == kRisshun) << text_of(d);
        // 彼岸: seven days, the equinox the middle one.
        const bool equinox = a.sekki == kShunbun || a.sekki == kShubun;
        ASSERT_EQ((at(d - 3).zassetsu & higan_iri) != 0, equinox) << text_of(d);
        ASSERT_EQ((at(d + 3).zassetsu & higan_ake) != 0, equinox) << text_of(d);
        // A 社日 is a 戊 day within five days of its equinox.
        if ((a.zassetsu & (haru_shanichi | aki_shanichi)) != 0) {
            ASSERT_TRUE(is_tsuchinoe(d)) << text_of(d);
            const int want = (a.zassetsu & haru_shanichi) != 0 ? kShunbun : kShubun;
            bool near = false;
            for (int k = -5; k <= 5; ++k) {
                near = near || at(d + k).sekki == want;
            }
            ASSERT_TRUE(near) << text_of(d);
        }
    }
}

// Each doyo: from its 入り to the day before the 四立 (17 to 19 days), its
// 丑 days numbered in order, one to three of them.
TEST(AlmanacSweep, DoyoEndsTheDayBeforeAShiritsu) {
    const std::map<int, std::pair<int, int>> doyo_of_iri = {
        {27, {1, 45}}, {117, {2, 135}}, {207, {3, 225}}, {297, {4, 315}}};
    std::map<std::int32_t, std::pair<int, int>> want; // day -> {doyo, ushi}
    const auto sun = sun_events();
    for (std::size_t i = 0; i < sun.size(); ++i) {
        const auto iri = doyo_of_iri.find(sun[i].longitude);
        if (iri == doyo_of_iri.end()) {
            continue;
        }
        std::size_t j = i + 1;
        while (j < sun.size() && sun[j].longitude != iri->second.second) {
            ++j;
        }
        if (j == sun.size()) {
            continue;
        }
        int ushi = 0;
        for (std::int32_t d = sun[i].at.jdn; d < sun[j].at.jdn; ++d) {
            const bool ox = branch_name((d + 49) % 60) == "丑";
            ushi += ox ? 1 : 0;
            want[d] = {iri->second.first, ox ? ushi : 0};
        }
    }
    int run = 0, ox_days = 0;
    for (std::int32_t d = kFirst; d <= kLast; ++d) {
        const auto w = want.find(d);
        const std::pair<int, int> expected = w == want.end() ? std::pair{0, 0} : w->second;
        ASSERT_EQ((std::pair{at(d).doyo, at(d).ushi}), expected) << text_of(d);
        if (at(d).doyo != 0) {
            ++run;
            ox_days += at(d).ushi != 0 ? 1 : 0;
            continue;
        }
        if (run > 0 && d - run > kFirst) {
            // The day after a doyo is a 四立: 立夏 立秋 立冬 立春.
            ASSERT_TRUE(at(d).sekki == 3 || at(d).sekki == 9 || at(d).sekki == 15 ||
                        at(d).sekki == 21)
                << text_of(d);
            ASSERT_TRUE(run >= 17 && run <= 19) << text_of(d);
            ASSERT_TRUE(ox_days >= 1 && ox_days <= 3) << text_of(d);
        }
        run = ox_days = 0;
    }
}

// --- signs, 直, senjitsu, era -------------------------------------------------------

TEST(AlmanacSweep, SignsAdvanceDayByDayAndYearByYear) {
    for (std::int32_t d = kFirst + 1; d <= kLast; ++d) {
        ASSERT_EQ(at(d).kanshi, (at(d - 1).kanshi + 1) % 60) << text_of(d);
        const bool new_year = civil::from_jdn(d).month == 1 && civil::from_jdn(d).day == 1;
        ASSERT_EQ(at(d).year_kanshi, (at(d - 1).year_kanshi + (new_year ? 1 : 0)) % 60)
            << text_of(d);
    }
    EXPECT_EQ(at(civil::to_jdn({2026, 12, 16})).kanshi, 0);
}

// The 直 advances by one a day and repeats on each 節 day; in every solar
// month the day of the month's branch is 建.
TEST(AlmanacSweep, ChokuRepeatsOnEachSetsuDay) {
    const std::string month_branch[] = {"",   "寅", "卯", "辰", "巳", "午", "未",
                                        "申", "酉", "戌", "亥", "子", "丑"};
    for (std::int32_t d = kFirst + 1; d <= kLast; ++d) {
        const bool setsu = at(d).sekki >= 0 && at(d).sekki % 2 == 1;
        ASSERT_EQ(at(d).choku, setsu ? at(d - 1).choku : (at(d - 1).choku + 1) % 12) << text_of(d);
        ASSERT_EQ(at(d).choku == 0, branch_name(at(d).kanshi) == month_branch[at(d).setsugetsu])
            << text_of(d);
    }
}

TEST(AlmanacSweep, SenjitsuByTheirTables) {
    const std::string ichiryu_branches[] = {"",     "丑午", "寅酉", "子卯", "卯辰", "巳午", "午酉",
                                            "子未", "卯申", "午酉", "酉戌", "亥子", "子卯"};
    const std::string sanrinbo_branch[] = {"",   "亥", "寅", "午", "亥", "寅", "午",
                                           "亥", "寅", "午", "亥", "寅", "午"};
    const std::set<int> fujoju_days[] = {{},
                                         {3, 11, 19, 27},
                                         {2, 10, 18, 26},
                                         {1, 9, 17, 25},
                                         {4, 12, 20, 28},
                                         {5, 13, 21, 29},
                                         {6, 14, 22, 30}};
    const std::string tensha_sign[] = {"戊寅", "甲午", "戊申", "甲子"};
    std::set<std::pair<int, std::string>> tensha_signs;
    for (std::int32_t d = kFirst; d <= kLast; ++d) {
        const day_almanac& a = at(d);
        const std::string sign = std::string(kanshi_name(a.kanshi));
        const std::string branch = branch_name(a.kanshi);
        const int season = (a.setsugetsu - 1) / 3;
        const civil::date c = civil::from_jdn(d);
        time_parameter t;
        t.yyyy = static_cast<std::int16_t>(c.year);
        t.mm = static_cast<std::int16_t>(c.month);
        t.dd = static_cast<std::int16_t>(c.day);
        const qreki_parameter q = lunisolar_date(t);
        std::uint8_t want = 0;
        const auto set = [&](bool on, senjitsu_bit bit) {
            want = static_cast<std::uint8_t>(want | (on ? bit : 0));
        };
        set(ichiryu_branches[a.setsugetsu].find(branch) != std::string::npos, ichiryu_manbai);
        set(sign == tensha_sign[season], tensha);
        set(fujoju_days[(q.mm - 1) % 6 + 1].count(q.dd) != 0, fujoju);
        set(branch == sanrinbo_branch[a.setsugetsu], sanrinbo);
        set(branch == "寅", tora);
        set(branch == "巳", mi);
        set(sign == "己巳", tsuchinoto_mi);
        set(sign == "甲子", kinoe_ne);
        ASSERT_EQ(a.senjitsu, want) << text_of(d);
        if ((a.senjitsu & tensha) != 0) {
            tensha_signs.insert({season, sign});
        }
    }
    // One 天赦日 sign a season, and each season has one.
    EXPECT_EQ(tensha_signs.size(), 4u);
}

// The 潮 of every day by its lunisolar day, from the custom's table written
// as runs of days; a new moon day (day 1) is always 大潮, and the names
// come in the order of the runs through each month.
TEST(AlmanacSweep, TideByTheLunisolarDay) {
    struct run {
        int last_day;
        const char* name;
    };
    const run runs[] = {{2, "大潮"},  {6, "中潮"},  {9, "小潮"},  {10, "長潮"}, {11, "若潮"},
                        {13, "中潮"}, {17, "大潮"}, {21, "中潮"}, {24, "小潮"}, {25, "長潮"},
                        {26, "若潮"}, {28, "中潮"}, {30, "大潮"}};
    std::map<std::string, int> count;
    for (std::int32_t d = kFirst; d <= kLast; ++d) {
        const civil::date c = civil::from_jdn(d);
        time_parameter t;
        t.yyyy = static_cast<std::int16_t>(c.year);
        t.mm = static_cast<std::int16_t>(c.month);
        t.dd = static_cast<std::int16_t>(c.day);
        const int day = lunisolar_date(t).dd;
        const run* r = std::find_if(std::begin(runs), std::end(runs),
                                    [day](const run& x) { return day <= x.last_day; });
        ASSERT_NE(r, std::end(runs)) << text_of(d);
        ASSERT_EQ(std::string(tide_name(at(d).tide)), r->name) << text_of(d) << " day " << day;
        ++count[r->name];
    }
    EXPECT_EQ(count.size(), 5u);
    EXPECT_EQ(std::string(tide_name(-1)), "");
    EXPECT_EQ(std::string(tide_name(5)), "");
}

// The era year changes only on 1 January, on an era's first day, or on the
// old new year of 1870-1872; within an era it only grows.
TEST(AlmanacSweep, EraYearsChangeOnlyWhereTheyBegin) {
    const std::set<std::int32_t> changes = {
        civil::to_jdn({1870, 2, 1}),  civil::to_jdn({1871, 2, 19}),  civil::to_jdn({1872, 2, 9}),
        civil::to_jdn({1912, 7, 30}), civil::to_jdn({1926, 12, 25}), civil::to_jdn({1989, 1, 8}),
        civil::to_jdn({2019, 5, 1})};
    for (std::int32_t d = kFirst + 1; d <= kLast; ++d) {
        const day_almanac& a = at(d);
        const day_almanac& b = at(d - 1);
        const civil::date c = civil::from_jdn(d);
        const bool new_year = c.month == 1 && c.day == 1 && c.year >= 1873;
        if (changes.count(d) != 0 && a.era != b.era) {
            ASSERT_EQ(a.era, b.era + 1) << text_of(d);
            ASSERT_EQ(a.era_year, 1) << text_of(d);
        } else if (changes.count(d) != 0 || new_year) {
            ASSERT_EQ(a.era, b.era) << text_of(d);
            ASSERT_EQ(a.era_year, b.era_year + 1) << text_of(d);
        } else {
            ASSERT_EQ(a.era, b.era) << text_of(d);
            ASSERT_EQ(a.era_year, b.era_year) << text_of(d);
        }
    }
}

} // namespace
} // namespace zarimek::current
