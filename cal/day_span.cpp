// day_span.cpp -- reads FROM [TO] of a search for days.
//
//   args   the positional arguments after the expression (0, 1 or 2)
//   today  the day taken as today (today.h), for no arguments
//   error  set to the one-line message when nullopt is returned
#include "day_span.h"

#include "text/messages.h"

#include <string_view>

namespace zarimek::cal {
namespace {

using text::tr;

// The first and last day a bound names.
std::optional<day_span> bound(std::string_view text) {
    const std::size_t dash = text.find('-');
    // With no dash, substr(0, npos) is the whole text, so a bare year takes the same path; a
    // leading "-" leaves an empty year, which decimal_field refuses.
    const std::optional<int> year = decimal_field(text.substr(0, dash), 4, 1, 9999);
    if (!year) {
        return std::nullopt;
    }
    if (dash == std::string_view::npos) {
        return day_span{{*year, 1, 1}, {*year, 12, 31}};
    }
    const std::string_view rest = text.substr(dash + 1);
    const std::size_t dash2 = rest.find('-');
    const std::optional<int> month = decimal_field(rest.substr(0, dash2), 2, 1, 12);
    if (!month) {
        return std::nullopt;
    }
    // The month's own length limits the day, so 2028-02-29 is read and 2027-02-29 is refused.
    const int length = civil::days_in_month(*year, *month);
    if (dash2 == std::string_view::npos) {
        return day_span{{*year, *month, 1}, {*year, *month, length}};
    }
    // Everything after the second dash must be the day, so a third dash, as in "2027-03-05-1",
    // fails here.
    const std::optional<int> day = decimal_field(rest.substr(dash2 + 1), 2, 1, length);
    if (!day) {
        return std::nullopt;
    }
    return day_span{{*year, *month, *day}, {*year, *month, *day}};
}

std::string quoted(std::string_view text) {
    std::string out(1, '"');
    out += text;
    out += '"';
    return out;
}

} // namespace

// Takes plain digits only, with no sign or blank; leading zeros pass ("03" is 3). The length is
// checked before the arithmetic, so value cannot overflow at the 4 or 2 digits used here.
std::optional<int> decimal_field(std::string_view text, std::size_t digits, int low, int high) {
    if (text.empty() || text.size() > digits) {
        return std::nullopt;
    }
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return value >= low && value <= high ? std::optional<int>(value) : std::nullopt;
}

std::optional<day_span> parse_day_span(std::span<const std::string> args, civil::date today,
                                       std::string& error) {
    if (args.empty()) {
        // One year with both ends included: from 2027-01-02 it runs to 2028-01-01.
        const civil::date next_year = {today.year + 1, today.month, today.day};
        return day_span{today, civil::from_jdn(civil::to_jdn(next_year) - 1)};
    }
    if (args.size() > 2) {
        error = text::fill(tr("unexpected argument {1}"), {quoted(args[2])});
        return std::nullopt;
    }
    const std::optional<day_span> from = bound(args[0]);
    if (!from) {
        error = text::fill(tr("FROM {1} is no YEAR, YEAR-MONTH or YYYY-MM-DD"), {quoted(args[0])});
        return std::nullopt;
    }
    // A lone FROM is its own TO, so "2027-03" covers March 1 to 31. The errors below can therefore
    // read args[1]: they arise only when it was given.
    const std::optional<day_span> to = args.size() == 2 ? bound(args[1]) : from;
    if (!to) {
        error = text::fill(tr("TO {1} is no YEAR, YEAR-MONTH or YYYY-MM-DD"), {quoted(args[1])});
        return std::nullopt;
    }
    // TO's end is compared with FROM's start, so overlapping bounds pass: "2027-05 2027" gives
    // 2027-05-01 to 2027-12-31.
    if (civil::to_jdn(to->last) < civil::to_jdn(from->first)) {
        error = text::fill(tr("TO {1} comes before FROM {2}"), {quoted(args[1]), quoted(args[0])});
        return std::nullopt;
    }
    return day_span{from->first, to->last};
}

} // namespace zarimek::cal
