// output_forms.h -- the one table of zarimek-cal's output forms: a row a
// form, with its flag, its positional arguments, what goes with it and the
// writer that makes it.  The argument parser (arguments.cpp) checks a
// request against its form's row, the usage line and the head of --help
// (help_text.cpp) name the rows, and main.cpp hands the row's writer the
// view_context (view.h), so a new form is a row here and its writer.
//
//   output_forms()      the rows, in the order of the usage line
//   form_of(request)    the row a parsed request asks for: --find's or
//                       --today's (with --date, --format), which --json and
//                       --ics only shape; else the form its flag chose, and
//                       for the month view the year view (YEAR alone) or -3
//                       by its positional arguments
//   flags_of(row)       the flags of the row's group, as an error names
//                       them ("--ics"; "--pdf, --svg or --png")
//   form_flags()        every form's flag, as the error of two names them
//                       ("--json, --ics, --pdf, --svg and --png")
//   with_forms()        the forms --with goes with ("one month's view,
//                       --ics or the pages to print")
#pragma once

#include "request.h"
#include "view.h"

#include <span>
#include <string>
#include <string_view>

namespace zarimek::cal {

// How a form reads its positional arguments.
enum class positional {
    months,  // [YEAR [MONTH]]: nothing the current month, YEAR the year's twelve
    from_to, // FROM [TO] (date_bounds.h): --json (none: this month), --ics, the pages
    days,    // FROM [TO], each YEAR, YEAR-MONTH or YYYY-MM-DD (--find; day_span.h)
    none     // nothing (--today: the day is --date's or today)
};

struct output_form_row {
    output_form form = output_form::text;
    // Its flag ("--json"; "" for the month view, "-3" for its three months,
    // "" for the year view, which YEAR alone asks for).
    std::string_view flag{};
    // What an error calls it ("the year view", "the pages to print"), and
    // the group of forms it is one of ("print": --pdf, --svg, --png).
    std::string_view name{};
    std::string_view group{};
    positional args = positional::months;
    // The month view's row for YEAR alone (the year view).
    bool year_alone = false;
    // Its line of the usage and of the head of --help, after "zarimek-cal "
    // ("--ics FROM [TO]"), and what the help adds after it; "" for a form
    // told by another row's line.
    std::string_view usage{};
    std::string_view usage_note{};
    // --with goes with it; it stamps its output with SOURCE_DATE_EPOCH or
    // the clock (export_stamp.h); it is drawn by zarimek-cal-print
    // (print_program.h); it refuses months the rules date no day of (a
    // compiled table's rules outside their years) rather than show them
    // blank.
    bool takes_with = false;
    bool stamps = false;
    bool prints = false;
    bool needs_dated = false;
    view_result (*write)(const view_context& run) = nullptr;
};

std::span<const output_form_row> output_forms();
const output_form_row& form_of(const request& req);
std::string flags_of(const output_form_row& row);
std::string form_flags();
std::string with_forms();

} // namespace zarimek::cal
