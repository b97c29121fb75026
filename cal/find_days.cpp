// find_days.cpp -- walks the months of a span and tests each day.
//
//   find_days     request: the rules, the expression, the days (inclusive),
//                 --first;
//                 found: called with each day found, in date order.  The
//                 records come a month at a time (ym2days), with the almanac
//                 only when the expression or the view needs it.
//   found_line    the text line of a day; found_summary, its event's name.
#include "find_days.h"

#include "colour.h"
#include "day_text.h"

#include "civil/civil.h"

namespace zarimek::cal {

std::size_t find_days(const find_request& request,
                      const std::function<bool(const day_record&)>& found) {
    const std::int32_t first = civil::to_jdn(request.days.first);
    const std::int32_t last = civil::to_jdn(request.days.last);
    const bool almanac = request.with_almanac || request.expression->needs_almanac;
    std::size_t count = 0;
    if (request.most && *request.most == 0) {
        return 0;
    }
    civil::date month = {request.days.first.year, request.days.first.month, 1};
    while (civil::to_jdn(month) <= last) {
        for (const day_record& day : ym2days(*request.rules, month.year, month.month, almanac)) {
            const std::int32_t jdn = civil::to_jdn({day.yyyy, day.mm, day.dd});
            if (jdn < first || jdn > last || !day_matches(*request.expression, day)) {
                continue;
            }
            ++count;
            if (!found(day) || (request.most && count == *request.most)) {
                return count;
            }
        }
        month = month.month == 12 ? civil::date{month.year + 1, 1, 1}
                                  : civil::date{month.year, month.month + 1, 1};
    }
    return count;
}

std::string found_line(const find_expression& expression, const day_record& day, bool colour) {
    std::string line = civil::format_iso_date({day.yyyy, day.mm, day.dd});
    line += ' ';
    line += weekday_heads[static_cast<std::size_t>(day.weekday % 7)];
    if (day.dated) {
        line += ' ';
        line += rokuyo_name(day.rokuyo);
        line += ' ';
        line += lunar_short(day);
    }
    for (const name_shown& shown : names_held(expression, day)) {
        if (!shown.in_line) {
            line += ' ';
            line += shown.text;
        }
    }
    const std::string_view on = colour ? colour_on(day.weekday, day.holiday) : "";
    if (on.empty()) {
        return line;
    }
    std::string coloured(on);
    coloured += line;
    coloured += colour_off;
    return coloured;
}

std::string found_summary(const find_expression& expression, const day_record& day) {
    std::string summary = day.dated ? rokuyo_name(day.rokuyo) : "";
    for (const name_shown& shown : names_held(expression, day)) {
        if (shown.text == summary) {
            continue;
        }
        if (!summary.empty()) {
            summary += "・";
        }
        summary += shown.text;
    }
    return summary;
}

} // namespace zarimek::cal
