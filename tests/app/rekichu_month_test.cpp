// The month's almanac of the window under the current rules: the titles and
// events of known months, the 選日 of December 2026 worked out by hand from
// the rules of each kind, and a sweep of every month 1870..2100 -- each fits
// its dialog, each day's events are those of its almanac, the era year's
// change is listed on its day.  The texts are CP932 (this file is compiled
// as CP932).
#include "app/rekichu.h"

#include "current/almanac.h"
#include "current/current.h"
#include "month/day_record.h"
#include "month/rules.h"
#include "text/cp932.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace {

using zarimek::rekichu::month_entries;
using zarimek::rekichu::page;
using zarimek::rekichu::text_out;

// The tests of this file are under the current rules, the ones with an almanac.
class CurrentRules : public testing::Test {
  protected:
    const zarimek::rule_set& rules = zarimek::current_rules();
};

// A name of the almanac (UTF-8) as the dialog shows it, in Shift-JIS.
std::string sjis(const char* name) {
    return zarimek::cp932::from_utf8_shown(name);
}

const zarimek::rekichu::day_entry& day_of(const month_entries& m, int dd) {
    return m.days.at(static_cast<std::size_t>(dd - 1));
}

struct title_case {
    int yyyy, mm;
    const char* title;
};

const title_case kTitles[] = {
    {2026, 12, "令和８年 丙午 １２月"},
    {1870, 1, "明治２年 庚午 １月"},
    {1870, 2, "明治３年 庚午 ２月"}, // 明治3年 from 1870-02-01
    {1871, 2, "明治３年・明治４年 辛未 ２月"},
    {1912, 7, "明治４５年・大正元年 壬子 ７月"},
    {1926, 12, "大正１５年・昭和元年 丙寅 １２月"},
    {1989, 1, "昭和６４年・平成元年 己巳 １月"},
    {2019, 4, "平成３１年 己亥 ４月"},
    {2019, 5, "令和元年 己亥 ５月"}, // 2019-05-01 is already 令和元年
    {2100, 12, "令和８２年 庚申 １２月"},
};

TEST_F(CurrentRules, TitlesNameTheEraYearsTheYearsSignAndTheMonth) {
    for (const title_case& c : kTitles) {
        SCOPED_TRACE(testing::Message() << c.yyyy << "-" << c.mm);
        EXPECT_EQ(zarimek::rekichu::rekichu_month(rules, c.yyyy, c.mm).title, c.title);
    }
}

struct event_case {
    int yyyy, mm, dd;
    std::vector<std::string> events; // the events but the moon's, exactly ("冬至 *": any time)
    const char* phase;               // the moon's phase that day, or nullptr for none
};

// "冬至 *": the name, a space and some "HH:MM".
bool same_event(const std::string& got, const std::string& want) {
    if (want.size() > 2 && want.substr(want.size() - 2) == " *") {
        const std::string name = want.substr(0, want.size() - 1);
        return got.size() == name.size() + 5 && got.compare(0, name.size(), name) == 0 &&
               got[name.size() + 2] == ':';
    }
    return got == want;
}

bool is_phase(const std::string& event) {
    for (const char* phase : {"新月 ", "上弦 ", "満月 ", "下弦 "}) {
        if (event.rfind(phase, 0) == 0) {
            return true;
        }
    }
    return false;
}

const event_case kEvents[] = {
    {2026, 2, 3, {"節分"}, nullptr},
    {2026, 2, 4, {"立春 05:02"}, nullptr},
    {2026, 3, 25, {"春社日"}, nullptr},
    {2026, 5, 2, {"八十八夜"}, nullptr},
    {2026, 6, 11, {"入梅"}, nullptr},
    {2026, 7, 2, {"半夏生"}, nullptr},
    {2026, 7, 20, {"海の日", "夏土用入り"}, nullptr}, // the holiday first
    {2026, 11, 23, {"勤労感謝の日"}, nullptr},
    {2028, 3, 20, {"春分の日（予定）", "春分 *"}, nullptr}, // foreseen: after 2027
    {2027, 3, 21, {"春分の日", "春分 *"}, nullptr},
    {2026, 7, 26, {"一の丑"}, nullptr},
    {2026, 9, 1, {"二百十日"}, nullptr},
    {2026, 12, 7, {"大雪 *"}, nullptr},
    {2026, 12, 9, {}, "新月 *"},
    {2026, 12, 16, {}, nullptr},
    {2026, 12, 22, {"冬至 *"}, nullptr},
    {2026, 12, 24, {}, "満月 *"},
    {1912, 7, 30, {"大正元年"}, nullptr},
    {1989, 1, 8, {"平成元年"}, nullptr},
    {2019, 5, 1, {"天皇の即位の日"}, nullptr}, // the era: the title says it
    {1872, 2, 9, {"明治５年"}, nullptr},
};

