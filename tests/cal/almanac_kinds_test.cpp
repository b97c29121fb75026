// almanac_kinds_test.cpp -- the one table of the almanac's kinds
// (current/almanac_kinds.h) and what is made from it.
//
// A fixture kind added to a copy of the table shows in JSON, the lines
// below a month, iCalendar, --with and --help without any other edit; and
// each row lists the names its items have.  (The real table against the
// manual page and the README: options_docs_test.cpp.)
#include "almanac_kinds.h"
#include "day_text.h"
#include "month_ics.h"
#include "month_json.h"
#include "month_text.h"
#include "options.h"
#include "sky_days.h"

#include "current/almanac_kinds.h"
#include "month/day_record.h"
#include "month/rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using zarimek::current::almanac_item;
using zarimek::current::almanac_kind;
using zarimek::current::day_almanac;

// --- the fixture kind: 試験の日 on the days whose sign's stem is 甲 ------------

bool is_test_day(const day_almanac& a) {
    return a.kanshi % 10 == 0;
}

void fixture_json(std::string& out, const day_almanac& a) {
    out += ",\"fixture\":";
    out += is_test_day(a) ? "\"試験の日\"" : "null";
}

void fixture_items(std::vector<almanac_item>& out, const day_almanac& a, const almanac_kind& self) {
    if (is_test_day(a)) {
        out.push_back({&self, "試験の日", "", "fixture", "試験の日"});
    }
}

std::vector<std::string> fixture_names() {
    return {"試験の日"};
}

// The real table and the fixture row after it.
std::vector<almanac_kind> with_fixture() {
    std::vector<almanac_kind> table(zarimek::current::almanac_kinds().begin(),
                                    zarimek::current::almanac_kinds().end());
    table.push_back({.word = "fixture",
                     .heading = "試験",
                     .tag = "試",
                     .json = &fixture_json,
                     .json_null = ",\"fixture\":null",
                     .items = &fixture_items,
                     .names = &fixture_names});
    return table;
}

std::size_t count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        ++n;
    }
    return n;
}

// 2026-12: 甲 days are those whose sign's index is 0, 10, 20, ...: every
// tenth day, three or four a month.
int test_days_of(const zarimek::month_record& days) {
    int n = 0;
    for (const zarimek::day_record& d : days) {
        n += d.almanac && is_test_day(*d.almanac) ? 1 : 0;
    }
    return n;
}

TEST(AlmanacKinds, AFixtureRowShowsInEveryViewWithoutOtherEdits) {
    const std::vector<almanac_kind> table = with_fixture();
    const zarimek::rule_set& rules = zarimek::current_rules();
    const zarimek::month_record days = zarimek::ym2days(rules, 2026, 12);
    const int test_days = test_days_of(days);
    ASSERT_GE(test_days, 3);

    // JSON: the member on every day, named on the test days.
    const std::string json = zarimek::cal::month_json(rules, 2026, 12, table);
    EXPECT_EQ(count(json, "\"fixture\":"), 31u);
    EXPECT_EQ(count(json, "\"fixture\":\"試験の日\""), static_cast<std::size_t>(test_days));
    EXPECT_EQ(count(zarimek::cal::month_json(rules, 2026, 12), "fixture"), 0u);
    // Outside the almanac's years, its null shape.
    const std::string before = zarimek::cal::month_json(rules, 1869, 12, table);
    EXPECT_EQ(count(before, "\"fixture\":null"), 31u) << before.substr(0, 200);

    // --with: its word, alone and in "all".
    std::string error;
    const auto chosen = zarimek::cal::parse_kinds("sekki,fixture", error, table);
    ASSERT_TRUE(chosen.has_value()) << error;
    const zarimek::current::kind_set fixture_bit = zarimek::current::kind_bit(table.size() - 1);
    EXPECT_EQ(*chosen, zarimek::current::kind_bit(0) | fixture_bit);
    EXPECT_NE(*zarimek::cal::parse_kinds("all", error, table) & fixture_bit, 0u);
    EXPECT_FALSE(zarimek::cal::parse_kinds("fixture", error).has_value());
    EXPECT_NE(error.find("the kinds are sekki, zassetsu"), std::string::npos) << error;

    // The lines below a month: a line a test day.
    const std::string text = zarimek::cal::month_text(rules, days, false, 0, fixture_bit, table);
    EXPECT_EQ(count(text, "日 試験の日\n"), static_cast<std::size_t>(test_days)) << text;

    // iCalendar: an event a test day, of its category, with its own UID.
    const std::string ics = zarimek::cal::ics_month(days, "20261220T000000Z", fixture_bit, table);
    EXPECT_EQ(count(ics, "SUMMARY:試験の日\r\n"), static_cast<std::size_t>(test_days));
    EXPECT_EQ(count(ics, "CATEGORIES:試験\r\n"), static_cast<std::size_t>(test_days));
    EXPECT_EQ(count(ics, "-fixture@zarimek\r\n"), static_cast<std::size_t>(test_days));

    // --help names it among the kinds; the real help does not.
    const std::string help = zarimek::cal::help_text_of(table);
    EXPECT_NE(help.find("--with=LIST        sekki,zassetsu,moon,senjitsu,choku,"),
              std::string::npos)
        << help;
    EXPECT_NE(help.find(",fixture,\n                     all or none"), std::string::npos) << help;
    EXPECT_EQ(count(zarimek::cal::help_text(), "fixture"), 0u);
    // Every line of the help stays within 84 columns however many kinds.
    std::vector<almanac_kind> many = table;
    for (int i = 0; i < 6; ++i) {
        many.push_back(table.back());
    }
    std::istringstream lines(zarimek::cal::help_text_of(many));
    for (std::string line; std::getline(lines, line);) {
        if (line.find("fixture") != std::string::npos) {
            EXPECT_LE(line.size(), 84u) << line;
        }
    }
}

