// find_views.h -- the forms of `zarimek-cal --find` (a line a day, a JSON
// line a day, an iCalendar event a day) and of one day (`--today`,
// `--date`: the line, a --format, its JSON object).
#pragma once

#include "find_days.h"

#include "month/day_record.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace zarimek::cal {

// Where a view's text goes: false once a write failed (the view stops).
using text_sink = std::function<bool(std::string_view)>;

enum class found_form { text, json, ics };

// The found days of `request` in a form, handed to `put`: the text lines
// in `charset` (charset.h; "" for UTF-8), coloured when `colour`; JSON and
// iCalendar in UTF-8.  An iCalendar file is written whole, its calendar
// named after the expression, each event's DTSTAMP `stamp`.  Returns how
// many days were found.
std::size_t write_found(const find_request& request, found_form form, bool colour,
                        const std::string& charset, const std::string& stamp, const text_sink& put);

// The iCalendar event of a found day: all-day, SUMMARY found_summary,
// DESCRIPTION "旧暦 M月D日", UID "YYYYMMDD-find-HASH@zarimek", the hash
// (16 hex digits, FNV-1a) of the expression's canonical spelling.
std::string found_event(const find_expression& expression, const day_record& day,
                        const std::string& stamp);

} // namespace zarimek::cal
