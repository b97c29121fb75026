// The layout of the month's almanac dialog over small hand-made months: where
// each text goes, how a long day and a long 選日 kind wrap, when the lists no
// longer fit.  The texts are CP932 bytes (this file is compiled as CP932).
#include "app/rekichu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using zarimek::rekichu::day_entry;
using zarimek::rekichu::month_entries;
using zarimek::rekichu::page;
using zarimek::rekichu::text_out;

month_entries sample_month() {
    month_entries m;
    m.title = "令和８年 丙午 １２月"; // 20 bytes
    m.kind_names = {"一粒万倍日", "天赦日",   "不成就日", "三隣亡", "寅の日",   "巳の日",
                    "己巳の日",   "甲子の日", "八専",     "十方暮", "天一天上", "庚申"};
    for (int dd = 1; dd <= 31; ++dd) {
        day_entry d;
        d.dd = dd;
        d.code = static_cast<std::int16_t>((dd + 1) % 7); // the 1st a Tuesday
        m.days.push_back(d);
    }
    m.days[6].events = {"大雪 13:52"};
    m.days[8].events = {"新月 09:52"};
    m.days[21].events = {"冬至 09:50", "満月 12:34"};
    m.days[15].kinds = 0x01 | 0x02 | 0x80;
    m.days[19].kinds = 0x01;
    m.days[26].kinds = 0x04;
    return m;
}

// The texts placed at y, in order.
std::vector<text_out> at_y(const page& p, int y, bool right) {
    std::vector<text_out> out;
    for (const text_out& t : p.texts) {
        if (!t.title && t.y == y && (t.x >= zarimek::rekichu::kRightX) == right) {
            out.push_back(t);
        }
    }
    return out;
}

TEST(RekichuLayout, TitleCentredDaysOnTheLeftKindsOnTheRight) {
    const page p = zarimek::rekichu::rekichu_layout(sample_month());
    ASSERT_FALSE(p.texts.empty());
    const text_out& title = p.texts.front();
    EXPECT_TRUE(title.title);
    EXPECT_EQ(title.text, "令和８年 丙午 １２月");
    EXPECT_EQ(title.y, 7);
    EXPECT_EQ(title.x, (512 - 12 * 20) / 2);
    EXPECT_EQ(
        std::count_if(p.texts.begin(), p.texts.end(), [](const text_out& t) { return t.title; }),
        1);

    // Only the days with events, one line each from y 40, 16 apart: the
    // label at x 8, the events from x 48 one space apart, all in the day's
    // colour code.
    struct wanted_text {
        int y;
        std::vector<std::pair<int, std::string>> texts;
        std::int16_t code;
    };
    const wanted_text left[] = {
        {40, {{8, " ７ "}, {48, "大雪 13:52"}}, 1},
        {56, {{8, " ９ "}, {48, "新月 09:52"}}, 3},
        {72, {{8, "２２"}, {48, "冬至 09:50"}, {48 + 8 * 11, "満月 12:34"}}, 2},
    };
    for (const wanted_text& w : left) {
        SCOPED_TRACE(w.y);
        const std::vector<text_out> line = at_y(p, w.y, false);
        ASSERT_EQ(line.size(), w.texts.size());
        for (std::size_t k = 0; k < line.size(); ++k) {
            EXPECT_EQ(line[k].x, w.texts[k].first);
            EXPECT_EQ(line[k].text, w.texts[k].second);
            EXPECT_EQ(line[k].code, w.code);
        }
    }
    EXPECT_TRUE(at_y(p, 88, false).empty());

    // Every kind a line from y 40 at x 272, its days from x 360, 24 apart,
    // half-width in two cells, each in its day's colour; "－" for none.
    const std::vector<std::vector<std::string>> right = {
        {"一粒万倍日", "16", "20"}, {"天赦日", "16"}, {"不成就日", "27"}, {"三隣亡", "－"},
        {"寅の日", "－"},           {"巳の日", "－"}, {"己巳の日", "－"}, {"甲子の日", "16"}};
    for (std::size_t k = 0; k < right.size(); ++k) {
        SCOPED_TRACE(right[k][0]);
        const std::vector<text_out> line = at_y(p, 40 + 16 * static_cast<int>(k), true);
        ASSERT_EQ(line.size(), right[k].size());
        EXPECT_EQ(line[0].x, 272);
        EXPECT_EQ(line[0].code, 1);
        for (std::size_t i = 0; i < line.size(); ++i) {
            EXPECT_EQ(line[i].text, right[k][i]);
            if (i > 0) {
                EXPECT_EQ(line[i].x, 360 + 24 * static_cast<int>(i - 1));
            }
        }
    }
    const std::vector<text_out> kanshi = at_y(p, 40 + 16 * 7, true);
    EXPECT_EQ(kanshi[1].code, 3); // the 16th, a Wednesday
    EXPECT_TRUE(p.fits);
}

