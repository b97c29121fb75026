// ym2rcal and ym2kcal on real months of the table: the cells around the
// start of a lunar month, the leap mark and its removal by a re-fill, the
// titles, months outside the table and months that are no months.
#include "lunisolar_test_support.h"
#include "month/kyureki_labels.h"
#include "month/month.h"
#include "month/rules.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using lunisolar_test::utf8;

// The models of the last fills, kept as the window keeps those its dialogs
// paint (the fills return them).
zarimek::rokuyo_calendar rokuyo;
zarimek::kyureki_calendar kyureki;

// The cell of day d of a month whose 1st falls on weekday `first`.
struct place {
    std::size_t column, row;
};
place of_day(int y, int m, int d) {
    const int at = independent::weekday(y, m, 1) + d - 1;
    return {static_cast<std::size_t>(at % 7), static_cast<std::size_t>(at / 7)};
}

std::string rokuyo_lower(int y, int m, int d) {
    const place p = of_day(y, m, d);
    return utf8(rokuyo.line2_data[p.column][p.row]);
}

std::string kyureki_lower(int y, int m, int d) {
    const place p = of_day(y, m, d);
    return utf8(kyureki.line2_data[p.column][p.row]);
}

struct lower_case {
    int d;
    const char* text;
};

TEST(Ym2rcal, NamesRestartAtEachLunarMonth) {
    // May 2019: 3/27 on the 1st, 4/1 on the 5th, 4/27 on the 31st.
    rokuyo = zarimek::ym2rcal(zarimek::classic_rules(), 2019, 5);
    EXPECT_EQ(utf8(rokuyo.line0_data), " ５ 月");
    const lower_case cases[] = {{1, "大安"}, {2, "赤口"}, {3, "先勝"},  {4, "友引"},
                                {5, "仏滅"}, {6, "大安"}, {30, "大安"}, {31, "赤口"}};
    for (const lower_case& c : cases) {
        EXPECT_EQ(rokuyo_lower(2019, 5, c.d), c.text) << c.d;
    }
    // 1 Feb 2014 is 1/2 (after 1/1 on 31 January); 1 Mar 2014 is 2/1.
    rokuyo = zarimek::ym2rcal(zarimek::classic_rules(), 2014, 3);
    EXPECT_EQ(rokuyo_lower(2014, 3, 1), "友引");  // (2 + 1 - 1) mod 6
    EXPECT_EQ(rokuyo_lower(2014, 3, 30), "先勝"); // 2/30
    EXPECT_EQ(rokuyo_lower(2014, 3, 31), "先負"); // 3/1
    // Leap 5th month of 2017 from 24 June: the names of month 5.
    rokuyo = zarimek::ym2rcal(zarimek::classic_rules(), 2017, 6);
    EXPECT_EQ(rokuyo_lower(2017, 6, 23), "先負"); // 5/29
    EXPECT_EQ(rokuyo_lower(2017, 6, 24), "大安"); // leap 5/1
}

TEST(Ym2rcal, RefillIsIdenticalAndMonthsWithoutDatesAreBlank) {
    rokuyo = zarimek::ym2rcal(zarimek::classic_rules(), 2017, 6);
    const zarimek::rokuyo_calendar june = rokuyo;
    rokuyo = zarimek::ym2rcal(zarimek::classic_rules(), 2019, 2);
    rokuyo = zarimek::ym2rcal(zarimek::classic_rules(), 2017, 6);
    EXPECT_EQ(june.line0_data, rokuyo.line0_data);
    EXPECT_EQ(june.line1_data, rokuyo.line1_data);
    EXPECT_EQ(june.line2_data, rokuyo.line2_data);
    EXPECT_EQ(june.line3_data, rokuyo.line3_data);

    rokuyo = zarimek::ym2rcal(zarimek::classic_rules(), 1869, 12);
    const auto& model = rokuyo;
    EXPECT_EQ(utf8(model.line0_data), "１２月");
    EXPECT_EQ(utf8(model.line1_data[3][0]), " １ "); // 1 Dec 1869 was a Wednesday
    EXPECT_EQ(model.line3_data[4][3], 0);            // 23 Dec, a holiday
    for (const auto& column : model.line2_data) {
        for (const auto& cell : column) {
            EXPECT_EQ(utf8(cell), "    ");
        }
    }
}

TEST(Ym2kcal, LeapMonthBeginningMidMonth) {
    kyureki = zarimek::ym2kcal(zarimek::classic_rules(), 2017, 6);
    const auto& model = kyureki;
    EXPECT_EQ(utf8(model.line00_data), "  旧"); // from the 1st, 5/7
    EXPECT_EQ(utf8(model.line0_data), "  皐月");
    EXPECT_EQ(kyureki_lower(2017, 6, 1), " 七 ");
    EXPECT_EQ(kyureki_lower(2017, 6, 23), "弐九");
    EXPECT_EQ(kyureki_lower(2017, 6, 24), " 壱 ｳ");
    EXPECT_EQ(kyureki_lower(2017, 6, 30), " 七 ｳ");
    for (int d = 1; d <= 30; ++d) {
        const place p = of_day(2017, 6, d);
        const auto& cell = model.line2_data[p.column][p.row];
        EXPECT_EQ(static_cast<unsigned char>(cell[4]), d >= 24 ? 0xB3 : 0x00) << d;
        EXPECT_EQ(cell[5], '\0') << d;
    }
}

