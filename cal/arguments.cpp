// arguments.cpp -- reads the command line of zarimek-cal:
//
//   zarimek-cal [-1|-3|-y|-m MONTH|-A N|-B N|-n N] [YEAR [MONTH]]
//                                    a month (the current one), a year, or
//                                    the months cal's options name
//   zarimek-cal --json [FROM [TO]]   one JSON line per month (none: this month)
//   zarimek-cal --ics FROM [TO]      an iCalendar file
//   zarimek-cal --pdf|--svg|--png FROM [TO] [-o FILE]
//                                    a calendar to print
//
// FROM and TO are read alike in every form (date_bounds.h): YEAR,
// YEAR-MONTH or YEAR MONTH, both inclusive; the month view takes one date.
// cal's options: -y the year (this one, or YEAR's), -m MONTH that month
// (of this year, or of YEAR), -B N and -A N months before and after (-3:
// one each), -n N months from the first; a lone 1-12 is a year, noted.
//
// Each option is read by its line of the table (option_table.cpp); what
// goes with what is checked here against the row of the form
// (output_forms.h), once the whole line is read.  The pages to print
// without -o get the name of page_names.h; "-o -" is standard output, for
// one file.  Options may stand anywhere before "--"; everything after it is
// a positional argument.
#include "arguments.h"
#include "date_bounds.h"
#include "options.h"
#include "output_forms.h"
#include "page_names.h"
#include "today.h"

#include "almanac_kinds.h"
#include "text/messages.h"

#include <string_view>

