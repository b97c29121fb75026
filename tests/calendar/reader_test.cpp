// The two readers on small tables: markers, where they read, how fields
// read, duncan3's months, and a table that cannot be opened.
#include "ddat_fixture.h"

#include <cstdio>
#include <string>

namespace zarimek::test {
namespace {

using Readers = ScratchDir;

// Every byte other than the placed ones reads 88: a reader that misses its
// line or its columns by one cannot give the placed day.
TEST_F(Readers, ReadTheLineAtYearOffsetAndTheMonthColumns) {
    struct test_case {
        int year, month;
        std::size_t offset; // byte of the month's field in the file
    };
    const test_case cases[] = {
        {1870, 1, 623 + 7},      {1870, 3, 623 + 19},   {1870, 12, 623 + 73},
        {2020, 1, 13973 + 7},    {2020, 3, 13973 + 19}, {2020, 12, 13973 + 73},
        {1945, 7, 82 * 89 + 43},
    };
    for (const test_case& c : cases) {
        table_text table;
        table.text().replace(c.offset, 2, "17");
        install(table.text());
        const time_parameter t = duncan2(request(c.year, c.month));
        EXPECT_EQ(t.yyyy, c.year) << c.year << "-" << c.month;
        EXPECT_EQ(t.mm, c.month) << c.year << "-" << c.month;
        EXPECT_EQ(t.dd, 17) << c.year << "-" << c.month;
    }
}

// A different day in every field of every year: all 1812 lookups.
TEST_F(Readers, EveryYearAndMonthReadsItsOwnField) {
    table_text table;
    auto day_of = [](int y, int m) { return (y * 13 + m * 7) % 31 + 1; };
    for (int y = 1870; y <= 2020; ++y) {
        for (int m = 1; m <= 12; ++m) {
            char field[3];
            std::snprintf(field, sizeof field, "%2d", day_of(y, m));
            table.place(y, 6 * (m - 1) + 7, field);
        }
    }
    install(table.text());
    for (int y = 1870; y <= 2020; ++y) {
        for (int m = 1; m <= 12; ++m) {
            const time_parameter t = duncan2(request(y, m));
            ASSERT_EQ(t.dd, day_of(y, m)) << y << "-" << m;
            ASSERT_EQ(t.yyyy, y);
            ASSERT_EQ(t.mm, m);
        }
    }
}

TEST_F(Readers, FieldsReadAsAtoi) {
    struct test_case {
        const char* field;
        int day;
    };
    const test_case cases[] = {{" 7", 7}, {"07", 7}, {"7 ", 7},  {"  ", 0},
                               {" 9", 9}, {"+5", 5}, {"31", 31}, {"-3", -3}};
    for (const test_case& c : cases) {
        table_text table;
        table.place(1900, 6 * 4 + 7, c.field);
        install(table.text());
        const time_parameter t = duncan2(request(1900, 5));
        EXPECT_EQ(t.yyyy, 1900) << '"' << c.field << '"';
        EXPECT_EQ(t.mm, 5) << '"' << c.field << '"';
        EXPECT_EQ(t.dd, c.day) << '"' << c.field << '"';
    }
}

TEST_F(Readers, NinetyNineIsTheNoNewMoonMarker) {
    table_text table;
    table.place(1900, 13, "99").place(1900, 76, "99").place(1900, 81, "99").place(1900, 85, "99");
    install(table.text());
    expect_no_new_moon(duncan2(request(1900, 2)));
    expect_no_new_moon(duncan3(request(1900, 2)));
    expect_no_new_moon(duncan3(request(1900, 7)));
}

TEST_F(Readers, OutOfRangeWithoutOpeningTheFile) {
    // No d.dat here: a reader that opened it would print and raise the flag.
    const int cases[][2] = {{1869, 1},    {2021, 1},  {1870, 0}, {1870, 13},
                            {-999, -999}, {9999, 99}, {1900, -1}};
    for (const auto& c : cases) {
        ::testing::internal::CaptureStdout();
        const time_parameter a = duncan2(request(c[0], c[1]));
        const time_parameter b = duncan3(request(c[0], c[1]));
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
        for (const time_parameter& t : {a, b}) {
            EXPECT_EQ(t.yyyy, kOutOfRange) << c[0] << "-" << c[1];
            EXPECT_EQ(t.mm, kOutOfRange);
            EXPECT_EQ(t.dd, kOutOfRange);
        }
    }
    EXPECT_FALSE(ddat_open_failed());
}

TEST_F(Readers, OnlyYearAndMonthOfTheRequestMatterAndTheTimeFieldsAreZero) {
    table_text table;
    table.place(1990, 6 * 5 + 7, "23").place(1990, 76, " 6").place(1990, 79, "30");
    install(table.text());
    time_parameter odd = request(1990, 6);
    odd.dd = 31;
    odd.time = 12.5;
    odd.min = 7.0;
    odd.sec = 3.0;
    odd.lon = 0.0;
    for (const time_parameter& t : {duncan2(odd), duncan3(odd)}) {
        EXPECT_EQ(t.yyyy, 1990);
        EXPECT_EQ(t.mm, 6);
        EXPECT_EQ(t.time, 0.0);
        EXPECT_EQ(t.min, 0.0);
        EXPECT_EQ(t.sec, 0.0);
        EXPECT_EQ(t.lon, 0.0);
    }
    EXPECT_EQ(duncan2(odd).dd, 23);
    EXPECT_EQ(duncan3(odd).dd, 30);
}

TEST_F(Readers, Duncan3MatchesTheMonthByValue) {
    for (const char* month : {" 3", "03", "3 ", "+3"}) {
        table_text table;
        table.place(1950, 76, month).place(1950, 79, "31").place(1950, 81, "99");
        table.place(1950, 85, "99");
        install(table.text());
        const time_parameter t = duncan3(request(1950, 3));
        EXPECT_EQ(t.yyyy, 1950) << '"' << month << '"';
        EXPECT_EQ(t.mm, 3);
        EXPECT_EQ(t.dd, 31);
        expect_no_new_moon(duncan3(request(1950, 4)));
        expect_no_new_moon(duncan3(request(1950, 13 - 3 * 4))); // January
    }
}

TEST_F(Readers, Duncan3GivesColumns85And86ToEveryOtherMonth) {
    table_text table;
    table.place(1950, 76, " 5").place(1950, 79, "30").place(1950, 81, "99");
    table.place(1950, 85, "12");
    install(table.text());
    EXPECT_EQ(duncan3(request(1950, 5)).dd, 30);
    for (int m : {1, 4, 6, 12}) {
        const time_parameter t = duncan3(request(1950, m));
        EXPECT_EQ(t.yyyy, 1950);
        EXPECT_EQ(t.mm, m);
        EXPECT_EQ(t.dd, 12);
    }
}

// Two months of one year with two new moons (February holds none): the
// second month and its day stand in columns 81-82 and 83-84.
TEST_F(Readers, Duncan3FindsTheSecondMonthWithTwoNewMoons) {
    table_text table;
    table.place(1938, 76, " 1").place(1938, 79, "31").place(1938, 81, " 4");
    table.place(1938, 83, "30").place(1938, 85, "99");
    install(table.text());
    const time_parameter jan = duncan3(request(1938, 1));
    const time_parameter apr = duncan3(request(1938, 4));
    EXPECT_EQ(jan.mm, 1);
    EXPECT_EQ(jan.dd, 31);
    EXPECT_EQ(apr.yyyy, 1938);
    EXPECT_EQ(apr.mm, 4);
    EXPECT_EQ(apr.dd, 30);
    for (int m : {2, 3, 5, 12}) {
        expect_no_new_moon(duncan3(request(1938, m)));
    }
    // The first month wins where both name the same.
    table.place(1938, 81, " 1");
    install(table.text());
    EXPECT_EQ(duncan3(request(1938, 1)).dd, 31);
    // A table that keeps other things in those columns names no second month.
    table.place(1938, 81, "ab");
    install(table.text());
    EXPECT_EQ(duncan3(request(1938, 1)).dd, 31);
    expect_no_new_moon(duncan3(request(1938, 4)));
}

TEST_F(Readers, MissingFilePrintsTheMessageRaisesTheFlagAndGivesNoNewMoon) {
    // A previous good answer must not come back as the answer to this one.
    table_text table;
    table.place(1900, 7, "15").place(1900, 76, " 1").place(1900, 79, "30");
    install(table.text());
    ASSERT_EQ(duncan2(request(1900, 1)).dd, 15);
    ASSERT_EQ(duncan3(request(1900, 1)).dd, 30);
    ASSERT_FALSE(ddat_open_failed());
    std::filesystem::remove(dir_ / "d.dat");

    const std::string message = "データ・ファイルがありませ～ん！\n";
    ::testing::internal::CaptureStdout();
    const time_parameter a = duncan2(request(1900, 1));
    std::fflush(stdout);
    const std::string printed_a = ::testing::internal::GetCapturedStdout();
    ::testing::internal::CaptureStdout();
    const time_parameter b = duncan3(request(1900, 1));
    std::fflush(stdout);
    const std::string printed_b = ::testing::internal::GetCapturedStdout();

    EXPECT_EQ(printed_a, message);
    EXPECT_EQ(printed_b, message);
    EXPECT_EQ(message.size(), 33u); // 16 Shift-JIS characters and a line feed
    expect_no_new_moon(a);
    expect_no_new_moon(b);
    EXPECT_TRUE(ddat_open_failed());
    ddat_clear_open_failed();
    EXPECT_FALSE(ddat_open_failed());
    // The flag stays down once the table is back.
    install(table.text());
    EXPECT_EQ(duncan2(request(1900, 1)).dd, 15);
    EXPECT_FALSE(ddat_open_failed());
}

} // namespace
} // namespace zarimek::test