TEST(Ym2kcal, FirstInALeapMonthAndTheMarkGoneAfterARefill) {
    kyureki = zarimek::ym2kcal(zarimek::classic_rules(), 2017, 7);
    const auto& model = kyureki;
    EXPECT_EQ(utf8(model.line00_data), "旧閏");
    EXPECT_EQ(utf8(model.line0_data), "  皐月");
    EXPECT_EQ(kyureki_lower(2017, 7, 1), " 八 ｳ");
    EXPECT_EQ(kyureki_lower(2017, 7, 22), "弐九ｳ");
    EXPECT_EQ(kyureki_lower(2017, 7, 23), " 壱 "); // 6/1, no mark
    EXPECT_EQ(kyureki_lower(2017, 7, 31), " 九 ");

    kyureki = zarimek::ym2kcal(zarimek::classic_rules(), 2017, 9);
    EXPECT_EQ(utf8(model.line00_data), "  旧");
    for (const auto& column : model.line2_data) {
        for (const auto& cell : column) {
            EXPECT_EQ(cell[4], '\0');
            EXPECT_EQ(cell[5], '\0');
        }
    }
}

struct title_case {
    int y, m;
    const char* sign;
    const char* name;
};

TEST(Ym2kcal, TitlesNameTheMonthOfTheFirst) {
    const title_case cases[] = {
        {2014, 2, "  旧", "  睦月"},  // 1/2 on the 1st
        {2017, 8, "  旧", "水無月"},  // 6/10
        {2017, 12, "  旧", "神無月"}, // 10/14
        {2014, 1, "  旧", "  師走"},  // 12/1; 1/1 begins on the 31st
        {2014, 3, "  旧", "  如月"},  // 2/1; 3/1 begins on the 31st
        {1870, 1, "    ", "    "},    // no lunisolar date on the 1st
        {1870, 2, "  旧", "  睦月"},  // 1/1 on the 1st
        {1850, 6, "    ", "    "},
    };
    for (const title_case& c : cases) {
        kyureki = zarimek::ym2kcal(zarimek::classic_rules(), c.y, c.m);
        EXPECT_EQ(utf8(kyureki.line00_data), c.sign) << c.y << "-" << c.m;
        EXPECT_EQ(utf8(kyureki.line0_data), c.name) << c.y << "-" << c.m;
    }
    // 水無月 and 神無月 fill the six bytes, with no leading spaces.
    kyureki = zarimek::ym2kcal(zarimek::classic_rules(), 2017, 8);
    EXPECT_EQ(std::strlen(kyureki.line0_data.data()), 6u);
    EXPECT_NE(kyureki.line0_data[0], ' ');
}

TEST(Ym2kcal, DayLabelsOfTheTensAndJanuary1870) {
    // January 2014: 12/1 .. 12/30, then 1/1.
    kyureki = zarimek::ym2kcal(zarimek::classic_rules(), 2014, 1);
    const lower_case cases[] = {{10, " 十 "}, {11, "拾一"}, {20, "弐十"},
                                {21, "弐一"}, {30, "参十"}, {31, " 壱 "}};
    for (const lower_case& c : cases) {
        EXPECT_EQ(kyureki_lower(2014, 1, c.d), c.text) << c.d;
    }
    // January 1870 has no dates; 1 February is 1/1.
    kyureki = zarimek::ym2kcal(zarimek::classic_rules(), 1870, 1);
    EXPECT_EQ(kyureki_lower(1870, 1, 31), "    ");
    kyureki = zarimek::ym2kcal(zarimek::classic_rules(), 1870, 2);
    EXPECT_EQ(kyureki_lower(1870, 2, 1), " 壱 ");
    EXPECT_EQ(kyureki_lower(1870, 2, 28), "弐八");
}

TEST(Fills, MonthsThatAreNoMonthsLeaveACleanGrid) {
    for (const int m : {0, 13, -1, 99}) {
        rokuyo = zarimek::ym2rcal(zarimek::classic_rules(), 2019, m);
        kyureki = zarimek::ym2kcal(zarimek::classic_rules(), 2019, m);
        for (std::size_t i = 0; i < 7; ++i) {
            for (std::size_t j = 0; j < 6; ++j) {
                EXPECT_EQ(utf8(rokuyo.line1_data[i][j]), "    ");
                EXPECT_EQ(utf8(rokuyo.line2_data[i][j]), "    ");
                EXPECT_EQ(utf8(kyureki.line2_data[i][j]), "    ");
                EXPECT_EQ(kyureki.line3_data[i][j], static_cast<std::int16_t>(i));
            }
        }
        EXPECT_EQ(utf8(rokuyo.line0_data), "    ");
        EXPECT_EQ(utf8(kyureki.line0_data), "    ");
    }
}

} // namespace
