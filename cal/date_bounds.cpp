// date_bounds.cpp -- reads the dates of a command line by the one grammar
// (date_bounds.h).
//
//   read_bounds(args, most)  args: the positional arguments, as given;
//                            most: how many dates the form takes (1 or 2)
//   span_of(dates)           FROM [TO] as one span of months
//
// The messages name the argument as the user wrote it ("YEAR \"20x9\" is
// not a number", "MONTH \"13\" is outside 1-12", "TO \"2019-12\" comes
// before FROM \"2020\""), in the user's language (text/messages.h).
#include "date_bounds.h"

#include "text/messages.h"

#include <array>
#include <charconv>

namespace zarimek::cal {
namespace {

using text::fill;
using text::tr;

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

bool all_digits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// A decimal number of at most 4 digits within [low, high]; else the error
// naming the argument as `what` ("YEAR", "MONTH").
std::optional<int> number(const std::string& text, const char* what, int low, int high,
                          std::string& error) {
    if (!all_digits(text)) {
        error = fill(tr("{1} {2} is not a number"), {what, quoted(text)});
        return std::nullopt;
    }
    int value = 0;
    const auto [stop, code] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (code != std::errc{} || stop != text.data() + text.size() || value < low || value > high) {
        error = fill(tr("{1} {2} is outside {3}-{4}"),
                     {what, quoted(text), std::to_string(low), std::to_string(high)});
        return std::nullopt;
    }
    return value;
}

bool small_month(const std::string& text) {
    return all_digits(text) && text.size() <= 2 && std::stoi(text) >= 1 && std::stoi(text) <= 12;
}

} // namespace

const char* month_name(int month) {
    static constexpr std::array<const char*, 12> names = {
        text::N_("January"),   text::N_("February"), text::N_("March"),    text::N_("April"),
        text::N_("May"),       text::N_("June"),     text::N_("July"),     text::N_("August"),
        text::N_("September"), text::N_("October"),  text::N_("November"), text::N_("December")};
    return month >= 1 && month <= 12 ? names[static_cast<std::size_t>(month - 1)] : "";
}

bounds_read read_bounds(const std::vector<std::string>& args, std::size_t most) {
    bounds_read read;
    for (std::size_t at = 0; at < args.size(); ++at) {
        const std::string& arg = args[at];
        if (read.dates.size() == most) {
            read.error = fill(tr("unexpected argument {1}"), {quoted(arg)});
            return read;
        }
        const std::size_t dash = arg.find('-');
        date_bound date;
        date.given = arg;
        if (dash != std::string::npos) {
            // YEAR-MONTH
            const std::string year_text = arg.substr(0, dash);
            const std::string month_text = arg.substr(dash + 1);
            if (!all_digits(year_text) || !all_digits(month_text)) {
                read.error = fill(tr("{1} is not YEAR, YEAR-MONTH or YEAR MONTH"), {quoted(arg)});
                return read;
            }
            const std::optional<int> year = number(year_text, "YEAR", 1, 9999, read.error);
            const std::optional<int> month =
                year ? number(month_text, "MONTH", 1, 12, read.error) : std::nullopt;
            if (!month) {
                read.error = fill(tr("{1}, in {2}"), {read.error, quoted(arg)});
                return read;
            }
            date.first = date.last = {*year, *month};
        } else {
            const std::optional<int> year = number(arg, "YEAR", 1, 9999, read.error);
            if (!year) {
                return read;
            }
            const bool month_follows =
                at + 1 < args.size() && all_digits(args[at + 1]) && args[at + 1].size() <= 2;
            if (month_follows) {
                // YEAR MONTH: the bare number after a bare year is its month.
                const std::optional<int> month = number(args[at + 1], "MONTH", 1, 12, read.error);
                if (!month) {
                    return read;
                }
                date.given += " " + args[++at];
                date.first = date.last = {*year, *month};
            } else if (small_month(arg) && at + 1 < args.size()) {
                // MONTH YEAR, cal's order: refused, with the line meant.
                read.error = fill(tr("YEAR {1} is a month; a date is YEAR MONTH or YEAR-MONTH"),
                                  {quoted(arg)});
                read.swapped = at;
                return read;
            } else {
                date.first = {*year, 1};
                date.last = {*year, 12};
                date.year_only = true;
            }
        }
        read.dates.push_back(date);
    }
    return read;
}

std::optional<date_bound> span_of(const std::vector<date_bound>& dates, std::string& error) {
    if (dates.empty()) {
        return std::nullopt;
    }
    date_bound span = dates.front();
    if (dates.size() > 1) {
        const date_bound& to = dates.back();
        if (to.last < span.first) {
            error =
                fill(tr("TO {1} comes before FROM {2}"), {quoted(to.given), quoted(span.given)});
            return std::nullopt;
        }
        span.last = to.last;
        span.year_only = false;
        span.given += " " + to.given;
    }
    return span;
}

} // namespace zarimek::cal
