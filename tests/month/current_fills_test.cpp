// Both month fills under the current rules: every cell of a few months
// against the conversion of its day, the title and leap mark, and the same
// months under the classic rules (which cannot date them) for contrast.
#include "current/current.h"
#include "month/kyureki_labels.h"
#include "month/month.h"
#include "month/rules.h"
#include "month_test_support.h"
#include "text/cp932.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

using zarimek::jst_midnight;

const zarimek::rule_set& current = zarimek::current_rules();
const zarimek::rule_set& classic = zarimek::classic_rules();

template <std::size_t N>
std::string utf8(const std::array<char, N>& field) {
    return zarimek::cp932::to_utf8(zarimek::grid_text(field));
}

struct cell {
    std::size_t column, row;
};
cell of_day(int y, int m, int d) {
    const int at = zarimek::ad2youbi(jst_midnight(y, m, 1)) + d - 1;
    return {static_cast<std::size_t>(at % 7), static_cast<std::size_t>(at / 7)};
}

int days_in(int y, int m) {
    return zarimek::civil::to_jdn({m == 12 ? y + 1 : y, m == 12 ? 1 : m + 1, 1}) -
           zarimek::civil::to_jdn({y, m, 1});
}

// Every day's cells of both calendars against lunisolar_date of that day.
void expect_month_follows_conversion(int y, int m) {
    const zarimek::rokuyo_calendar r = zarimek::ym2rcal(current, y, m);
    const zarimek::kyureki_calendar k = zarimek::ym2kcal(current, y, m);
    for (int d = 1; d <= days_in(y, m); ++d) {
        const zarimek::qreki_parameter q = zarimek::current::lunisolar_date(jst_midnight(y, m, d));
        ASSERT_NE(q.mm, 0) << y << "-" << m << "-" << d;
        const cell c = of_day(y, m, d);
        EXPECT_EQ(utf8(r.line2_data[c.column][c.row]),
                  zarimek::cp932::to_utf8(zarimek::rno2name((q.mm + q.dd - 1) % 6)))
            << y << "-" << m << "-" << d;
        std::string lower(zarimek::hiQ_data[static_cast<std::size_t>(q.dd - 1)].data());
        if (q.uruu == 'Y') {
            lower += zarimek::leap_mark;
        }
        EXPECT_EQ(utf8(k.line2_data[c.column][c.row]), zarimek::cp932::to_utf8(lower))
            << y << "-" << m << "-" << d;
    }
    const zarimek::qreki_parameter first = zarimek::current::lunisolar_date(jst_midnight(y, m, 1));
    EXPECT_EQ(k.line00_data, first.uruu == 'Y' ? zarimek::kyu_leap_sign : zarimek::kyu_sign);
    EXPECT_EQ(utf8(k.line0_data),
              utf8(zarimek::kyu_tuki_data[static_cast<std::size_t>(first.mm - 1)]));
}

TEST(CurrentFills, EveryCellFollowsTheConversion) {
    const struct {
        int y, m;
    } months[] = {{1870, 1},  {1871, 1}, {1985, 2},  {2017, 6}, {2026, 2},
                  {2026, 12}, {2033, 9}, {2033, 12}, {2034, 1}, {2100, 12}};
    for (const auto& ym : months) {
        SCOPED_TRACE(std::to_string(ym.y) + "-" + std::to_string(ym.m));
        expect_month_follows_conversion(ym.y, ym.m);
    }
}

TEST(CurrentFills, December2026InBothCalendars) {
    const zarimek::rokuyo_calendar r = zarimek::ym2rcal(current, 2026, 12);
    const cell c20 = of_day(2026, 12, 20);
    EXPECT_EQ(utf8(r.line0_data), "１２月");
    EXPECT_EQ(utf8(r.line2_data[c20.column][c20.row]), "仏滅"); // 11/12
    const zarimek::kyureki_calendar k = zarimek::ym2kcal(current, 2026, 12);
    EXPECT_EQ(utf8(k.line2_data[c20.column][c20.row]), utf8(zarimek::hiQ_data[11]));
    // Sundays stay red, Saturdays blue.
    EXPECT_EQ(k.line3_data[0][c20.row], 0);
    EXPECT_EQ(k.line3_data[6][c20.row], 6);
}

// The 祝祭日 of the decrees are red in both calendars under the current rules:
// 1930-10-17 (神嘗祭, a Friday) and 11-03 (明治節, a Monday), not the Monday
// 11-24 after 新嘗祭 on a Sunday; the classic table leaves 10-17 black.
TEST(CurrentFills, TheDecreesDaysOffAreRed) {
    const auto colours = [](const zarimek::rule_set& rules, int y, int m, int d) {
        const cell c = of_day(y, m, d);
        return std::pair<int, int>{zarimek::ym2rcal(rules, y, m).line3_data[c.column][c.row],
                                   zarimek::ym2kcal(rules, y, m).line3_data[c.column][c.row]};
    };
    EXPECT_EQ(colours(current, 1930, 10, 17), std::pair(0, 0));
    EXPECT_EQ(colours(current, 1930, 11, 3), std::pair(0, 0));
    EXPECT_EQ(colours(current, 1930, 11, 24), std::pair(1, 1));
    EXPECT_EQ(colours(current, 1930, 10, 16), std::pair(4, 4));
    EXPECT_EQ(colours(classic, 1930, 10, 17), std::pair(5, 5));
}

TEST(CurrentFills, December2033CarriesTheLeapEleventhMonth) {
    zarimek::kyureki_calendar k = zarimek::ym2kcal(current, 2033, 12);
    EXPECT_EQ(k.line00_data, zarimek::kyu_sign); // the 1st is in month 11 itself
    EXPECT_EQ(utf8(k.line0_data), utf8(zarimek::kyu_tuki_data[10]));
    const cell c21 = of_day(2033, 12, 21);
    const cell c22 = of_day(2033, 12, 22);
    EXPECT_EQ(k.line2_data[c21.column][c21.row][4], '\0');
    EXPECT_EQ(k.line2_data[c22.column][c22.row][4], zarimek::leap_mark);
    EXPECT_EQ(utf8(k.line2_data[c22.column][c22.row]), utf8(zarimek::hiQ_data[0]) + "ｳ");
    // January 2034 begins in the leap month: the title says so.
    k = zarimek::ym2kcal(current, 2034, 1);
    EXPECT_EQ(k.line00_data, zarimek::kyu_leap_sign);
}

TEST(CurrentFills, TheClassicRulesCannotDateTheseMonths) {
    // The classic table ends in 2020: blank cells, as before.
    const zarimek::rokuyo_calendar r = zarimek::ym2rcal(classic, 2026, 12);
    const cell c20 = of_day(2026, 12, 20);
    EXPECT_EQ(utf8(r.line2_data[c20.column][c20.row]), "    ");
}

} // namespace
