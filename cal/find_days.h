// find_days.h -- the search of `zarimek-cal --find`: the days of a span the
// expression finds, in order, and the line a found day is shown by.
#pragma once

#include "day_span.h"
#include "find_expression.h"

#include "month/day_record.h"
#include "month/rules.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace zarimek::cal {

struct find_request {
    const rule_set* rules = nullptr; // the rules the days are dated by
    const find_expression* expression = nullptr;
    day_span days;
    std::optional<std::size_t> most; // --first N: stop after N days
    bool with_almanac = false;       // build each day's almanac even when the expression
                                     // needs none (the JSON of a day shows it)
};

// Hands each day found to `found`, which returns false to stop (a write
// failed); returns how many were found.
std::size_t find_days(const find_request& request,
                      const std::function<bool(const day_record&)>& found);

// The line of a found day, without a line end: the date, the weekday, the
// 六曜 and the lunisolar date (of a day the rules date), then what the
// expression's names that hold show beyond these ("2027-01-09 土 先勝 旧12/2
// 一粒万倍日"); in the day's colour (colour.h) when `colour`.
std::string found_line(const find_expression& expression, const day_record& day, bool colour);

// The names an iCalendar event of a found day is called by: the 六曜, then
// every name of the expression that holds, joined by "・" ("大安・土").
std::string found_summary(const find_expression& expression, const day_record& day);

} // namespace zarimek::cal
