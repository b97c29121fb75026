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
#include "day_span.h"
#include "export_stamp.h"
#include "find_views.h"
#include "month_block.h"
#include "month_ics.h"
#include "month_json.h"
#include "month_text.h"
#include "options.h"
#include "output.h"
#include "print_program.h"
#include "terminal.h"
#include "today.h"
#include "view.h"

#include "calendar/calendar.h"
#include "month/day_record.h"
#include "month/month.h"
#include "month/rules.h"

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
        return "the classic rules cannot date days before 1870-02-01 or after 2020-12-14 (the "
               "end of their new-moon table); --rules=current dates every day of 1870-2100";
    }
    return "the " + std::string(rules.name) + " rules date the days of " +
           std::to_string(rules.dated_first_year) + "-" + std::to_string(rules.dated_last_year) +
           " only";
}

// Whether rules of a compiled table (the current ones) date no day of the
// months.  (The classic rules keep their exports of undated months.)
bool dates_none(const zarimek::rule_set& rules, year_month first, year_month last) {
    return !rules.reads_table &&
           (last.year < rules.dated_first_year || first.year > rules.dated_last_year);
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

bool any_undated(const zarimek::month_record& days) {
    for (const zarimek::day_record& d : days) {
        if (!d.dated) {
            return true;
        }
    }
    return false;
}

// The months a request covers, in order.
std::vector<year_month> months_of(const request& req, year_month current) {
    year_month first = req.asked == span::current_month ? current : req.first;
    year_month last = req.asked == span::current_month ? current : req.last;
    if (req.three) {
        first = previous(first);
        last = next(last);
    }
    std::vector<year_month> months;
    for (year_month ym = first; !(last < ym); ym = next(ym)) {
        months.push_back(ym);
    }
    return months;
}

// The JSON lines.  Their blank cells say which days are undated; a JSON run
// keeps standard error for errors, so it gives no hint.
view_result write_json(const view_context& run) {
    std::string out;
    for (const year_month ym : run.months) {
        out = month_json(run.rules, ym.year, ym.month);
        out += '\n';
        if (!put(out)) {
            break;
        }
    }
    return {};
}

// The calendar of --ics: every day and holiday, with the kinds of --with;
// or, with --only, the kinds chosen alone, the calendar named after them.
view_result write_ics(const view_context& run) {
    view_result result;
    ics_selection what = run.req.days.only.value_or(ics_selection{});
    what.kinds |= run.req.with.value_or(kinds_none);
    what.timed = run.req.days.timed;
    const std::string stamp = ics_stamp_text(run.stamp);
    if (!put(ics_begin(ics_calendar_name(what)))) {
        return result;
    }
    for (const year_month ym : run.months) {
        const zarimek::month_record days =
            zarimek::ym2days(run.rules, ym.year, ym.month, what.kinds != 0);
        result.undated = result.undated || (what.rokuyo && any_undated(days));
        if (!put(ics_month(days, stamp, what))) {
            return result;
        }
    }
    put(ics_end());
    return result;
}

view_result write_text(const view_context& run) {
    const request& req = run.req;
    view_result result;
    const bool colour = use_colour(req.colour);
    const std::string charset = text_charset();
    if (req.asked != span::year && !req.three) {
        const year_month ym = run.months.front();
        const zarimek::month_record days = zarimek::ym2days(run.rules, ym.year, ym.month);
        const civil_date today = run.today;
        const int today_day = today.year == ym.year && today.month == ym.month ? today.day : 0;
        put(from_utf8(month_text(run.rules, days, colour, today_day,
                                 req.with.value_or(zarimek::current::default_kinds())),
                      charset));
        result.undated = any_undated(days);
        return result;
    }
    // Three blocks and their two gaps: 64 columns.
    const bool side_by_side = terminal_columns() >= 3 * block_width + 2 * block_gap;
    const int per_row = side_by_side ? 3 : 1;
    block_style style;
    style.colour = colour;
    style.with_year = req.asked != span::year;
    style.today = run.today;
    std::vector<zarimek::month_record> months;
    for (const year_month ym : run.months) {
        months.push_back(zarimek::ym2days(run.rules, ym.year, ym.month, false));
        result.undated = result.undated || any_undated(months.back());
    }
    std::string out;
    if (req.asked == span::year) {
        const std::string heading = std::to_string(req.first.year) + "年";
        const int width = per_row * block_width + (per_row - 1) * block_gap;
        out.append(static_cast<std::size_t>((width - static_cast<int>(heading.size()) + 1) / 2),
                   ' ');
        out += heading + "\n\n";
    }
    out += month_blocks(months, per_row, style);
    put(from_utf8(out, charset));
    return result;
}

} // namespace

