// arguments.cpp -- reads the command line of zarimek-cal:
//
//   zarimek-cal [-1|-3]              the current month (and its neighbours)
//   zarimek-cal YEAR                 the twelve months of the year
//   zarimek-cal [-1|-3] YEAR MONTH   that month (and its neighbours)
//   zarimek-cal --json YEAR | [-3] YEAR MONTH | YEAR MONTH YEAR2 MONTH2
//                                    one JSON line per month
//   zarimek-cal --ics FROM [TO]      FROM, TO: YEAR or YEAR-MONTH, inclusive
//   zarimek-cal --pdf|--svg|--png FROM [TO] -o FILE
//                                    a calendar to print
//
// Each option is read by its line of the table (option_table.cpp); what
// goes with what is checked here, once the whole line is read: --with=LIST
// (the almanac's kinds) goes with one month's view, --ics and the pages to
// print, the print options with the pages only.
//
// Options may stand anywhere before "--"; everything after it is a
// positional argument.  Years are 1..9999, months 1..12, decimal digits;
// wherever YEAR MONTH stands, YEAR-MONTH ("2026-12") may stand instead.
// -1 and -3 are cal's: the last one given counts.
#include "arguments.h"
#include "options.h"
#include "output_forms.h"

#include "almanac_kinds.h"

#include <charconv>
#include <string_view>

