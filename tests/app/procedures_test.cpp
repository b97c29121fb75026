// The checks of the requested date and the command filtering of the dialog
// procedures, called directly.
#include "app/ZARIMEK.h"
#include "app/zarimek_ids.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string_view>

namespace {

struct date_case {
    const char* year; // CP932 bytes, as the date dialog stores them
    const char* month;
    int inchk;      // Inchk's result
    int year_of_me; // the numbers it leaves
    int month_of_me;
    int ymdchk; // YMDchk's result after it
};

// The texts here are already cut to 4 and 2 bytes, as the date dialog cuts
// them.  Full-width digits are written as their Shift-JIS bytes.
const date_case kDates[] = {
    {"2019", "5", 1, 2019, 5, 1},
    {"0612", "1", 1, 612, 1, 1}, // leading zero: 612, the lowest year
    {"612", "01", 1, 612, 1, 1},
    {"611", "1", 1, 611, 1, 0},
    {"613", "1", 1, 613, 1, 1},
    {"2019", "12", 1, 2019, 12, 1},
    {"2020", "1", 1, 2020, 1, 0},
    {"9999", "99", 1, 9999, 99, 0},
    {"2019", "0", 1, 2019, 0, 0},
    {"2019", "00", 1, 2019, 0, 0},
    {"2019", "13", 1, 2019, 13, 0},
    {"", "5", 1, 0, 5, 0}, // an empty text passes Inchk, fails YMDchk
    {"2019", "", 1, 2019, 0, 0},
    {"", "", 1, 0, 0, 0},
    {" 201", "5", 0, 201, 5, 0}, // a space is not a digit, and is skipped
    {"201.", "5", 0, 201, 5, 0},
    {"+201", "5", 0, 201, 5, 0},
    {"-201", "5", 0, 201, 5, 0},
    {"\x82\x51\x82\x4f", "5", 0, 0, 5, 0}, // "２０": every byte is bad
    {"20x9", "13", 0, 209, 13, 0},         // bad in one field, the other out of range
    {"2019", "1\x81", 0, 2019, 1, 1},      // a lead byte counts too
    {"2019", "\xff", 0, 2019, 0, 0},
};

TEST(RequestedDate, InchkCountsBadBytesAndYmdchkTheBounds) {
    for (const date_case& c : kDates) {
        SCOPED_TRACE(testing::Message() << "year '" << c.year << "' month '" << c.month << "'");
        std::strcpy(my_year, c.year);
        std::strcpy(my_month, c.month);
        YEAR_OF_ME = -1;
        MONTH_OF_ME = -1;
        EXPECT_EQ(Inchk(), c.inchk);
        EXPECT_EQ(YEAR_OF_ME, c.year_of_me);
        EXPECT_EQ(MONTH_OF_ME, c.month_of_me);
        EXPECT_EQ(YMDchk(), c.ymdchk);
        // The texts are never changed by the checks.
        EXPECT_STREQ(my_year, c.year);
        EXPECT_STREQ(my_month, c.month);
    }
}

TEST(RequestedDate, YmdchkReadsOnlyTheNumbers) {
    std::strcpy(my_year, "abcd");
    std::strcpy(my_month, "xy");
    YEAR_OF_ME = 2019;
    MONTH_OF_ME = 12;
    EXPECT_EQ(YMDchk(), 1);
    YEAR_OF_ME = -2019;
    EXPECT_EQ(YMDchk(), 0);
}

struct procedure_case {
    std::string_view name;
    DLGPROC proc;
    WPARAM own_id;
};

const procedure_case kProcedures[] = {
    {"CALPROCEDURE", CALPROCEDURE, IDC_ROKUYO_END},
    {"DIAPROCEDURE", DIAPROCEDURE, IDC_DATE_DONE},
    {"ABOUT", ABOUT, IDC_ABOUT_OK},
    {"CHUUKOKU", CHUUKOKU, IDC_CHUUKOKU_OK},
    {"CHUUKOKU2", CHUUKOKU2, IDC_CHUUKOKU2_OK},
    {"CHUUKOKU3", CHUUKOKU3, IDC_CHUUKOKU3_OK},
    {"KYUPROCEDURE", KYUPROCEDURE, IDC_KYUREKI_END},
    {"REKIPROCEDURE", REKIPROCEDURE, IDC_REKICHU_END},
};

// Every command but the dialog's own button is left alone (FALSE), and so is
// every message a dialog procedure has no business with.
TEST(DialogProcedures, IgnoreEveryCommandButTheirOwnButton) {
    for (const procedure_case& p : kProcedures) {
        SCOPED_TRACE(p.name);
        for (WPARAM id = 0; id < 200; id++) {
            if (id != p.own_id) {
                EXPECT_EQ(p.proc(nullptr, WM_COMMAND, id, 0), FALSE) << "id " << id;
            }
        }
        EXPECT_EQ(p.proc(nullptr, WM_COMMAND, static_cast<WPARAM>(p.own_id + 0x100), 0), FALSE);
        for (UINT msg : {WM_CREATE, WM_DESTROY, WM_CLOSE, WM_KEYDOWN, WM_CHAR, WM_LBUTTONDOWN,
                         WM_SYSCOMMAND}) {
            EXPECT_EQ(p.proc(nullptr, msg, p.own_id, 0), FALSE) << "message " << msg;
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
