// zarimek-cal -- both month calendars of ザリメク in the terminal, a whole
// year of compact months, one JSON line per month, an iCalendar file, or a
// calendar to print (PDF, SVG, PNG).
// `zarimek-cal --help` lists the forms and options.
//
// The rules are chosen first (--rules, else ZARIMEK_RULES, else the current
// rules: the terminal calendar shows today's calendar; the window program
// keeps the classic ones as its default).
// Bad arguments: one line on standard error naming the argument (and, for
// cal's order MONTH YEAR, a line with the command probably meant), the
// usage line (none for a bad rule set or a range the rules cannot date),
// exit code 2, nothing on standard output.
// The classic rules read the new-moon table d.dat; when it cannot be found
// the run stops with exit 1 and a line naming every place searched.
// The text views are written in the locale's character set (charset.h);
// JSON and iCalendar are UTF-8 always.
// Standard input, output or error closed at the start (2>&-) are opened on
// /dev/null first, so that no file the run opens takes their number and
// gets what is said there (fontconfig's warnings into a page).
#include "arguments.h"
#include "charset.h"
#include "date_bounds.h"
#include "day_span.h"
#include "export_stamp.h"
#include "find_views.h"
#include "options.h"
#include "output.h"
#include "output_forms.h"
#include "place_choice.h"
#include "print_program.h"
#include "settings_file.h"
#include "sky_days.h"
#include "today.h"
#include "view.h"

#include "calendar/calendar.h"
#include "month/day_record.h"
#include "month/month.h"
#include "month/rules.h"
#include "sky/places.h"
#include "text/messages.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace zarimek::cal;

// Descriptors 0, 1 and 2 that are closed, opened on /dev/null.
void open_standard_descriptors() {
    int fd = 0; // /dev/null takes the lowest free number: each closed one in turn
    while ((fd = open("/dev/null", O_RDWR)) >= 0 && fd <= 2) {
    }
    if (fd > 2) {
        close(fd);
    }
}

// The line said when a month shown has days the rules cannot date.
std::string undated_line(const zarimek::rule_set& rules) {
    if (rules.reads_table) {
        return zarimek::text::tr(
            "the classic rules cannot date days before 1870-02-01 or after 2020-12-14 (the "
            "end of their new-moon table); --rules=current dates every day of 1870-2100");
    }
    return zarimek::text::fill(zarimek::text::tr("the {1} rules date the days of {2}-{3} only"),
                               {rules.name, std::to_string(rules.dated_first_year),
                                std::to_string(rules.dated_last_year)});
}

// Whether the rules date no day of the months: none of their dated years
// (the classic table's 1870-2020, the current table's 1870-2100).
bool dates_none(const zarimek::rule_set& rules, year_month first, year_month last) {
    return last.year < rules.dated_first_year || first.year > rules.dated_last_year;
}

// A conversion of rules that read d.dat looks up to two months either way
// of its day, so months of the year before and after the dated ones read
// the table too; a table that cannot be opened would make its readers
// write their message into our output, so it is refused first.
bool needs_table(const zarimek::rule_set& rules, year_month first, year_month last) {
    return rules.reads_table && first.year <= rules.dated_last_year + 1 &&
           last.year >= rules.dated_first_year - 1;
}

std::string places_searched() {
    std::string list;
    for (const std::string& place : zarimek::ddat_places()) {
        const std::string problem = zarimek::ddat_place_problem(place);
        list += (list.empty() ? "" : ", ") + place + (problem.empty() ? "" : ": " + problem);
    }
    return list;
}

// The months a request covers, in order (the parser has counted cal's
// options in).
std::vector<year_month> months_of(const request& req, year_month current) {
    const year_month first = req.asked == span::current_month ? current : req.first;
    const year_month last = req.asked == span::current_month ? current : req.last;
    std::vector<year_month> months;
    for (year_month ym = first; !(last < ym); ym = next(ym)) {
        months.push_back(ym);
    }
    return months;
}

