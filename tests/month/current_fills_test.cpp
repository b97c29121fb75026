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

using month_test::rules_scope;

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
    zarimek::ym2rcal(y, m);
    zarimek::ym2kcal(y, m);
    const auto& r = zarimek::rokuyo_model();
    const auto& k = zarimek::kyureki_model();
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
    const rules_scope scope(zarimek::current_rules());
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
    const rules_scope scope(zarimek::current_rules());
    zarimek::ym2rcal(2026, 12);
    const cell c20 = of_day(2026, 12, 20);
    EXPECT_EQ(utf8(zarimek::rokuyo_model().line0_data), "１２月");
    EXPECT_EQ(utf8(zarimek::rokuyo_model().line2_data[c20.column][c20.row]), "仏滅"); // 11/12
    zarimek::ym2kcal(2026, 12);
    EXPECT_EQ(utf8(zarimek::kyureki_model().line2_data[c20.column][c20.row]),
              utf8(zarimek::hiQ_data[11]));
    // Sundays stay red, Saturdays blue.
    EXPECT_EQ(zarimek::kyureki_model().line3_data[0][c20.row], 0);
    EXPECT_EQ(zarimek::kyureki_model().line3_data[6][c20.row], 6);
}

// The 祝祭日 of the decrees are red in both calendars under the current rules:
// 1930-10-17 (神嘗祭, a Friday) and 11-03 (明治節, a Monday), not the Monday
// 11-24 after 新嘗祭 on a Sunday; the classic table leaves 10-17 black.
TEST(CurrentFills, TheDecreesDaysOffAreRed) {
    const auto colours = [](int y, int m, int d) {
        zarimek::ym2rcal(y, m);
        zarimek::ym2kcal(y, m);
        const cell c = of_day(y, m, d);
        return std::pair<int, int>{zarimek::rokuyo_model().line3_data[c.column][c.row],
                                   zarimek::kyureki_model().line3_data[c.column][c.row]};
    };
    {
        const rules_scope scope(zarimek::current_rules());
        EXPECT_EQ(colours(1930, 10, 17), std::pair(0, 0));
        EXPECT_EQ(colours(1930, 11, 3), std::pair(0, 0));
        EXPECT_EQ(colours(1930, 11, 24), std::pair(1, 1));
        EXPECT_EQ(colours(1930, 10, 16), std::pair(4, 4));
    }
    EXPECT_EQ(colours(1930, 10, 17), std::pair(5, 5));
}

TEST(CurrentFills, December2033CarriesTheLeapEleventhMonth) {
    const rules_scope scope(zarimek::current_rules());
    zarimek::ym2kcal(2033, 12);
    const auto& k = zarimek::kyureki_model();
    EXPECT_EQ(k.line00_data, zarimek::kyu_sign); // the 1st is in month 11 itself
    EXPECT_EQ(utf8(k.line0_data), utf8(zarimek::kyu_tuki_data[10]));
    const cell c21 = of_day(2033, 12, 21);
    const cell c22 = of_day(2033, 12, 22);
    EXPECT_EQ(k.line2_data[c21.column][c21.row][4], '\0');
    EXPECT_EQ(k.line2_data[c22.column][c22.row][4], zarimek::leap_mark);
    EXPECT_EQ(utf8(k.line2_data[c22.column][c22.row]), utf8(zarimek::hiQ_data[0]) + "ｳ");
    // January 2034 begins in the leap month: the title says so.
    zarimek::ym2kcal(2034, 1);
    EXPECT_EQ(k.line00_data, zarimek::kyu_leap_sign);
}

TEST(CurrentFills, TheClassicRulesCannotDateTheseMonths) {
    // The classic table ends in 2020: blank cells, as before.
    zarimek::ym2rcal(2026, 12);
    const cell c20 = of_day(2026, 12, 20);
    EXPECT_EQ(utf8(zarimek::rokuyo_model().line2_data[c20.column][c20.row]), "    ");
    EXPECT_EQ(&zarimek::active_rules(), &zarimek::classic_rules());
}

} // namespace