int main(int argc, char** argv) {
    open_standard_descriptors();
    prepare_output();
    const std::vector<std::string> args(argv + 1, argv + argc);
    const parse_result parsed = parse_arguments(args);
    if (!parsed.ok) {
        say(parsed.error);
        if (!parsed.hint.empty()) {
            say(parsed.hint);
        }
        std::fprintf(stderr, "%s\n", usage_line().c_str());
        return 2;
    }
    const request& req = *parsed.ok;
    if (req.help || req.version) {
        put(req.help ? help_text() : "zarimek-cal " ZARIMEK_VERSION "\n");
        return finish_output();
    }
    if (is_print(req.form)) {
        if (const int status = zarimek::cal::print_elsewhere(argv); status >= 0) {
            return status;
        }
    }
    const zarimek::rules_choice choice = zarimek::choose_rules(
        req.rules ? std::optional<std::string_view>(*req.rules) : std::nullopt,
        std::getenv("ZARIMEK_RULES"), zarimek::current_rules());
    if (choice.rules == nullptr) {
        say(choice.error);
        return 2;
    }
    const zarimek::rule_set& rules = *choice.rules;
    if (req.with && *req.with != kinds_none && rules.almanac == nullptr) {
        say("--with: the " + std::string(rules.name) +
            " rules have no almanac (--rules=current has)");
        return 2;
    }

    std::string warning;
    const civil_date today = zarimek::cal::today(warning);
    if (!warning.empty()) {
        say(warning);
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
    } else {
        months = months_of(req, {today.year, today.month});
    }
    if (months.front().year < 1 || months.back().year > 9999) {
        say("the months around " + std::to_string(months[1].year) + "-" +
            std::to_string(months[1].month) + " leave the years 1-9999");
        return 2;
    }
    if (req.days.find &&
        (days.first.year < rules.dated_first_year || days.last.year > rules.dated_last_year)) {
        say(undated_line(rules)); // a search runs over dated days only
        return 2;
    }
    if (req.form != output_form::text && dates_none(rules, months.front(), months.back())) {
        say(undated_line(rules));
        return 2;
    }
    // --fill prints days of the months either side too.
    const bool fill = is_print(req.form) && req.print.fill;
    if (needs_table(rules, fill ? previous(months.front()) : months.front(),
                    fill ? next(months.back()) : months.back()) &&
        !zarimek::ddat_available()) {
        say("cannot find the new-moon table d.dat; looked for " + places_searched() +
            " (--rules=current needs no table)");
        return 1;
    }
    // The stamp of the exports (iCalendar, PDF), read once.
    export_stamp stamp;
    if (req.form == output_form::ics || is_print(req.form)) {
        warning.clear();
        stamp = export_time(std::getenv("SOURCE_DATE_EPOCH"), std::time(nullptr), warning);
        if (!warning.empty()) {
            say(warning);
        }
    }

    if (req.print.output && !is_print(req.form)) {
        std::string error;
        if (!output_to_file(*req.print.output, req.print.force, error)) {
            say(error);
            return 1;
        }
    }

    const view_context run{req, rules, months, today, stamp, days};
    view_result result;
    if (req.days.find) {
        result = write_found(run);
    } else if (req.days.one_day()) {
        result = write_day(run);
    } else {
        switch (req.form) {
        case output_form::json:
            result = write_json(run);
            break;
        case output_form::ics:
            result = write_ics(run);
            break;
        case output_form::text:
            result = write_text(run);
            break;
        case output_form::pdf:
        case output_form::svg:
        case output_form::png:
            result = zarimek::cal::print_here(run);
            break;
        }
    }
    for (const std::string& line : result.messages) {
        say(line);
    }
    if (result.status == 2) {
        return result.status;
    }
    const int status = std::max(result.status, finish_output());
    // Not after a failed write or a closed pipe: those end the run quietly
    // or with their one message.
    if (result.undated && output_complete()) {
        say(undated_line(rules));
    }
    return status;
}
