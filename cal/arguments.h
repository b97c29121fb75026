// arguments.h -- reads the command line of zarimek-cal into its request
// (request.h).  Its options, their help and the usage line are in options.h.
#pragma once

#include "request.h"

#include <optional>
#include <string>
#include <vector>

namespace zarimek::cal {

// The parsed request, or the one-line error naming the bad argument and,
// when the month and the year look swapped (cal's order, MONTH YEAR), the
// command line that was probably meant ("did you mean: zarimek-cal 2026 12").
struct parse_result {
    std::optional<request> ok;
    std::string error;
    std::string hint;
    bool usage = true; // the usage line follows the error (not for cal's -j, -w)
};

// `today`: the month taken as this one, for -y, -m, --json alone and the
// months around it; without it, today's (today.h).
parse_result parse_arguments(const std::vector<std::string>& args, year_month today);
parse_result parse_arguments(const std::vector<std::string>& args);

} // namespace zarimek::cal
