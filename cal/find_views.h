// find_views.h -- the forms of `zarimek-cal --find` (a line a day, a JSON
// line a day, an iCalendar event a day) and of one day (`--today`,
// `--date`: the line, a --format, its JSON object), each a view of the one
// signature of view.h.
#pragma once

#include "day_span.h"
#include "find_days.h"
#include "request.h"
#include "view.h"

#include "month/day_record.h"
#include "month/rules.h"

#include <optional>
#include <string>

namespace zarimek::cal {

// The days a request of --find or of one day covers: FROM [TO] of --find
// (day_span.h; with neither, one year from today as far as the rules date),
// the day of --date, or today.  nullopt with the error line for bad bounds.
std::optional<day_span> days_asked(const request& req, const rule_set& rules, civil::date today,
                                   std::string& error);

// --find EXPR over run.days: a line a day (the text in the locale's
// character set, in the day's colour on a terminal), with --json the day's
// object of "days", with --ics an all-day event a day; then, when standard
// output is a terminal, the count ("12 days") among the result's lines.
// Status 2 for a bad expression (its one line), 1 when no day is found.
view_result write_found(const view_context& run);

// --today, --date, --format: the day of run.days in one line (day_format.h),
// its fields, or with --json its object of "days"; colour only when asked
// (--color=always).  Status 2 for a bad format.
view_result write_day(const view_context& run);

// The iCalendar event of a found day: all-day, SUMMARY found_summary,
// DESCRIPTION "旧暦 M月D日", UID "YYYYMMDD-find-HASH@zarimek", the hash
// (16 hex digits, FNV-1a) of the expression's canonical spelling.
std::string found_event(const find_expression& expression, const day_record& day,
                        const std::string& stamp);

} // namespace zarimek::cal
