// arguments.cpp -- reads the command line of zarimek-cal:
//
//   zarimek-cal                      the current month
//   zarimek-cal YEAR MONTH           that month in the terminal
//   zarimek-cal --json YEAR MONTH [YEAR2 MONTH2]
//                                    one JSON line per month of the range
//
// Years are 1..9999, months 1..12, written as decimal digits.
#include "arguments.h"

#include <charconv>

namespace zarimek::cal {
namespace {

// Turns the argument list into either a request or a one-line error. parse_arguments settles the
// options first, then reads one date pair, and after --json an optional second; date_pair fetches
// each pair and number checks each value. All of them report failure by returning an empty
// optional with the error text already written, so callers just return and the first fault found
// is the one shown.
std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// A decimal number within [low, high]; else the error naming the argument.
std::optional<int> number(const std::string& text, const char* name, int low, int high,
                          std::string& error) {
    // from_chars takes a minus sign but no plus sign or leading blank: "-5" is read and then fails
    // the range, "+5" is not a number.
    long value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, code] = std::from_chars(text.data(), end, value);
    // Digits too many for a long pass this test, as from_chars still consumes them all; they are
    // reported below as outside the range. "12x" stops at the x and fails here.
    if (text.empty() || stop != end ||
        (code != std::errc{} && code != std::errc::result_out_of_range)) {
        error = std::string(name) + " " + quoted(text) + " is not a number";
        return std::nullopt;
    }
    if (code == std::errc::result_out_of_range || value < low || value > high) {
        error = std::string(name) + " " + quoted(text) + " is outside " + std::to_string(low) +
                "-" + std::to_string(high);
        return std::nullopt;
    }
    return static_cast<int>(value);
}

// YEAR and MONTH from args[at], args[at + 1].
std::optional<year_month> date_pair(const std::vector<std::string>& args, std::size_t at,
                                    const char* year_name, const char* month_name,
                                    std::string& error) {
    if (at >= args.size()) {
        error = std::string("missing ") + year_name;
        return std::nullopt;
    }
    const std::optional<int> year = number(args[at], year_name, 1, 9999, error);
    if (!year) {
        return std::nullopt;
    }
    // Tested only after the year has been read, so a bad year is reported before a missing month.
    if (at + 1 >= args.size()) {
        error = std::string("missing ") + month_name;
        return std::nullopt;
    }
    const std::optional<int> month = number(args[at + 1], month_name, 1, 12, error);
    if (!month) {
        return std::nullopt;
    }
    return year_month{*year, *month};
}

} // namespace

parse_result parse_arguments(const std::vector<std::string>& args) {
    parse_result result;
    request req;
    std::size_t at = 0;
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
        req.help = true;
        result.ok = req;
        return result;
    }
    if (!args.empty() && args[0] == "--json") {
        req.json = true;
        // A dash followed by a digit is left to number, so "-5" gets a range error for YEAR rather
        // than an unknown option.
        at = 1;
    } else if (!args.empty() && args[0].size() > 1 && args[0][0] == '-' &&
               (args[0][1] < '0' || args[0][1] > '9')) {
        result.error = "unknown option " + quoted(args[0]);
        return result;
    }
    // A bare --json does not mean the current month; it goes on to date_pair and fails with
    // "missing YEAR".
    if (!req.json && args.empty()) {
        req.current_month = true;
        result.ok = req;
        return result;
    }
    const std::optional<year_month> first = date_pair(args, at, "YEAR", "MONTH", result.error);
    if (!first) {
        return result;
    }
    req.first = req.last = *first;
    at += 2;
    if (req.json && at < args.size()) {
        const std::optional<year_month> last = date_pair(args, at, "YEAR2", "MONTH2", result.error);
        if (!last) {
            return result;
        }
        // Equal pairs pass and give a range of one month. Here at is 3, so the message takes the
        // first pair from args[1] and args[2] and the second from args[3] and args[4].
        if (*last < *first) {
            result.error = "YEAR2 MONTH2 " + quoted(args[at] + " " + args[at + 1]) +
                           " comes before YEAR MONTH " + quoted(args[at - 2] + " " + args[at - 1]);
            return result;
        }
        req.last = *last;
        at += 2;
    }
    // Without --json this catches a third argument, as in "2026 12 2027"; with it, anything after
    // the second pair.
    if (at < args.size()) {
        result.error = "unexpected argument " + quoted(args[at]);
        return result;
    }
    result.ok = req;
    return result;
}

} // namespace zarimek::cal