namespace zarimek::cal {
namespace {

using text::fill;
using text::tr;

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

bool is_option(const std::string& arg) {
    // "-5" and "-" are (bad) numbers, not options; "-1" and "-3" are options.
    return find_option(arg).entry != nullptr ||
           (arg.size() > 1 && arg[0] == '-' && (arg[1] < '0' || arg[1] > '9'));
}

bool is_number_within(const std::string& text, int low, int high) {
    if (text.empty() || text.size() > 4 ||
        text.find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    const int value = std::stoi(text);
    return value >= low && value <= high;
}

// The option at args[at] into the request, moving `at` past a value given
// as the next argument; false with the error when it is unknown or bad.
// "--" sets `options_end`.
bool take_option(const std::vector<std::string>& args, std::size_t& at, request& req,
                 bool& options_end, std::string& error, bool& usage) {
    const std::string& arg = args[at];
    const option_found found = find_option(arg);
    const option* o = found.entry;
    if (o == nullptr) {
        error = fill(tr("unknown option {1}"), {quoted(arg)});
        return false;
    }
    if (o->ends_options) {
        options_end = true;
        return true;
    }
    std::string_view value = found.value.value_or("");
    if (!found.value && o->takes == value_form::required) {
        if (at + 1 >= args.size()) {
            error = fill(tr("{1} needs a value{2}"),
                         {found.name, with_kinds(o->needs, current::almanac_kinds(), false)});
            return false;
        }
        value = args[++at];
    }
    if (!o->set(req, arg, value, error)) {
        usage = !o->refused;
        return false;
    }
    if (o->prints && req.print.given.empty()) {
        req.print.given = arg.substr(0, arg.find('='));
    }
    return true;
}

// The line probably meant when the dates were in cal's order, MONTH YEAR
// (a month 1-12, then a year of four digits): the same command line with
// the two swapped, else "".
std::string swapped_hint(const std::vector<std::string>& args, std::size_t month_at,
                         std::size_t year_at) {
    if (!is_number_within(args[month_at], 1, 12) || !is_number_within(args[year_at], 1000, 9999)) {
        return "";
    }
    std::string line = tr("did you mean:");
    line += " zarimek-cal";
    for (std::size_t at = 0; at < args.size(); ++at) {
        const std::size_t from = at == month_at ? year_at : at == year_at ? month_at : at;
        line += " " + args[from];
    }
    return line;
}

// The months of the request from its dates and cal's options; false with
// the error.  `today` is this month.
bool read_months(const std::vector<std::string>& pos, const std::vector<std::size_t>& given_at,
                 const std::vector<std::string>& args, year_month today, request& req,
                 parse_result& result) {
    const output_form_row& form = form_of(req);
    const bool month_view = form.form == output_form::text;
    const bounds_read read = read_bounds(pos, month_view ? 1 : 2);
    if (!read.error.empty()) {
        result.error = read.error;
        if (read.swapped && *read.swapped + 1 < pos.size()) {
            result.hint = swapped_hint(args, given_at[*read.swapped], given_at[*read.swapped + 1]);
        }
        return false;
    }
    if ((req.three || req.one) && read.dates.size() > 1) {
        result.error = fill(tr("{1} does not go with a range FROM TO"), {req.three ? "-3" : "-1"});
        return false;
    }
    std::optional<date_bound> span = span_of(read.dates, result.error);
    if (!result.error.empty()) {
        return false;
    }
    // -y and -m name the year or month of the date given, else of today.
    if (req.this_year || req.month_of_year != 0) {
        const char* flag = req.this_year ? "-y" : "-m";
        if (span && (!span->year_only || read.dates.size() > 1)) {
            result.error =
                fill(tr("{1} takes a YEAR or no date, not {2}"), {flag, quoted(span->given)});
            return false;
        }
        const int year = span ? span->first.year : today.year;
        date_bound named;
        named.first = req.this_year ? year_month{year, 1} : year_month{year, req.month_of_year};
        named.last = req.this_year ? year_month{year, 12} : named.first;
        named.year_only = req.this_year;
        span = named;
    }
    if (!span && form.args != positional::months && form.form != output_form::json) {
        result.error = tr("missing FROM (YEAR, YEAR-MONTH or YEAR MONTH)");
        return false;
    }
    const date_bound asked = span.value_or(date_bound{today, today, false, ""});
    // A lone 1-12 is a year, as for cal; the month it may have meant is noted.
    if (month_view && span && read.dates.size() == 1 && read.dates[0].year_only &&
        is_number_within(pos[0], 1, 12)) {
        req.lone_number = std::stoi(pos[0]);
    }
    if (month_view && asked.year_only && (req.three || req.one)) {
        result.error = fill(tr("{1} needs YEAR MONTH or nothing, not the year {2} alone"),
                            {req.three ? "-3" : "-1", quoted(asked.given)});
        return false;
    }
    // -B, -A and -n around the months asked for; -n counts from the first.
    year_month first = asked.first;
    year_month last = req.count > 0 ? asked.first : asked.last;
    const int after = req.count > 0 ? req.count - 1 : req.after;
    for (int k = 0; k < req.before && first.year >= 1; ++k) {
        first = previous(first);
    }
    for (int k = 0; k < after && last.year <= 9999; ++k) {
        last = next(last);
    }
    if (first.year < 1 || last.year > 9999) {
        result.error = fill(tr("the months around {1}-{2} leave the years 1-9999"),
                            {std::to_string(asked.first.year), std::to_string(asked.first.month)});
        return false;
    }
    const bool several =
        !(first == last) && !(asked.year_only && first == asked.first && last == asked.last);
    if (!span && !several && (month_view || form.form == output_form::json)) {
        req.asked = span::current_month;
    } else if (month_view && asked.year_only && !several) {
        req.asked = span::year;
    } else if (month_view && !several) {
        req.asked = span::month;
    } else {
        req.asked = span::range;
    }
    req.first = first;
    req.last = last;
    return true;
}

// The positional dates with each YEAR MONTH pair written YEAR-MONTH, as
// the one grammar reads them (date_bounds.h), for the readers of days.
std::vector<std::string> joined_months(const std::vector<std::string>& pos) {
    std::vector<std::string> out;
    for (std::size_t at = 0; at < pos.size(); ++at) {
        const bool bare_year = is_number_within(pos[at], 1, 9999);
        if (bare_year && at + 1 < pos.size() && pos[at + 1].size() <= 2 &&
            is_number_within(pos[at + 1], 1, 12)) {
            out.push_back(pos[at] + "-" + pos[at + 1]);
            ++at;
        } else {
            out.push_back(pos[at]);
        }
    }
    return out;
}

// The name of the pages: the default one, standard output for "-", and
// no name whose extension is another form's.
bool check_output(const output_form_row& form, request& req, parse_result& result) {
    if (!req.print.output) {
        req.print.output = default_output(form.form, req.first, req.last);
        req.print.named_by_default = true;
        return true;
    }
    const std::string& output = *req.print.output;
    if (output == kStandardOutput) {
        if (form.form != output_form::pdf && !(req.first == req.last)) {
            result.error = fill(tr("-o - writes one file; {1} writes a file a month"),
                                {std::string(form.flag)});
            return false;
        }
        req.print.output = standard_output_path;
        return true;
    }
    if (const std::string clash = clashing_extension(form.form, output); !clash.empty()) {
        result.error = fill(
            tr("-o {1}: .{2} is the name of another form; {3} writes .{4} files"),
            {quoted(output), clash, std::string(form.flag), std::string(extension_of(form.form))});
        return false;
    }
    return true;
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
    std::string ignored;
    const civil_date day = today(ignored);
    return parse_arguments(args, {day.year, day.month});
}

parse_result parse_arguments(const std::vector<std::string>& args, year_month today_month) {
    parse_result result;
    request req;
    std::vector<std::string> positional;
    std::vector<std::size_t> given_at; // where each positional argument stands in args
    bool options_end = false;
    for (std::size_t at = 0; at < args.size(); ++at) {
        if (!options_end && is_option(args[at])) {
            if (!take_option(args, at, req, options_end, result.error, result.usage)) {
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
        // Read once today is known (day_span.h), by the one rule of dates:
        // a bare 1-12 right after a bare year is its month.
        req.days.bounds = joined_months(positional);
        result.ok = req;
        return result;
    }
    // What goes with the form is its row's (output_forms.h).
    const output_form_row* form = &form_of(req);
    const bool ranged = form->args == positional::from_to;
    if (ranged && form->form != output_form::json && (req.three || req.one)) {
        result.error =
            fill(tr("{1} does not go with {2}"), {req.three ? "-3" : "-1", flags_of(*form)});
        return result;
    }
    if (!form->prints && !req.print.given.empty()) {
        for (const output_form_row& row : output_forms()) {
            if (row.prints) {
                result.error = fill(tr("{1} goes with {2}"), {req.print.given, flags_of(row)});
                break;
            }
        }
        return result;
    }
    if (!req.monday_given.empty() && form->form != output_form::text && !form->prints) {
        result.error =
            fill(tr("{1} goes with the month views and the pages to print, not with {2}"),
                 {req.monday_given, flags_of(*form)});
        return result;
    }
    if (!read_months(positional, given_at, args, today_month, req, result)) {
        return result;
    }
    form = &form_of(req);
    if (form->prints && !check_output(*form, req, result)) {
        return result;
    }
    // --json takes the kinds over a place only: its days carry the rest always.
    const kind_set over_place = current::place_kinds();
    const bool json = req.form == output_form::json;
    if (req.with && !form->takes_with && !(json && (*req.with & ~over_place) == 0)) {
        result.error = fill(tr("--with goes with {1}, not with {2}"),
                            {with_forms(), std::string(form->name)}) +
                       (json ? fill(tr(" (which takes {1} only)"),
                                    {kind_words(current::almanac_kinds(), ", ", over_place)})
                             : std::string());
        return result;
    }
    if (req.place && !form->takes_with && !json) {
        result.error = fill(tr("--place goes with --json, {1}, not with {2}"),
                            {with_forms(), std::string(form->name)});
        return result;
    }
    result.ok = req;
    return result;
}

} // namespace zarimek::cal
