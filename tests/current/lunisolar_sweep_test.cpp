// Every day 1870-01-01 .. 2100-12-31 under the current rules, checked
// against the table by counting of its own: months start on the table's
// new-moon days and last 29 or 30 days, days count 1.. in order, month
// numbers follow 1..12 with a leap month repeating the one before, every
// 0/90/180/270 deg term lies in its anchor month (but for the autumnal
// equinox of 2033), and a leap month stands exactly where the lunations
// between two kept anchors outnumber their months, as the first termless
// lunation there.
#include "current/month_rule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace zarimek::current;

struct swept_month {
    std::int32_t first_day;
    int mm;
    char uruu;
    int length = 0; // 0 for the months cut by the ends of the range
};

std::string date_of(std::int32_t jdn) {
    const zarimek::civil::date c = zarimek::civil::from_jdn(jdn);
    return std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day);
}

// The months of the sweep, from the conversion of every day.
const std::vector<swept_month>& swept() {
    static const std::vector<swept_month> months = [] {
        std::vector<swept_month> out;
        const std::int32_t first = zarimek::civil::to_jdn({1870, 1, 1});
        const std::int32_t last = zarimek::civil::to_jdn({2100, 12, 31});
        zarimek::qreki_parameter before{};
        for (std::int32_t day = first; day <= last; ++day) {
            const zarimek::civil::date c = zarimek::civil::from_jdn(day);
            const zarimek::qreki_parameter q =
                lunisolar_date(zarimek::jst_midnight(c.year, c.month, c.day));
            EXPECT_TRUE(q.mm >= 1 && q.mm <= 12 && q.dd >= 1 && q.dd <= 30) << date_of(day);
            const int expected_year = c.year - ((q.mm >= 11 && c.month <= 2) ? 1 : 0);
            EXPECT_EQ(q.yyyy, expected_year) << date_of(day);
            if (day == first) {
                out.push_back({day - q.dd + 1, q.mm, q.uruu});
            } else if (q.dd == 1) {
                EXPECT_TRUE(before.dd == 29 || before.dd == 30) << date_of(day);
                out.back().length = before.dd;
                if (q.uruu == 'Y') {
                    EXPECT_EQ(before.uruu, 'N') << date_of(day);
                    EXPECT_EQ(q.mm, before.mm) << date_of(day);
                } else {
                    EXPECT_EQ(q.mm, before.mm % 12 + 1) << date_of(day);
                }
                out.push_back({day, q.mm, q.uruu});
            } else {
                EXPECT_EQ(q.dd, before.dd + 1) << date_of(day);
                EXPECT_EQ(q.mm, before.mm) << date_of(day);
                EXPECT_EQ(q.uruu, before.uruu) << date_of(day);
            }
            before = q;
        }
        return out;
    }();
    return months;
}

// The index of the swept month holding a day (the day lies in the range).
std::size_t month_holding(std::int32_t day) {
    const auto& months = swept();
    const auto next =
        std::upper_bound(months.begin(), months.end(), day,
                         [](std::int32_t d, const swept_month& m) { return d < m.first_day; });
    return static_cast<std::size_t>(next - months.begin()) - 1;
}

bool in_range(std::int32_t day) {
    return day >= zarimek::civil::to_jdn({1870, 1, 1}) &&
           day <= zarimek::civil::to_jdn({2100, 12, 31});
}

TEST(CurrentSweep, MonthsBeginOnTheTablesNewMoonDaysAndLast29Or30Days) {
    const auto& months = swept();
    ASSERT_GT(months.size(), 2800U);
    std::vector<std::int32_t> expected;
    for (const std::int32_t day : new_moon_days()) {
        if (in_range(day)) {
            expected.push_back(day);
        }
    }
    std::vector<std::int32_t> got;
    for (std::size_t i = 1; i < months.size(); ++i) { // the first began in 1869
        got.push_back(months[i].first_day);
    }
    EXPECT_EQ(got, expected);
    for (std::size_t i = 1; i + 1 < months.size(); ++i) {
        EXPECT_EQ(months[i].length, months[i + 1].first_day - months[i].first_day)
            << date_of(months[i].first_day);
        EXPECT_TRUE(months[i].length == 29 || months[i].length == 30)
            << date_of(months[i].first_day);
    }
}

int anchor_month(int longitude) {
    return longitude == 0 ? 2 : longitude == 90 ? 5 : longitude == 180 ? 8 : 11;
}

struct anchor_at {
    std::size_t month; // index in swept()
    int mm;
};

// The anchors the sweep keeps: every 0/90/180/270 term of the range in its
// month; the only one that may not hold is the autumnal equinox of 2033.
std::vector<anchor_at> kept_anchors() {
    std::vector<anchor_at> anchors;
    int missed = 0;
    for (const principal_term& t : principal_terms()) {
        if (t.longitude % 90 != 0 || !in_range(t.jdn)) {
            continue;
        }
        const std::size_t i = month_holding(t.jdn);
        const swept_month& m = swept()[i];
        if (m.mm == anchor_month(t.longitude) && m.uruu == 'N') {
            anchors.push_back({i, m.mm});
            continue;
        }
        ++missed;
        EXPECT_EQ(t.longitude, 180) << date_of(t.jdn);
        EXPECT_EQ(date_of(m.first_day), "2033-9-23") << date_of(t.jdn);
        EXPECT_EQ(m.mm, 9);
    }
    EXPECT_EQ(missed, 1);
    return anchors;
}

TEST(CurrentSweep, EachSolsticeAndEquinoxLiesInItsMonthButTheAutumnOf2033) {
    EXPECT_GT(kept_anchors().size(), 900U);
}

TEST(CurrentSweep, ALeapMonthIsTheFirstTermlessLunationOfAStretchWithOneToSpare) {
    const auto& months = swept();
    // Which swept months hold a principal term.
    std::vector<bool> has_term(months.size(), false);
    for (const principal_term& t : principal_terms()) {
        if (in_range(t.jdn)) {
            has_term[month_holding(t.jdn)] = true;
        }
    }
    const std::vector<anchor_at> anchors = kept_anchors();
    std::vector<std::size_t> leaps_expected;
    for (std::size_t k = 0; k + 1 < anchors.size(); ++k) {
        const int lunations = static_cast<int>(anchors[k + 1].month - anchors[k].month);
        const int months_needed = (anchors[k + 1].mm - anchors[k].mm + 12) % 12;
        ASSERT_TRUE(lunations == months_needed || lunations == months_needed + 1)
            << date_of(months[anchors[k].month].first_day);
        if (lunations == months_needed + 1) {
            std::size_t j = anchors[k].month + 1;
            while (j < anchors[k + 1].month && has_term[j]) {
                ++j;
            }
            ASSERT_LT(j, anchors[k + 1].month);
            leaps_expected.push_back(j);
        }
    }
    std::vector<std::size_t> leaps;
    for (std::size_t i = 0; i < months.size(); ++i) {
        if (months[i].uruu == 'Y') {
            leaps.push_back(i);
        }
    }
    // The range begins and ends inside stretches: keep to the anchors' span.
    std::erase_if(leaps, [&](std::size_t i) {
        return i < anchors.front().month || i > anchors.back().month;
    });
    EXPECT_EQ(leaps, leaps_expected);
    // About seven leap months in nineteen years.
    EXPECT_GT(leaps.size(), 80U);
    EXPECT_LT(leaps.size(), 90U);
}

} // namespace
