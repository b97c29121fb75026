// day_span.h -- the days a search covers: `--find EXPR [FROM [TO]]`.
#pragma once

#include "civil/civil.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zarimek::cal {

struct day_span {
    civil::date first;
    civil::date last; // inclusive
};

// FROM and TO, each YEAR, YEAR-MONTH or YYYY-MM-DD (years 1-9999): from
// FROM's first day to TO's last; TO missing, FROM's last day (the end of
// its year, its month, or the day itself); neither, `today` and the days
// of one year from it (2027-01-02 .. 2028-01-01).  nullopt with the error
// line for a bad bound, TO before FROM, or more than two arguments.
std::optional<day_span> parse_day_span(std::span<const std::string> args, civil::date today,
                                       std::string& error);

// A field of 1 .. `digits` ASCII decimal digits within [low, high], or
// nullopt (a date's year, month or day as the user writes it).
std::optional<int> decimal_field(std::string_view text, std::size_t digits, int low, int high);

} // namespace zarimek::cal
