// form_writers.h -- the writers of zarimek-cal's terminal forms, one a row
// of the table of forms (output_forms.h), each of view.h's signature: they
// write through put() (output.h) and report in the result.
//
//   write_month  both calendars of one month, in the locale's set, with the
//                almanac's lines of --with (month_text.h)
//   write_year   the year's twelve compact months under its heading, and
//   write_three  the month before and after (-3): blocks side by side as
//                the terminal's width allows (month_block.h)
//   write_json   one JSON line per month (month_json.h)
//   write_ics    an iCalendar stream of the months (month_ics.h): the day
//                events, the holidays and the kinds of --with, or those of
//                --only alone, with --timed the timed ones at their instant
// The printed forms' writer is print_here (print_program.h).
#pragma once

#include "view.h"

namespace zarimek::cal {

view_result write_month(const view_context& run);
view_result write_year(const view_context& run);
view_result write_three(const view_context& run);
view_result write_json(const view_context& run);
view_result write_ics(const view_context& run);

} // namespace zarimek::cal
