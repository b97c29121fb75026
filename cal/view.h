// view.h -- what every output form of zarimek-cal is handed, and what it
// hands back: one signature for the text views, JSON, iCalendar and the
// pages to print.
//
//   view_context  the request, the rule set it chose, the months it covers
//                 (and, for --find and a day, the days), today, the exports'
//                 stamp, the almanac's kinds shown and the place of the sky:
//                 everything main found out before the form writes
//   view_result   the form's exit status, whether a day it showed has no
//                 lunisolar date (main then says which days the rules
//                 date), and the lines it has to say on standard error
//
// A form writes its output through put() (output.h) and says nothing
// itself: its lines go into the result, which main says in order.
#pragma once

#include "day_span.h"
#include "export_stamp.h"
#include "request.h"
#include "today.h"

#include "month/rules.h"
#include "sky/sky.h"

#include <string>
#include <vector>

namespace zarimek::cal {

struct view_context {
    const request& req;
    const rule_set& rules;
    std::vector<year_month> months; // in order, at least one
    civil_date today;
    export_stamp stamp; // for the forms that stamp their output
    // The almanac's kinds the form shows (rows of current/almanac_kinds.h:
    // --with, else the form's default, and those over a place when --place
    // asks for them).
    kind_set kinds = kinds_none;
    // The place of the sky, when a kind over a place is shown; else nullptr.
    const sky::place* place = nullptr;
    day_span days{}; // --find's days, or the one day of --today and --date
};

struct view_result {
    int status = 0;                    // 0 done, 1 a file could not be written, 2 a bad request
    bool undated = false;              // a day shown has no lunisolar date
    std::vector<std::string> messages; // for standard error, without the program's name
};

} // namespace zarimek::cal
