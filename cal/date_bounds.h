// date_bounds.h -- the one grammar of the dates of zarimek-cal's command
// line, for every form (the month views, --json, --ics, the pages):
//
//   DATE  =  YEAR            the twelve months of the year
//         |  YEAR-MONTH      ("2026-12")
//         |  YEAR MONTH      a bare 1-12 right after a bare year is its month
//   FROM [TO]                two dates at most; both inclusive
//
// Years are 1..9999 and months 1..12, in decimal digits.  A bare 1-12
// before another date is cal's order, MONTH YEAR, and refused with the
// command line probably meant; alone it is a year, as for cal, and noted.
#pragma once

#include "request.h"

#include <optional>
#include <string>
#include <vector>

namespace zarimek::cal {

// One date: the first and the last month it covers, whether it was a year
// alone, and the arguments it was read from, as given ("2026 12").
struct date_bound {
    year_month first;
    year_month last;
    bool year_only = false;
    std::string given;
};

// The dates of the positional arguments (at most `most` of them), or the
// one-line error naming the argument; `swapped` is set to the index of a
// bare 1-12 standing before a year (cal's order), for the hint.
struct bounds_read {
    std::vector<date_bound> dates;
    std::string error;
    std::optional<std::size_t> swapped;
};
bounds_read read_bounds(const std::vector<std::string>& args, std::size_t most);

// The span FROM [TO] of the dates read (one or two): FROM's first month to
// TO's last, or the error when TO comes before FROM.
std::optional<date_bound> span_of(const std::vector<date_bound>& dates, std::string& error);

// The English name of a month 1..12 ("May"), for the hint of a lone number.
const char* month_name(int month);

} // namespace zarimek::cal
