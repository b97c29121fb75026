// arguments.h -- the command line of zarimek-cal.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zarimek::cal {

struct year_month {
    int year = 0;
    int month = 0;
};

inline bool operator<(year_month a, year_month b) {
    return a.year != b.year ? a.year < b.year : a.month < b.month;
}

struct request {
    bool json = false;
    bool help = false;
    bool current_month = false; // no YEAR MONTH given
    year_month first;
    year_month last; // == first unless a range was given
};

// The parsed request, or the one-line error naming the bad argument.
struct parse_result {
    std::optional<request> ok;
    std::string error;
};

parse_result parse_arguments(const std::vector<std::string>& args);

inline constexpr const char* usage_line =
    "usage: zarimek-cal [YEAR MONTH] | zarimek-cal --json YEAR MONTH [YEAR2 MONTH2]";

} // namespace zarimek::cal
