// output_forms_test.cpp -- the one table of zarimek-cal's output forms
// (output_forms.h) against the parser that chooses a row, the usage line
// made of the rows and the errors that name them.
#include "arguments.h"
#include "options.h"
#include "output_forms.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using zarimek::cal::output_form_row;
using zarimek::cal::output_forms;

const output_form_row& chosen(const std::vector<std::string>& args) {
    static zarimek::cal::request kept; // form_of's row outlives the parse
    const zarimek::cal::parse_result parsed = zarimek::cal::parse_arguments(args);
    EXPECT_TRUE(parsed.ok.has_value()) << parsed.error;
    kept = parsed.ok.value_or(zarimek::cal::request{});
    return zarimek::cal::form_of(kept);
}

std::string error_of(const std::vector<std::string>& args) {
    const zarimek::cal::parse_result parsed = zarimek::cal::parse_arguments(args);
    EXPECT_FALSE(parsed.ok.has_value());
    return parsed.error;
}

// Each row is the one its command line chooses: its flag and positional
// arguments of its kind.
TEST(OutputForms, EachRowIsChosenByItsFlagAndArguments) {
    struct arguments_of {
        std::string_view flag;
        std::vector<std::string> args;
    };
    const arguments_of lines[] = {
        {"", {"2026", "12"}},
        {"", {"2026"}},
        {"-3", {"-3", "2026", "12"}},
        {"--json", {"--json", "2026", "1", "2026", "3"}},
        {"--ics", {"--ics", "2026", "2027-02"}},
        {"--pdf", {"--pdf", "2026-12", "-o", "x.pdf"}},
        {"--svg", {"--svg", "2026", "-o", "d/"}},
        {"--png", {"--png", "2026-01", "2026-02", "-o", "d/"}},
        {"--find", {"--find", "大安 土,日,祝", "2027"}},
        {"--find", {"--find", "大安", "--json", "2027-01-01", "2027-02"}},
        {"--find", {"--find", "大安", "--ics", "2027"}},
        {"--today", {"--today"}},
        {"--today", {"--date=2027-01-02", "--json"}},
        {"--today", {"--format=%K"}},
    };
    std::set<const output_form_row*> rows;
    for (const arguments_of& line : lines) {
        const output_form_row& row = chosen(line.args);
        EXPECT_EQ(row.flag, line.flag) << line.args.front();
        rows.insert(&row);
    }
    EXPECT_EQ(rows.size(), output_forms().size()) << "a row no command line chooses";
    for (const output_form_row& row : output_forms()) {
        EXPECT_NE(row.write, nullptr) << row.name;
        EXPECT_FALSE(row.name.empty());
        // A flag of a row is an option of the table of options.
        if (!row.flag.empty()) {
            EXPECT_NE(zarimek::cal::find_option(row.flag).entry, nullptr) << row.flag;
        }
    }
}

// The usage line and the head of --help name every row's usage, in order.
TEST(OutputForms, TheUsageLineIsMadeOfTheRows) {
    const std::string& usage = zarimek::cal::usage_line();
    const std::string& help = zarimek::cal::help_text();
    std::size_t at = 0;
    for (const output_form_row& row : output_forms()) {
        if (row.usage.empty()) {
            continue;
        }
        const std::size_t found = usage.find(row.usage, at);
        ASSERT_NE(found, std::string::npos) << row.usage;
        at = found;
        EXPECT_NE(help.find("zarimek-cal " + std::string(row.usage)), std::string::npos)
            << row.usage;
    }
    EXPECT_EQ(usage, "usage: zarimek-cal [OPTIONS] [YEAR [MONTH] | YEAR-MONTH] | --json [FROM "
                     "[TO]] | --ics FROM [TO] | --find EXPR [FROM [TO]] | --today "
                     "[--date=YYYY-MM-DD] [--format=FMT] | --pdf|--svg|--png FROM [TO] [-o FILE]");
}

// The errors that name forms take the names from the rows.
TEST(OutputForms, ErrorsNameTheFormsOfTheTable) {
    EXPECT_EQ(error_of({"--json", "--ics", "2026"}),
              "--json, --ics, --pdf, --svg and --png exclude each other");
    EXPECT_EQ(error_of({"-3", "--ics", "2026"}), "-3 does not go with --ics");
    EXPECT_EQ(error_of({"-1", "--svg", "2026", "-o", "d/"}),
              "-1 does not go with --pdf, --svg or --png");
    EXPECT_EQ(error_of({"--paper=a3", "2026", "12"}), "--paper goes with --pdf, --svg or --png");
    const std::string with = "--with goes with one month's view, --ics or the pages to print, "
                             "not with ";
    EXPECT_EQ(error_of({"--with=sekki", "--json", "2026"}),
              with + "--json (which takes sun, moonrise only)");
    EXPECT_TRUE(zarimek::cal::parse_arguments({"--with=sun,moonrise", "--json", "2026"}).ok);
    EXPECT_EQ(error_of({"--place=東京", "2026"}),
              "--place goes with --json, one month's view, --ics or the pages to print, not "
              "with the year view");
    EXPECT_TRUE(zarimek::cal::parse_arguments({"--place=東京", "--json", "2026"}).ok);
    EXPECT_EQ(error_of({"--with=sekki", "2026"}), with + "the year view");
    EXPECT_EQ(error_of({"--with=sekki", "-3"}), with + "-3");
    // And where a row takes it, it goes.
    EXPECT_TRUE(zarimek::cal::parse_arguments({"--with=sekki", "--ics", "2026"}).ok.has_value());
    EXPECT_TRUE(zarimek::cal::parse_arguments({"--with=all", "2026", "12"}).ok.has_value());
}

} // namespace
