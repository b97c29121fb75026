// find_views.cpp -- the found days as text lines, JSON lines or events.
//
//   write_found  request: the search (find_days.h); form: the view;
//                colour, charset: of the text lines; stamp: the events'
//                DTSTAMP; put: where the text goes.  A line or an event is
//                handed on as soon as its day is found, so a long search
//                shows its first days at once and stops at a closed pipe.
//   found_event  one day's event.
#include "find_views.h"

#include "charset.h"
#include "day_text.h"
#include "month_ics.h"
#include "month_json.h"

#include <cstdint>
#include <cstdio>

namespace zarimek::cal {
namespace {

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

std::size_t write_found(const find_request& request, found_form form, bool colour,
                        const std::string& charset, const std::string& stamp,
                        const text_sink& put) {
    const find_expression& expression = *request.expression;
    if (form == found_form::ics && !put(ics_begin(expression.canonical + " (ザリメク)"))) {
        return 0;
    }
    find_request search = request;
    search.with_almanac = request.with_almanac || form == found_form::json;
    std::string out;
    const std::size_t count = find_days(search, [&](const day_record& day) {
        switch (form) {
        case found_form::text:
            out = from_utf8(found_line(expression, day, colour) + "\n", charset);
            break;
        case found_form::json:
            out = day_json(day) + "\n";
            break;
        case found_form::ics:
            out = found_event(expression, day, stamp);
            break;
        }
        return put(out);
    });
    if (form == found_form::ics) {
        put(ics_end());
    }
    return count;
}

} // namespace zarimek::cal