// The files the pages went to when no -o named them (page_names.h): the
// one file, or a file a month of a pattern.
std::string written_names(const request& req, const std::vector<year_month>& months) {
    const std::string& pattern = *req.print.output;
    if (pattern.find('%') == std::string::npos) {
        return pattern;
    }
    std::string names;
    for (const year_month ym : months) {
        char name[32];
        std::snprintf(name, sizeof name, "zarimek-%04d-%02d", ym.year, ym.month);
        names +=
            (names.empty() ? "" : ", ") + std::string(name) + pattern.substr(pattern.rfind('.'));
    }
    return names;
}

// The almanac's kinds a form shows: --with, else the form's default (its
// table's for a month and a page, none for --ics and --json); and --place
// without --with asks for the kinds over a place too.
kind_set kinds_of(const request& req, const output_form_row& form) {
    const kind_set form_default = form.takes_with && form.form != output_form::ics
                                      ? zarimek::current::default_kinds()
                                      : kinds_none;
    // --only's kinds are shown too, and the sky's that a --format names.
    kind_set asked = req.days.only ? req.days.only->kinds : kinds_none;
    const auto table = zarimek::current::almanac_kinds();
    for (std::size_t i = 0; i < table.size() && req.days.format; ++i) {
        const std::string field = "%{" + std::string(table[i].word) + "}";
        asked |= table[i].over_place && req.days.format->find(field) != std::string::npos
                     ? zarimek::current::kind_bit(i)
                     : kinds_none;
    }
    return req.with.value_or(form_default |
                             (req.place ? zarimek::current::place_kinds() : kinds_none)) |
           asked;
}

// The known places, a line each: the name, LAT,LON and the prefecture.
std::string places_list() {
    std::string out;
    for (const zarimek::sky::known_place& p : zarimek::sky::known_places()) {
        out.append(p.name).append("\t").append(place_title({"", p.lat, p.lon}));
        out.append("\t").append(p.prefecture).append("\n");
    }
    return out;
}

} // namespace