namespace zarimek::cal {
namespace {

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// A decimal number within [low, high]; else the error naming the argument.
std::optional<int> number(const std::string& text, const std::string& name, int low, int high,
                          std::string& error) {
    long value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, code] = std::from_chars(text.data(), end, value);
    if (text.empty() || stop != end ||
        (code != std::errc{} && code != std::errc::result_out_of_range)) {
        error = name + " " + quoted(text) + " is not a number";
        return std::nullopt;
    }
    if (code == std::errc::result_out_of_range || value < low || value > high) {
        error = name + " " + quoted(text) + " is outside " + std::to_string(low) + "-" +
                std::to_string(high);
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

// An --ics bound: "YYYY" (the whole year) or "YYYY-MM".  The first and the
// last month it covers.
struct bound {
    year_month first;
    year_month last;
};

std::optional<bound> ics_bound(const std::string& text, const char* name, std::string& error) {
    const std::size_t dash = text.find('-');
    const std::string year_text = text.substr(0, dash);
    const std::optional<int> year = number(year_text, std::string(name) + " year", 1, 9999, error);
    if (!year) {
        error += " (" + std::string(name) + " is YEAR or YEAR-MONTH, not " + quoted(text) + ")";
        return std::nullopt;
    }
    if (dash == std::string::npos) {
        return bound{{*year, 1}, {*year, 12}};
    }
    const std::optional<int> month =
        number(text.substr(dash + 1), std::string(name) + " month", 1, 12, error);
    if (!month) {
        error += " (" + std::string(name) + " is YEAR or YEAR-MONTH, not " + quoted(text) + ")";
        return std::nullopt;
    }
    return bound{{*year, *month}, {*year, *month}};
}

bool is_option(const std::string& arg) {
    // "-5" and "-" are (bad) numbers, not options; "-1" and "-3" are options.
    return find_option(arg).entry != nullptr ||
           (arg.size() > 1 && arg[0] == '-' && (arg[1] < '0' || arg[1] > '9'));
}

bool all_digits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// "2026-12" as the two arguments "2026" "12"; any other text as it is.
void add_positional(const std::string& arg, std::vector<std::string>& positional) {
    const std::size_t dash = arg.find('-');
    if (dash != std::string::npos && all_digits(std::string_view(arg).substr(0, dash)) &&
        all_digits(std::string_view(arg).substr(dash + 1))) {
        positional.push_back(arg.substr(0, dash));
        positional.push_back(arg.substr(dash + 1));
    } else {
        positional.push_back(arg);
    }
}

// The option at args[at] into the request, moving `at` past a value given
// as the next argument; false with the error when it is unknown or bad.
// "--" sets `options_end`.
bool take_option(const std::vector<std::string>& args, std::size_t& at, request& req,
                 bool& options_end, std::string& error) {
    const std::string& arg = args[at];
    const option_found found = find_option(arg);
    const option* o = found.entry;
    if (o == nullptr) {
        error = "unknown option " + quoted(arg);
        return false;
    }
    if (o->ends_options) {
        options_end = true;
        return true;
    }
    std::string_view value = found.value.value_or("");
    if (!found.value && o->takes == value_form::required) {
        if (at + 1 >= args.size()) {
            error = std::string(found.name) + " needs a value" +
                    with_kinds(o->needs, current::almanac_kinds(), false);
            return false;
        }
        value = args[++at];
    }
    if (!o->set(req, arg, value, error)) {
        return false;
    }
    if (o->prints && req.print.given.empty()) {
        req.print.given = arg.substr(0, arg.find('='));
    }
    return true;
}

// The positional arguments of --ics.
bool ics_span(const std::vector<std::string>& pos, request& req, std::string& error) {
    if (pos.empty()) {
        error = "missing FROM (YEAR or YEAR-MONTH)";
        return false;
    }
    if (pos.size() > 2) {
        error = "unexpected argument " + quoted(pos[2]);
        return false;
    }
    const std::optional<bound> from = ics_bound(pos[0], "FROM", error);
    if (!from) {
        return false;
    }
    const std::optional<bound> to = pos.size() == 2 ? ics_bound(pos[1], "TO", error) : from;
    if (!to) {
        return false;
    }
    if (to->last < from->first) {
        error = "TO " + quoted(pos[1]) + " comes before FROM " + quoted(pos[0]);
        return false;
    }
    req.asked = span::range;
    req.first = from->first;
    req.last = to->last;
    return true;
}

// The positional arguments of the month views and --json.
bool month_span(const std::vector<std::string>& pos, request& req, std::string& error) {
    const bool json = form_of(req).args == positional::range;
    if (pos.empty()) {
        if (json && !req.three) {
            error = "missing YEAR";
            return false;
        }
        req.asked = span::current_month;
        return true;
    }
    if (pos.size() == 1) {
        if (!number(pos[0], "YEAR", 1, 9999, error)) {
            return false;
        }
        if (req.three || req.one) {
            error = std::string(req.three ? "-3" : "-1") +
                    " needs YEAR MONTH or nothing, not the year " + quoted(pos[0]) + " alone";
            return false;
        }
        const int year = std::stoi(pos[0]);
        req.asked = span::year;
        req.first = {year, 1};
        req.last = {year, 12};
        return true;
    }
    const std::optional<year_month> first = date_pair(pos, 0, "YEAR", "MONTH", error);
    if (!first) {
        return false;
    }
    req.asked = span::month;
    req.first = req.last = *first;
    if (pos.size() == 2) {
        return true;
    }
    if (!json) {
        error = "unexpected argument " + quoted(pos[2]);
        return false;
    }
    const std::optional<year_month> last = date_pair(pos, 2, "YEAR2", "MONTH2", error);
    if (!last) {
        return false;
    }
    if (*last < *first) {
        error = "YEAR2 MONTH2 " + quoted(pos[2] + " " + pos[3]) + " comes before YEAR MONTH " +
                quoted(pos[0] + " " + pos[1]);
        return false;
    }
    if (pos.size() > 4) {
        error = "unexpected argument " + quoted(pos[4]);
        return false;
    }
    if (req.three || req.one) {
        error = std::string(req.three ? "-3" : "-1") +
                " does not go with a range YEAR MONTH YEAR2 MONTH2";
        return false;
    }
    req.asked = span::range;
    req.last = *last;
    return true;
}

// When the arguments were MONTH YEAR (cal's order: a month 1-12, then a
// year of four digits) where YEAR MONTH is read: the same command line with
// the two swapped, else "".
std::string swapped_hint(const std::vector<std::string>& args, std::size_t year_at,
                         std::size_t month_at) {
    std::string ignored;
    if (!number(args[year_at], "", 1, 12, ignored) ||
        !number(args[month_at], "", 1000, 9999, ignored)) {
        return "";
    }
    std::string line = "did you mean: zarimek-cal";
    for (std::size_t at = 0; at < args.size(); ++at) {
        const std::size_t from = at == year_at ? month_at : at == month_at ? year_at : at;
        line += " " + args[from];
    }
    return line;
}

// Whether a form is one of the pages to print (its row says so).
bool is_print(output_form form) {
    for (const output_form_row& row : output_forms()) {
        if (row.form == form && row.prints) {
            return true;
        }
    }
    return false;
}

// What goes with --find, --first, --today, --date, --format, --only and
// --timed: "" when the line is sound, else the error.
std::string days_conflict(const request& req, const std::vector<std::string>& positional) {
    const days_request& days = req.days;
    const char* form = req.form == output_form::json  ? "--json"
                       : req.form == output_form::ics ? "--ics"
                                                      : "--pdf, --svg or --png";
    if (days.find && days.one_day()) {
        return "--find and --today, --date or --format exclude each other";
    }
    if (days.first && !days.find) {
        return "--first goes with --find";
    }
    if ((days.only || days.timed) && (req.form != output_form::ics || days.find)) {
        return std::string(days.only ? "--only" : "--timed") +
               " goes with --ics (the events of every day), not with " +
               (days.find                      ? "--find"
                : req.form == output_form::ics ? ""
                                               : "this form");
    }
    if (days.only && req.with) {
        return "--only and --with exclude each other (--only=rokuyo,holiday,KIND: the day "
               "events and the kind's)";
    }
    if (!days.find && !days.one_day()) {
        return "";
    }
    const char* name = days.find    ? "--find"
                       : days.today ? "--today"
                       : days.date  ? "--date"
                                    : "--format";
    if (is_print(req.form) || (days.one_day() && req.form == output_form::ics)) {
        return std::string(name) + " does not go with " + form;
    }
    if (req.three || req.one) {
        return std::string(req.three ? "-3" : "-1") + " does not go with " + name;
    }
    if (req.with) {
        return std::string("--with does not go with ") + name;
    }
    if (days.format && req.form == output_form::json) {
        return "--format and --json exclude each other";
    }
    if (days.one_day() && !positional.empty()) {
        return "unexpected argument " + quoted(positional[0]) + " (" + name +
               " takes no date; --date=YYYY-MM-DD is a day)";
    }
    return "";
}

} // namespace

parse_result parse_arguments(const std::vector<std::string>& args) {
    parse_result result;
    request req;
    std::vector<std::string> positional;
    std::vector<std::size_t> given_at; // where each positional argument stands in args
    bool options_end = false;
    for (std::size_t at = 0; at < args.size(); ++at) {
        if (!options_end && is_option(args[at])) {
            if (!take_option(args, at, req, options_end, result.error)) {
                return result;
            }
        } else {
            positional.push_back(args[at]);
            given_at.push_back(at);
        }
    }
    if (req.help || req.version || req.list_places) {
        result.ok = req; // answered whatever else the line holds
        return result;
    }
    // -o (and --force) go with the files: the pages, or an iCalendar file.
    if (req.print.output && !is_print(req.form) && req.form != output_form::ics) {
        result.error = "-o goes with --ics, --pdf, --svg or --png";
        return result;
    }
    if (req.print.force && !req.print.output && !is_print(req.form)) {
        result.error = "--force goes with -o";
        return result;
    }
    if (const std::string why = days_conflict(req, positional); !why.empty()) {
        result.error = why;
        return result;
    }
    if (req.days.find || req.days.one_day()) {
        req.days.bounds = positional; // read once today is known (day_span.h)
        result.ok = req;
        return result;
    }
    // What goes with the form is its row's (output_forms.h).
    const output_form_row& form = form_of(req);
    const bool ranged = form.args == positional::from_to;
    if (ranged && (req.three || req.one)) {
        result.error = std::string(req.three ? "-3" : "-1") + " does not go with " + flags_of(form);
        return result;
    }
    if (!form.prints && !req.print.given.empty()) {
        for (const output_form_row& row : output_forms()) {
            if (row.prints) {
                result.error = req.print.given + " goes with " + flags_of(row);
                break;
            }
        }
        return result;
    }
    if (form.prints && !req.print.output) {
        result.error = "missing -o FILE (the file, name pattern or folder to write)";
        return result;
    }
    bool ok = false;
    if (ranged) {
        ok = ics_span(positional, req, result.error);
    } else {
        std::vector<std::string> expanded;
        for (const std::string& arg : positional) {
            add_positional(arg, expanded);
        }
        ok = month_span(expanded, req, result.error);
        if (!ok && expanded.size() == positional.size() && positional.size() >= 2) {
            result.hint = swapped_hint(args, given_at[0], given_at[1]);
        }
    }
    // --json takes the kinds over a place only: its days carry the rest always.
    const kind_set over_place = current::place_kinds();
    const bool json = req.form == output_form::json;
    if (ok && req.with && !form_of(req).takes_with && !(json && (*req.with & ~over_place) == 0)) {
        result.error = "--with goes with " + with_forms() + ", not with " +
                       std::string(form_of(req).name) +
                       (json ? " (which takes " +
                                   kind_words(current::almanac_kinds(), ", ", over_place) + " only)"
                             : std::string());
        return result;
    }
    if (ok && req.place && !form_of(req).takes_with && !json) {
        result.error = "--place goes with --json, " + with_forms() + ", not with " +
                       std::string(form_of(req).name);
        return result;
    }
    if (ok) {
        result.ok = req;
    }
    return result;
}

} // namespace zarimek::cal
