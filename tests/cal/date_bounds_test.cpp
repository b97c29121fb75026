// The one grammar of zarimek-cal's dates (cal/date_bounds.h): a table of
// argument lists and what each reads as, or the argument its error names.
#include "date_bounds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zarimek::cal {
namespace {

struct Case {
    std::vector<std::string> args;
    std::size_t most;
    // The span read (first and last month), or the text the error holds.
    year_month first, last;
    std::string error;
    bool swapped = false;
};

TEST(DateBounds, OneGrammarForEveryForm) {
    const Case cases[] = {
        {{"2027"}, 2, {2027, 1}, {2027, 12}, ""},
        {{"2027", "5"}, 2, {2027, 5}, {2027, 5}, ""},
        {{"2027", "05"}, 2, {2027, 5}, {2027, 5}, ""},
        {{"2027-5"}, 2, {2027, 5}, {2027, 5}, ""},
        {{"2027-05", "2027-08"}, 2, {2027, 5}, {2027, 8}, ""},
        {{"2027", "5", "2027", "8"}, 2, {2027, 5}, {2027, 8}, ""},
        {{"2027", "5", "2028"}, 2, {2027, 5}, {2028, 12}, ""},
        {{"2026", "2027"}, 2, {2026, 1}, {2027, 12}, ""},
        {{"2026", "2027", "3"}, 2, {2026, 1}, {2027, 3}, ""},
        {{"2026-11", "2027", "2"}, 2, {2026, 11}, {2027, 2}, ""},
        {{"2027", "12"}, 2, {2027, 12}, {2027, 12}, ""},
        {{"5"}, 2, {5, 1}, {5, 12}, ""}, // a lone number is a year
        {{"12", "2026"}, 2, {}, {}, "\"12\"", true},
        {{"5", "2019", "6"}, 2, {}, {}, "\"5\"", true},
        {{"2027", "13"}, 2, {}, {}, "\"13\""},
        {{"2027", "5", "3"}, 2, {}, {}, "\"3\""},          // year 3 before May 2027
        {{"2027", "2026"}, 2, {}, {}, "\"2026\""},         // TO before FROM
        {{"2027", "2028", "2029"}, 2, {}, {}, "\"2029\""}, // a third date
        {{"2027", "2028"}, 1, {}, {}, "\"2028\""},         // one date only
        {{"2027-13"}, 2, {}, {}, "\"2027-13\""},
        {{"2027-"}, 2, {}, {}, "\"2027-\""},
        {{"2027-5-1"}, 2, {}, {}, "\"2027-5-1\""},
        {{"20x7"}, 2, {}, {}, "\"20x7\""},
        {{"0"}, 2, {}, {}, "\"0\""},
        {{"10000"}, 2, {}, {}, "\"10000\""},
    };
    for (const Case& c : cases) {
        std::string where;
        for (const std::string& a : c.args) {
            where += a + " ";
        }
        const bounds_read read = read_bounds(c.args, c.most);
        std::string error = read.error;
        std::optional<date_bound> span;
        if (error.empty()) {
            span = span_of(read.dates, error);
        }
        if (c.error.empty()) {
            ASSERT_TRUE(span) << where << error;
            EXPECT_EQ(span->first, c.first) << where;
            EXPECT_EQ(span->last, c.last) << where;
        } else {
            EXPECT_FALSE(span) << where;
            EXPECT_NE(error.find(c.error), std::string::npos) << where << ": " << error;
        }
        EXPECT_EQ(read.swapped.has_value(), c.swapped) << where;
    }
}

TEST(DateBounds, ALoneYearIsMarkedAsSuch) {
    EXPECT_TRUE(read_bounds({"5"}, 1).dates.at(0).year_only);
    EXPECT_FALSE(read_bounds({"2027", "5"}, 1).dates.at(0).year_only);
    EXPECT_STREQ(month_name(5), "May");
    EXPECT_STREQ(month_name(12), "December");
}

} // namespace
} // namespace zarimek::cal