int main(int argc, char** argv) {
    open_standard_descriptors();
    prepare_output();
    zarimek::text::init_messages();
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::string warning;
    const civil_date today = zarimek::cal::today(warning);
    const parse_result parsed = parse_arguments(args, {today.year, today.month});
    if (!parsed.ok) {
        say(parsed.error);
        if (!parsed.hint.empty()) {
            say(parsed.hint);
        }
        if (parsed.usage) {
            std::fputs(zarimek::text::for_terminal(usage_line() + "\n").c_str(), stderr);
        }
        return 2;
    }
    const request& req = *parsed.ok;
    if (req.help || req.version) {
        put(req.help ? zarimek::text::for_terminal(help_text())
                     : "zarimek-cal " ZARIMEK_VERSION "\n");
        return finish_output();
    }
    if (req.list_places) {
        put(from_utf8(places_list(), text_charset()));
        return finish_output();
    }
    // The form's row (output_forms.h) says what goes with it.
    const output_form_row& form = form_of(req);
    if (form.prints) {
        if (const int status = zarimek::cal::print_elsewhere(argv); status >= 0) {
            return status;
        }
    }
    const zarimek::rules_choice choice = zarimek::choose_rules(
        req.rules ? std::optional<std::string_view>(*req.rules) : std::nullopt,
        std::getenv("ZARIMEK_RULES"), zarimek::current_rules());
    if (choice.rules == nullptr) {
        say(zarimek::text::fill(zarimek::text::tr("{1}: the rules are classic or current"),
                                {choice.refused}));
        return 2;
    }
    const zarimek::rule_set& rules = *choice.rules;
    if (req.with && *req.with != kinds_none && rules.almanac == nullptr) {
        say(zarimek::text::fill(
            zarimek::text::tr("--with: the {1} rules have no almanac (--rules=current has)"),
            {rules.name}));
        return 2;
    }
    if (req.place && rules.almanac == nullptr) {
        say("--place: the " + std::string(rules.name) +
            " rules have no almanac (--rules=current has)");
        return 2;
    }
    // The place, when a kind over a place is shown (or --place is given, to
    // check it): --place, ZARIMEK_PLACE, the settings file, else 東京.
    // Neither the file nor the variable is read otherwise, so that neither
    // can stop a run that shows no sky.
    const kind_set kinds = rules.almanac != nullptr ? kinds_of(req, form) : kinds_none;
    const bool over_place = (kinds & zarimek::current::place_kinds()) != 0;
    std::optional<zarimek::sky::place> place;
    if (over_place || req.place) {
        place_sources from;
        from.option = req.place;
        from.variable = std::getenv("ZARIMEK_PLACE");
        if (!req.place && (from.variable == nullptr || from.variable[0] == '\0')) {
            from.file_path = settings_path(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
            if (from.file_path) {
                from.file_text = read_text_file(*from.file_path);
            }
        }
        const place_choice chosen = choose_place(from);
        for (const std::string& line : chosen.warnings) {
            say(line);
        }
        if (!chosen.error.empty()) {
            say(chosen.error);
            return 2;
        }
        place = chosen.at;
    }

    if (!warning.empty()) {
        say(warning);
    }
    if (req.lone_number != 0) {
        say(zarimek::text::fill(
            zarimek::text::tr("a lone number is a year; for {1} of this year: zarimek-cal -m {2}"),
            {zarimek::text::tr(month_name(req.lone_number)), std::to_string(req.lone_number)}));
    }
    // --find and a day are asked by days: their months are those the days cover.
    day_span days{};
    std::vector<year_month> months;
    if (req.days.find || req.days.one_day()) {
        std::string error;
        const std::optional<day_span> asked = days_asked(req, rules, today, error);
        if (!asked) {
            say(error);
            return 2;
        }
        days = *asked;
        for (year_month ym{days.first.year, days.first.month};
             !(year_month{days.last.year, days.last.month} < ym); ym = next(ym)) {
            months.push_back(ym);
        }
        if (req.days.find &&
            (days.first.year < rules.dated_first_year || days.last.year > rules.dated_last_year)) {
            say(undated_line(rules)); // a search runs over dated days only
            return 2;
        }
    } else {
        months = months_of(req, {today.year, today.month});
    }
    if (months.front().year < 1 || months.back().year > 9999) {
        say(zarimek::text::tr("the months leave the years 1-9999"));
        return 2;
    }
    // (The pages check their months themselves, a table's rules with the
    // days --fill adds around them.)
    if (form.needs_dated && !(form.prints && rules.reads_table) &&
        dates_none(rules, months.front(), months.back())) {
        say(undated_line(rules));
        return 2;
    }
    // --fill prints days of the months either side too.
    const bool fill = form.prints && req.print.fill;
    if (needs_table(rules, fill ? previous(months.front()) : months.front(),
                    fill ? next(months.back()) : months.back()) &&
        !zarimek::ddat_available()) {
        say(zarimek::text::fill(zarimek::text::tr("cannot find the new-moon table d.dat; looked "
                                                  "for {1} (--rules=current needs no table)"),
                                {places_searched()}));
        return 1;
    }
    // The stamp of the exports (iCalendar, PDF), read once.
    export_stamp stamp;
    if (form.stamps) {
        warning.clear();
        stamp = export_time(std::getenv("SOURCE_DATE_EPOCH"), std::time(nullptr), warning);
        if (!warning.empty()) {
            say(warning);
        }
    }

    // -o FILE of a form that is no page to print (an iCalendar file).
    if (req.print.output && !form.prints) {
        warning.clear();
        if (!output_to_file(*req.print.output, req.print.force, warning)) {
            say(warning);
            return 1;
        }
    }

    const view_result result = form.write(view_context{
        req, rules, months, today, stamp, kinds, place && over_place ? &*place : nullptr, days});
    for (const std::string& line : result.messages) {
        say(line);
    }
    if (result.status == 2) {
        return result.status;
    }
    const int status = std::max(result.status, finish_output());
    if (status == 0 && req.print.named_by_default) {
        say(zarimek::text::fill(zarimek::text::tr("wrote {1}"), {written_names(req, months)}));
    }
    // Not after a failed write or a closed pipe: those end the run quietly
    // or with their one message.
    if (result.undated && output_complete()) {
        say(undated_line(rules));
    }
    return status;
}