TEST(RekichuLayout, ALongDayWrapsUnderItsFirstEvent) {
    month_entries m = sample_month();
    // 5 + 10 + 1 + 6 + 1 + 10 = 33 cells: the phase does not fit in 32.
    m.days[22].events = {"秋分 09:05", "秋社日", "満月 12:34"};
    const page p = zarimek::rekichu::rekichu_layout(m);
    const std::vector<text_out> first = at_y(p, 88, false);
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0].text, "２３");
    EXPECT_EQ(first[2].x, 48 + 8 * 11);
    const std::vector<text_out> next = at_y(p, 104, false);
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(next[0].text, "満月 12:34");
    EXPECT_EQ(next[0].x, 48);
    EXPECT_EQ(next[0].code, first[0].code);

    // Exactly 32 cells still fit on one line.
    m.days[22].events = {"秋分 09:05", "秋社日", "満月12:34"};
    EXPECT_EQ(at_y(zarimek::rekichu::rekichu_layout(m), 88, false).size(), 4u);
}

TEST(RekichuLayout, SixDaysToALineOfAKind) {
    month_entries m = sample_month();
    for (int dd : {1, 6, 11, 13, 18, 23, 25, 30}) {
        m.days[static_cast<std::size_t>(dd - 1)].kinds |= 0x08;
    }
    const page p = zarimek::rekichu::rekichu_layout(m);
    const std::vector<text_out> first = at_y(p, 40 + 16 * 3, true);
    ASSERT_EQ(first.size(), 7u);
    EXPECT_EQ(first[0].text, "三隣亡");
    EXPECT_EQ(first[1].text, " 1");
    EXPECT_EQ(first[6].text, "23");
    EXPECT_EQ(first[6].x, 360 + 24 * 5);
    const std::vector<text_out> more = at_y(p, 40 + 16 * 4, true);
    ASSERT_EQ(more.size(), 2u);
    EXPECT_EQ(more[0].text, "25");
    EXPECT_EQ(more[0].x, 360);
    EXPECT_EQ(more[1].text, "30");
    // The next kind moves down a line.
    EXPECT_EQ(at_y(p, 40 + 16 * 5, true).front().text, "寅の日");
    EXPECT_TRUE(p.fits);
}

TEST(RekichuLayout, FitsUpToFourteenLinesAColumn) {
    for (const int listed : {14, 15}) {
        SCOPED_TRACE(listed);
        month_entries m = sample_month();
        for (day_entry& d : m.days) {
            d.events.clear();
        }
        for (int k = 0; k < listed; ++k) {
            m.days[static_cast<std::size_t>(2 * k)].events = {"上弦 01:02"};
        }
        const page p = zarimek::rekichu::rekichu_layout(m);
        EXPECT_EQ(p.fits, listed <= 14);
    }
    // The right column too: twelve kinds a line each; a kind on the sixteen
    // odd days takes three lines: 14; a second one on seven of them two: 15.
    for (const int second : {0, 7}) {
        SCOPED_TRACE(second);
        month_entries m = sample_month();
        for (day_entry& d : m.days) {
            const bool odd = d.dd % 2 == 1;
            d.kinds = static_cast<std::uint16_t>((odd ? 0x01 : 0) |
                                                 (odd && d.dd <= 2 * second ? 0x02 : 0));
        }
        EXPECT_EQ(zarimek::rekichu::rekichu_layout(m).fits, second == 0);
    }
}