TEST_F(CurrentRules, KnownDaysBringTheirEvents) {
    for (const event_case& c : kEvents) {
        SCOPED_TRACE(testing::Message() << c.yyyy << "-" << c.mm << "-" << c.dd);
        const month_entries m = zarimek::rekichu::rekichu_month(rules, c.yyyy, c.mm);
        std::vector<std::string> others;
        std::vector<std::string> phases;
        for (const std::string& e : day_of(m, c.dd).events) {
            (is_phase(e) ? phases : others).push_back(e);
        }
        ASSERT_EQ(others.size(), c.events.size());
        for (std::size_t k = 0; k < others.size(); ++k) {
            EXPECT_TRUE(same_event(others[k], c.events[k])) << others[k] << " / " << c.events[k];
        }
        if (c.phase != nullptr) {
            ASSERT_EQ(phases.size(), 1u);
            EXPECT_TRUE(same_event(phases[0], c.phase)) << phases[0];
        }
    }
}

// December 2026 by the rules of each kind, worked out by hand: the 16th is
// 甲子 (branch 子), 大雪 on the 7th begins solar month 11 (the 1st to the
// 6th are month 10), the 9th is the old calendar's 11/1.
//   一粒万倍日  month 10 酉戌: 1 2; month 11 亥子: 15 16 27 28
//   天赦日      winter 甲子: 16
//   三隣亡      month 10 亥: 3; month 11 寅: 18 30
//   寅の日 6 18 30, 巳の日 9 21, 己巳の日 21, 甲子の日 16
//   不成就日    month 11 5 13 21 29: 13 21 29, and 10/28 (4 12 20 28)
//               in the days before the 9th: the 6th or 7th by the month's length
TEST_F(CurrentRules, December2026ListsEachKindsDays) {
    const month_entries m = zarimek::rekichu::rekichu_month(rules, 2026, 12);
    ASSERT_EQ(m.days.size(), 31u);
    const std::vector<std::string> names = {"一粒万倍日", "天赦日", "不成就日", "三隣亡",
                                            "寅の日",     "巳の日", "己巳の日", "甲子の日",
                                            "八専",       "十方暮", "天一天上", "庚申"};
    for (std::size_t k = 0; k < names.size(); ++k) {
        EXPECT_EQ(m.kind_names[k], names[k]);
    }
    const zarimek::month_record record = zarimek::ym2days(rules, 2026, 12);
    const int day_10_28 = record.days[7].lunar_day == 30 ? 6 : 7;
    const std::vector<std::set<int>> want = {{1, 2, 15, 16, 27, 28},
                                             {16},
                                             {day_10_28, 13, 21, 29},
                                             {3, 18, 30},
                                             {6, 18, 30},
                                             {9, 21},
                                             {21},
                                             {16},
                                             // 八専 壬子 (12-04) .. 癸亥 but the 間日
                                             {4, 6, 7, 9, 11, 12, 13, 15},
                                             // 十方暮 甲申 .. 癸巳 (11-05 .. 11-14) and
                                             // 天一天上 癸巳 .. 戊申 (11-14 .. 11-29):
                                             // none in December
                                             {},
                                             {},
                                             {12}}; // 庚申
    for (std::size_t k = 0; k < want.size(); ++k) {
        SCOPED_TRACE(names[k]);
        std::set<int> got;
        for (const auto& d : m.days) {
            if ((d.kinds >> k & 1u) != 0) {
                got.insert(d.dd);
            }
        }
        EXPECT_EQ(got, want[k]);
    }
    // Colours as the calendars': the 20th a Sunday, the 5th a Saturday, the
    // 16th a Wednesday.
    EXPECT_EQ(day_of(m, 20).code, 0);
    EXPECT_EQ(day_of(m, 5).code, 6);
    EXPECT_EQ(day_of(m, 16).code, 3);
    // The 候 that begin in it, every fifth day or so: 橘始黄 (小雪's last),
    // 閉塞成冬 (12-07, with 大雪), 熊蟄穴, 鱖魚群, 乃東生 (12-22, with 冬至),
    // 麋角解.
    ASSERT_EQ(m.listed.size(), 6u);
    const std::vector<int> kou_days = {2, 7, 12, 17, 22, 27};
    for (std::size_t k = 0; k < kou_days.size(); ++k) {
        EXPECT_EQ(m.listed[k].dd, kou_days[k]);
    }
    EXPECT_EQ(m.listed[0].name, "橘始黄");
    EXPECT_EQ(m.listed[1].name, "閉塞成冬");
    EXPECT_EQ(m.listed[4].name, "乃東生");
    // 鱖魚群 (62), with 〓 for 鱖, which Shift-JIS lacks.
    EXPECT_EQ(m.listed[3].name, sjis(zarimek::current::kou_name(62)));
    EXPECT_EQ(m.listed[3].name, "〓魚群");
}

std::string hh_mm(int minute) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", minute / 60, minute % 60);
    return text;
}

