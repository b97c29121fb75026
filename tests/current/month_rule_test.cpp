// The month rule on synthetic lunations: numbering in order, the spare
// lunation of a stretch as the leap month, a term on a new-moon day, the
// conflict of two anchors too close (built like the 2033 one, and the
// other way round), lunations outside the anchors, unreadable input and the
// lookup of a day.
#include "current/month_rule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using zarimek::current::lunar_month;
using zarimek::current::month_list;
using zarimek::current::principal_term;

constexpr std::int32_t kStart = 2'460'000;

// Lunation i begins on day kStart + 30 i; its k-th term falls k + 1 days
// after (or, with on_new_moon_day, its first on the new-moon day itself).
struct synthetic {
    std::vector<std::int32_t> new_moons;
    std::vector<principal_term> terms;
};

synthetic build(const std::vector<std::vector<int>>& terms_per_lunation,
                bool on_new_moon_day = false) {
    synthetic s;
    for (std::size_t i = 0; i <= terms_per_lunation.size(); ++i) {
        s.new_moons.push_back(kStart + static_cast<std::int32_t>(30 * i));
    }
    for (std::size_t i = 0; i < terms_per_lunation.size(); ++i) {
        int k = on_new_moon_day ? 0 : 1;
        for (int longitude : terms_per_lunation[i]) {
            s.terms.push_back({s.new_moons[i] + k++, static_cast<std::int16_t>(longitude)});
        }
    }
    return s;
}

month_list run(const synthetic& s) {
    return zarimek::current::number_lunations(s.new_moons, s.terms);
}

// "11", "閏11" style labels of every lunation (not the closing entry);
// "-" for an unnumbered one.
std::vector<std::string> labels(const month_list& list) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i + 1 < list.months.size(); ++i) {
        const lunar_month& m = list.months[i];
        // Built by appending: GCC 12 at -O3 misreports "L" + to_string as
        // an overlapping copy (-Wrestrict).
        std::string label = m.uruu == 'Y' ? "L" : "";
        label += m.mm == 0 ? "-" : std::to_string(m.mm);
        out.push_back(m.mm == 0 ? "-" : label);
    }
    return out;
}

using L = std::vector<std::string>;

TEST(MonthRule, AYearWithoutSpareLunationIsNumberedInOrder) {
    // From the winter solstice to the next: twelve lunations, one term each.
    const month_list list = run(build(
        {{270}, {300}, {330}, {0}, {30}, {60}, {90}, {120}, {150}, {180}, {210}, {240}, {270}}));
    EXPECT_EQ(labels(list),
              (L{"11", "12", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}));
    EXPECT_TRUE(list.dropped.empty());
    EXPECT_EQ(list.unreadable_stretches, 0);
    ASSERT_EQ(list.months.size(), 14U);
    EXPECT_EQ(list.months.back().mm, 0); // the closing entry
    EXPECT_EQ(list.months.back().first_day, kStart + 30 * 13);
}

TEST(MonthRule, TheFirstTermlessLunationOfAStretchWithOneToSpareIsTheLeapMonth) {
    struct stretch_case {
        const char* what;
        std::vector<std::vector<int>> lunations;
        L expected;
    };
    const stretch_case cases[] = {
        {"one termless lunation", {{270}, {300}, {}, {330}, {0}}, {"11", "12", "L12", "1", "2"}},
        {"two termless, the first is leap",
         {{270}, {300, 330}, {}, {}, {0}},
         {"11", "12", "L12", "1", "2"}},
        {"termless right after the anchor",
         {{90}, {}, {120}, {150}, {180}},
         {"5", "L5", "6", "7", "8"}},
        // A termless lunation in a stretch with none to spare is no leap month.
        {"termless, nothing to spare", {{180}, {210, 240}, {}, {270}}, {"8", "9", "10", "11"}},
    };
    for (const stretch_case& c : cases) {
        const month_list list = run(build(c.lunations));
        EXPECT_EQ(labels(list), c.expected) << c.what;
        EXPECT_TRUE(list.dropped.empty()) << c.what;
    }
}

TEST(MonthRule, LunationsOutsideTheFirstAndLastAnchorsAreNotNumbered) {
    const month_list list = run(build({{210}, {240}, {270}, {300}, {330}, {0}, {30}}));
    EXPECT_EQ(labels(list), (L{"-", "-", "11", "12", "1", "2", "-"}));
}

TEST(MonthRule, ATermOnTheNewMoonDayBelongsToTheLunationBeginningThatDay) {
    const month_list list = run(build({{270}, {300}, {}, {330}, {0}}, true));
    EXPECT_EQ(labels(list), (L{"11", "12", "L12", "1", "2"}));
    // The terms after 270 one day earlier each fall in the lunation before:
    // 300 joins 270, the vernal anchor moves up, and nothing is to spare.
    synthetic s = build({{270}, {300}, {}, {330}, {0}}, true);
    for (std::size_t i = 1; i < s.terms.size(); ++i) {
        s.terms[i].jdn -= 1;
    }
    EXPECT_EQ(labels(run(s)), (L{"11", "12", "1", "2", "-"}));
}