// A run of three days or more of a kind is one "first～last" of seven cells;
// two days in a row stay two days.
TEST(RekichuLayout, RunsOfDaysAsRanges) {
    month_entries m = sample_month();
    for (day_entry& d : m.days) {
        d.kinds = 0;
    }
    for (int dd : {2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 20}) {
        m.days[static_cast<std::size_t>(dd - 1)].kinds = 0x400; // 天一天上, the 11th kind
    }
    const page p = zarimek::rekichu::rekichu_layout(m);
    const std::vector<text_out> line = at_y(p, 40 + 16 * 10, true);
    ASSERT_EQ(line.size(), 5u);
    EXPECT_EQ(line[0].text, "天一天上");
    EXPECT_EQ(line[1].text, " 2");
    EXPECT_EQ(line[2].text, " 3");
    EXPECT_EQ(line[3].text, " 5～14");
    EXPECT_EQ(line[3].x, 360 + 8 * 6);
    EXPECT_EQ(line[3].code, 1);
    EXPECT_EQ(line[4].text, "20");
    EXPECT_EQ(line[4].x, 360 + 8 * 13);
    EXPECT_EQ(at_y(p, 40 + 16 * 11, true).front().text, "庚申");
}

// A 候 goes at the end of its day's line when it fits there (the 7th's),
// else it is listed after the days (the 22nd's would pass the 32 cells).
TEST(RekichuLayout, KouOnItsDaysLineWhenItFits) {
    month_entries m = sample_month();
    m.listed = {{7, "閉塞成冬"}, {22, "乃東生"}};
    const page p = zarimek::rekichu::rekichu_layout(m);
    const std::vector<text_out> seventh = at_y(p, 40, false);
    ASSERT_EQ(seventh.size(), 3u);
    EXPECT_EQ(seventh[2].text, "閉塞成冬");
    EXPECT_EQ(seventh[2].x, 8 + 8 * 16);
    EXPECT_EQ(seventh[2].code, m.days[6].code);
    const std::vector<text_out> after = at_y(p, 40 + 16 * 3, false);
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after[0].text, "22乃東生");
}

// The 候 follow the days on the left, three to a line; those the left has no
// room for go under the kinds on the right, two to a line.
TEST(RekichuLayout, KouAfterTheDaysThenOnTheRight) {
    month_entries m = sample_month(); // days on three lines
    // (days without a line of their own)
    m.listed = {{1, "芹乃栄"},  {5, "水泉動"},    {11, "雉始〓"},
                {17, "款冬華"}, {21, "水沢腹堅"}, {27, "鶏始乳"}};
    page p = zarimek::rekichu::rekichu_layout(m);
    std::vector<text_out> line = at_y(p, 40 + 16 * 3, false);
    ASSERT_EQ(line.size(), 3u);
    EXPECT_EQ(line[0].text, " 1芹乃栄");
    EXPECT_EQ(line[0].x, 8);
    EXPECT_EQ(line[2].x, 8 + 8 * 22);
    EXPECT_EQ(at_y(p, 40 + 16 * 4, false).back().text, "27鶏始乳");
    EXPECT_TRUE(p.fits);

    // Thirteen lines of days leave one for three 候; the other three go right.
    for (day_entry& d : m.days) {
        d.events.clear();
    }
    for (int k = 0; k < 13; ++k) {
        m.days[static_cast<std::size_t>(2 * k + 1)].events = {"上弦 01:02"};
    }
    p = zarimek::rekichu::rekichu_layout(m);
    line = at_y(p, 40 + 16 * 13, false);
    ASSERT_EQ(line.size(), 3u);
    EXPECT_EQ(line[2].text, "11雉始〓");
    const std::vector<text_out> right = at_y(p, 40 + 16 * 12, true);
    ASSERT_EQ(right.size(), 2u);
    EXPECT_EQ(right[0].text, "17款冬華");
    EXPECT_EQ(right[0].x, 272);
    EXPECT_EQ(right[1].x, 272 + 8 * 11);
    EXPECT_EQ(at_y(p, 40 + 16 * 13, true).front().text, "27鶏始乳");
    EXPECT_TRUE(p.fits);
}

} // namespace