TEST(AlmanacKinds, RowsAreWholeAndTheirWordsAndTagsDiffer) {
    std::set<std::string_view> words;
    std::set<std::string_view> tags;
    for (const almanac_kind& kind : zarimek::current::almanac_kinds()) {
        EXPECT_FALSE(kind.word.empty());
        EXPECT_FALSE(kind.heading.empty()) << kind.word;
        EXPECT_NE(kind.json, nullptr) << kind.word;
        EXPECT_NE(kind.items, nullptr) << kind.word;
        EXPECT_NE(kind.names, nullptr) << kind.word;
        EXPECT_TRUE(kind.json_null.starts_with(",\"")) << kind.word;
        EXPECT_TRUE(words.insert(kind.word).second) << kind.word;
        EXPECT_TRUE(tags.insert(kind.tag).second) << kind.word;
    }
    EXPECT_LE(zarimek::current::almanac_kinds().size(), 32u); // a kind_set's bits
}

// Every item a day of 1870..2100 shows has a brief name its kind lists,
// each kind's names are its own, and an item's kind is its row.
TEST(AlmanacKinds, EachItemsBriefNameIsOneItsKindLists) {
    const auto kinds = zarimek::current::almanac_kinds();
    std::vector<std::vector<std::string>> names;
    for (const almanac_kind& kind : kinds) {
        names.push_back(zarimek::current::kind_names(kind));
        EXPECT_FALSE(names.back().empty()) << kind.word;
    }
    std::vector<std::set<std::string>> seen(kinds.size());
    const zarimek::rule_set& rules = zarimek::current_rules();
    // The kinds over a place show what a view filled in: every time, here.
    zarimek::cal::month_sky sky;
    sky.days.resize(31);
    for (zarimek::sky::day_sky& s : sky.days) {
        s = {0, 6 * 60, 11 * 60 + 44, 17 * 60, 0, 12 * 60};
    }
    for (int y = 1870; y <= 2100; y += 1) {
        for (int m = 1; m <= 12; ++m) {
            zarimek::month_record month = zarimek::ym2days(rules, y, m);
            zarimek::cal::fill_sky(month, sky);
            for (const zarimek::day_record& d : month) {
                for (const almanac_item& item :
                     zarimek::cal::almanac_items(d, zarimek::current::every_kind())) {
                    const auto row = static_cast<std::size_t>(item.kind - kinds.data());
                    ASSERT_LT(row, kinds.size());
                    const std::vector<std::string>& listed = names[row];
                    ASSERT_NE(std::find(listed.begin(), listed.end(), item.brief), listed.end())
                        << kinds[row].word << ": " << item.brief;
                    seen[row].insert(item.brief);
                }
            }
        }
    }
    // Over 231 years every name a kind lists is shown on some day.
    for (std::size_t row = 0; row < kinds.size(); ++row) {
        EXPECT_EQ(seen[row].size(), names[row].size()) << kinds[row].word;
    }
}

} // namespace