// The conflict as it falls in 2033: the autumnal-equinox lunation and the
// winter-solstice one are two lunations apart, which leaves one lunation for
// months 9 and 10.  The autumnal anchor goes; the leap month is the first
// termless lunation after the winter solstice.
TEST(MonthRule, AnAutumnalAnchorTooCloseToTheWinterSolsticeIsDropped) {
    const synthetic s = build({{0},
                               {30},
                               {60},
                               {90},
                               {120},
                               {150},
                               {}, // 0..6
                               {180},
                               {210, 240},
                               {270},
                               {},
                               {300},
                               {330},
                               {0}});
    const month_list list = run(s);
    EXPECT_EQ(labels(list),
              (L{"2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "L11", "12", "1", "2"}));
    ASSERT_EQ(list.dropped.size(), 1U);
    EXPECT_EQ(list.dropped[0].longitude, 180);
    EXPECT_EQ(list.dropped[0].first_day, s.new_moons[7]);
    EXPECT_EQ(list.dropped[0].conflict_with, s.new_moons[9]);
    EXPECT_EQ(list.unreadable_stretches, 0);
}

// The rank decides, not the order: in 2033 the earlier anchor went; here a
// summer-solstice anchor too close after the vernal equinox goes, the later
// one.  The stretch from the vernal anchor then needs no leap month even
// though it holds a termless lunation.
TEST(MonthRule, TheLowerRankedAnchorOfAConflictIsDropped) {
    const synthetic s = build({{270}, {300}, {330}, {0}, {30, 60}, {90}, {}, {120}, {150}, {180}});
    const month_list list = run(s);
    ASSERT_EQ(list.dropped.size(), 1U);
    EXPECT_EQ(list.dropped[0].longitude, 90);
    EXPECT_EQ(list.dropped[0].first_day, s.new_moons[5]);
    EXPECT_EQ(list.dropped[0].conflict_with, s.new_moons[3]);
    EXPECT_EQ(labels(list), (L{"11", "12", "1", "2", "3", "4", "5", "6", "7", "8"}));
}

// A stretch left too short by a dropped anchor is read again: the next
// conflict drops the next anchor of lower rank, and what no pair of anchors
// encloses stays unnumbered.
TEST(MonthRule, ConflictsAreResolvedUntilNoneIsLeft) {
    const synthetic s = build({{210}, {240}, {270}, {300, 330, 0}, {}, {30}, {60}, {90}});
    const month_list list = run(s);
    ASSERT_EQ(list.dropped.size(), 2U);
    EXPECT_EQ(list.dropped[0].longitude, 0);  // one lunation after 270
    EXPECT_EQ(list.dropped[1].longitude, 90); // then five lunations for six months
    EXPECT_EQ(labels(list), (L{"-", "-", "11", "-", "-", "-", "-", "-"}));
}

TEST(MonthRule, AStretchWithMoreSpareLunationsThanTermlessOnesIsLeftUnnumbered) {
    // 270 .. 0 over five lunations whose inner ones all hold a term: two to
    // spare, none termless (inconsistent input; the rule must not guess).
    const month_list list = run(build({{270}, {300}, {300}, {330}, {330}, {0}}));
    EXPECT_EQ(list.unreadable_stretches, 1);
    EXPECT_EQ(labels(list), (L{"11", "-", "-", "-", "-", "2"}));
}

TEST(MonthRule, EmptyInputGivesAnEmptyList) {
    EXPECT_TRUE(zarimek::current::number_lunations({}, {}).months.empty());
    const std::vector<std::int32_t> one = {kStart};
    const month_list list = zarimek::current::number_lunations(one, {});
    ASSERT_EQ(list.months.size(), 1U);
    EXPECT_EQ(list.months[0].mm, 0);
}

TEST(MonthRule, ADayIsLookedUpInTheLunationHoldingIt) {
    const month_list list = run(build({{270}, {300}, {330}, {0}}));
    EXPECT_EQ(zarimek::current::month_of_day(list, kStart - 1), nullptr);
    const struct {
        std::int32_t day;
        std::size_t entry;
    } cases[] = {{kStart, 0},      {kStart + 29, 0},  {kStart + 30, 1},  {kStart + 89, 2},
                 {kStart + 90, 3}, {kStart + 120, 4}, {kStart + 5000, 4}};
    for (const auto& c : cases) {
        EXPECT_EQ(zarimek::current::month_of_day(list, c.day), &list.months[c.entry]) << c.day;
    }
}

} // namespace