// Every month of the current rules: its page fits the dialog, every text
// within its column; every day's events are its holiday and its almanac's,
// in order; the era year's change is listed on its day and nowhere else;
// its 選日 and 下段 days are the almanac's; the 候 that begin in it are
// listed, each once on the page.
TEST_F(CurrentRules, EveryMonthFitsAndListsItsDaysAlmanac) {
    int longest_left = 0;
    for (int yyyy = zarimek::current::kFirstYear; yyyy <= zarimek::current::kLastYear; ++yyyy) {
        for (int mm = 1; mm <= 12; ++mm) {
            SCOPED_TRACE(testing::Message() << yyyy << "-" << mm);
            const month_entries m = zarimek::rekichu::rekichu_month(rules, yyyy, mm);
            const zarimek::month_record record = zarimek::ym2days(rules, yyyy, mm);
            ASSERT_EQ(m.days.size(), static_cast<std::size_t>(record.length));
            const page p = zarimek::rekichu::rekichu_layout(m);
            ASSERT_TRUE(p.fits);
            for (const text_out& t : p.texts) {
                const int width = static_cast<int>(t.text.size()) * (t.title ? 12 : 8);
                const int right_edge =
                    t.title ? 512 : (t.x < zarimek::rekichu::kRightX ? 8 + 8 * 32 : 512 - 8);
                ASSERT_GE(t.x, 0);
                ASSERT_LE(t.x + width, right_edge) << t.text;
                if (!t.title && t.x < zarimek::rekichu::kRightX) {
                    longest_left = std::max(longest_left, t.y);
                }
            }
            int previous_year = -1;
            std::vector<std::pair<int, std::string>> want_listed;
            for (const zarimek::day_record& r : record) {
                const zarimek::current::day_almanac& a = r.almanac.value();
                std::vector<std::string> want;
                const int era_year = a.era * 1000 + a.era_year;
                if (previous_year >= 0 && era_year != previous_year) {
                    want.push_back(sjis(zarimek::current::era_name(a.era)) + "*");
                }
                previous_year = era_year;
                if (r.holiday_name != nullptr) {
                    want.push_back(sjis(r.holiday_name) + (r.holiday_foreseen ? "（予定）" : ""));
                }
                if (a.sekki >= 0) {
                    want.push_back(sjis(zarimek::current::sekki_name(a.sekki)) + " " +
                                   hh_mm(a.sekki_minute));
                }
                for (int bit = 0; bit < zarimek::current::kZassetsuCount; ++bit) {
                    if ((a.zassetsu >> bit & 1u) != 0) {
                        want.push_back(sjis(zarimek::current::zassetsu_name(bit)));
                    }
                }
                if (a.ushi > 0) {
                    want.push_back(sjis(zarimek::current::ushi_name(a.ushi)));
                }
                if (a.moon_phase >= 0) {
                    want.push_back(sjis(zarimek::current::moon_phase_name(a.moon_phase)) + " " +
                                   hh_mm(a.moon_phase_minute));
                }
                const auto& got = day_of(m, r.dd);
                ASSERT_EQ(got.events.size(), want.size()) << r.dd;
                for (std::size_t k = 0; k < want.size(); ++k) {
                    if (want[k].back() == '*') {
                        EXPECT_EQ(got.events[k].rfind(want[k].substr(0, want[k].size() - 1), 0),
                                  0u);
                    } else {
                        EXPECT_EQ(got.events[k], want[k]) << r.dd;
                    }
                }
                EXPECT_EQ(got.kinds, a.senjitsu | a.gedan << zarimek::current::kSenjitsuCount);
                if (a.kou_begins) {
                    want_listed.emplace_back(r.dd, sjis(zarimek::current::kou_name(a.kou)));
                }
                EXPECT_EQ(got.code, r.holiday ? 0 : r.weekday);
            }
            ASSERT_EQ(m.listed.size(), want_listed.size());
            for (std::size_t k = 0; k < want_listed.size(); ++k) {
                EXPECT_EQ(m.listed[k].dd, want_listed[k].first);
                EXPECT_EQ(m.listed[k].name, want_listed[k].second);
                // placed: on its day's line, or listed once with its day
                char day[16];
                std::snprintf(day, sizeof day, "%2d", want_listed[k].first);
                const std::string with_day = day + want_listed[k].second;
                const auto listed =
                    std::count_if(p.texts.begin(), p.texts.end(),
                                  [&](const text_out& t) { return t.text == with_day; });
                const auto on_line =
                    std::count_if(p.texts.begin(), p.texts.end(), [&](const text_out& t) {
                        return t.text == want_listed[k].second && t.x < zarimek::rekichu::kRightX;
                    });
                EXPECT_TRUE(listed == 1 || (listed == 0 && on_line >= 1)) << want_listed[k].first;
            }
        }
    }
    // The left column's lowest line over all months, for the record.
    RecordProperty("lowest_left_line_y", longest_left);
}

} // namespace
