// find_views.cpp -- the found days as text lines, JSON lines or events, and
// one day as a line, a format or its JSON object.
//
//   days_asked   req: --find's bounds or --date; rules: their dated years
//                (the end of a search from today); today: the day taken as
//                today.
//   write_found  run: the request, the rules and the days.  A line or an
//                event is put as soon as its day is found, so a long search
//                shows its first days at once and stops at a closed pipe.
//   write_day    run: the request, the rules and the day.
//   found_event  one day's event.
#include "find_views.h"

#include "charset.h"
#include "colour.h"
#include "day_format.h"
#include "day_text.h"
#include "export_stamp.h"
#include "month_ics.h"
#include "month_json.h"
#include "output.h"
#include "sky_days.h"
#include "terminal.h"

#include "civil/civil.h"
#include "text/messages.h"

#include <cstdint>
#include <cstdio>

namespace zarimek::cal {
namespace {

using text::tr;

// FNV-1a, 64 bits, as 16 hex digits: a short name for an expression that
// stays the same from run to run and from build to build.
std::string hash_of(std::string_view text) {
    std::uint64_t h = 14695981039346656037ull;
    for (const char c : text) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
    return hex;
}

std::string compact_date(const day_record& day) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d", day.yyyy, day.mm, day.dd);
    return text;
}

} // namespace

std::optional<day_span> days_asked(const request& req, const rule_set& rules, civil::date today,
                                   std::string& error) {
    if (!req.days.find) {
        const civil::date day = req.days.date ? *civil::parse_iso_date(*req.days.date) : today;
        return day_span{day, day};
    }
    std::optional<day_span> days = parse_day_span(req.days.bounds, today, error);
    if (days && req.days.bounds.empty() && days->last.year > rules.dated_last_year &&
        days->first.year <= rules.dated_last_year) {
        days->last = {rules.dated_last_year, 12, 31}; // one year from today, as far as dated
    }
    return days;
}

std::string found_event(const find_expression& expression, const day_record& day,
                        const std::string& stamp) {
    ics_event e;
    e.uid = compact_date(day) + "-find-" + hash_of(expression.canonical) + "@zarimek";
    e.day = {day.yyyy, day.mm, day.dd};
    e.summary = found_summary(expression, day);
    if (e.summary.empty()) {
        e.summary = civil::format_iso_date(e.day); // an undated day the expression found
    }
    e.description = day.dated ? "旧暦 " + lunar_date(day) : "";
    return ics_vevent(e, stamp);
}

view_result write_found(const view_context& run) {
    view_result result;
    const find_parse parsed = parse_find_expression(*run.req.days.find);
    if (!parsed.ok) {
        result.status = 2;
        result.messages.push_back("--find: " + parsed.error);
        return result;
    }
    const find_expression& expression = *parsed.ok;
    if (expression.needs_almanac && run.rules.almanac == nullptr) {
        result.status = 2;
        result.messages.push_back(
            text::fill(tr("--find: the expression names the almanac, which the {1} rules have not "
                          "(--rules=current has)"),
                       {run.rules.name}));
        return result;
    }
    const output_form form = run.req.form;
    const bool colour = form == output_form::text && use_colour(run.req.colour);
    const std::string charset = text_charset();
    const std::string stamp = ics_stamp_text(run.stamp);
    if (form == output_form::ics && !put(ics_begin(expression.canonical + " (ザリメク)"))) {
        return result;
    }
    find_request search;
    search.rules = &run.rules;
    search.expression = &expression;
    search.days = run.days;
    search.most = run.req.days.first;
    search.with_almanac = form == output_form::json;
    std::string out;
    const std::size_t found = find_days(search, [&](const day_record& day) {
        switch (form) {
        case output_form::json:
            out = day_json(day) + "\n";
            break;
        case output_form::ics:
            out = found_event(expression, day, stamp);
            break;
        default:
            out = from_utf8(found_line(expression, day, colour) + "\n", charset);
            break;
        }
        return put(out);
    });
    if (form == output_form::ics) {
        put(ics_end());
    }
    if (output_complete() && output_is_terminal()) {
        result.messages.push_back(
            text::fill(found == 1 ? tr("{1} day") : tr("{1} days"), {std::to_string(found)}));
    }
    result.status = found == 0 ? 1 : 0;
    return result;
}

view_result write_day(const view_context& run) {
    view_result result;
    const civil::date day = run.days.first;
    month_record days = ym2days(run.rules, day.year, day.month);
    if (run.place != nullptr) { // a --format of the sky's kinds (%{sun})
        fill_sky(days, sky_of_month(*run.place, day.year, day.month));
    }
    const day_record& record = days.days[static_cast<std::size_t>(day.day - 1)];
    std::string line;
    if (run.req.form == output_form::json) {
        put(day_json(record) + "\n");
        return result;
    }
    if (run.req.days.format) {
        const format_result formatted = format_day(*run.req.days.format, record);
        if (!formatted.ok) {
            result.status = 2;
            result.messages.push_back("--format: " + formatted.error);
            return result;
        }
        line = *formatted.ok;
    } else {
        line = day_line(record);
        const std::string_view on = colour_on(record.weekday, record.holiday);
        if (run.req.colour == colour_choice::always && !on.empty()) {
            line = std::string(on) + line + std::string(colour_off);
        }
    }
    put(from_utf8(line + "\n", text_charset()));
    return result;
}

} // namespace zarimek::cal
