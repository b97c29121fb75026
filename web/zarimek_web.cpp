// zarimek_web.cpp -- the entry points of the WebAssembly core, called by the
// page's script (web/site/app.js).  Each answers with what zarimek-cal
// writes, made by the same code; nothing here computes a calendar.
//
//   zarimek_month_json(year, month, place)
//        the line `zarimek-cal --rules=current --json YYYY-MM` writes for the
//        month (cal/month_json.h: both calendars and every day's record),
//        without its line end; NUL-ended UTF-8, valid until the next call.
//        With a place (a known name or "LAT,LON", as --place reads it; ""
//        for none) the line of `--place=PLACE`: each day's sky over it and
//        the place, reckoned through the Meeus ephemeris (meeus_ephemeris.h)
//        where zarimek-cal uses libnova's, so a time may differ by a minute.
//        A bad place gives {"error":"..."}, the line zarimek-cal says.
//   zarimek_places_json()
//        the places zarimek-cal knows (--places), 東京 first:
//        [{"name":"東京","prefecture":"東京都","lat":..,"lon":..},..]
//   zarimek_find_json(expression, from, to, most)
//        the days `zarimek-cal --find EXPRESSION FROM TO` finds (FROM and TO
//        as it reads them, YEAR, YEAR-MONTH or YYYY-MM-DD; TO "" for FROM's
//        last day, both "" for a year from today), at most `most` of them:
//        {"dates":["YYYY-MM-DD",..],"lines":[..],"more":false}, each line
//        the one the terminal prints for the day (cal/find_days.h:
//        found_line, without colour); "more" true when the span holds
//        further days.  A bad expression or span gives {"error":"..."}, the
//        line zarimek-cal says.  Valid as above.
//   zarimek_first_year(), zarimek_last_year()
//        the years the current rules date (1870, 2100); the page says so
//        outside them instead of asking
//
// The core follows the current rules only, handed to every call.
#include "day_span.h"
#include "find_days.h"
#include "find_expression.h"
#include "meeus_ephemeris.h"
#include "month_json.h"

#include "civil/civil.h"
#include "current/almanac_kinds.h"
#include "month/rules.h"
#include "sky/places.h"
#include "sky/sky.h"
#include "text/json_string.h"

#include <emscripten/emscripten.h>

#include <string>
#include <vector>

namespace {

// The answer the last call returned, kept until the next.
std::string answer;

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* zarimek_month_json(int year, int month, const char* place) {
    using namespace zarimek;
    if (*place == '\0') {
        answer = cal::month_json(current_rules(), year, month);
        return answer.c_str();
    }
    const sky::place_or_error at = sky::place_of(place);
    if (!at.at) {
        answer = "{\"error\":";
        text::append_json_string(answer, at.error);
        answer += "}";
        return answer.c_str();
    }
    static const sky::ephemeris ephemeris = web::meeus_ephemeris();
    const cal::month_sky over{&*at.at,
                              sky::sky_of_days(ephemeris, *at.at, civil::to_jdn({year, month, 1}),
                                               civil::days_in_month(year, month))};
    answer = cal::month_json(current_rules(), year, month, current::almanac_kinds(), &over,
                             current::place_kinds());
    return answer.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* zarimek_places_json() {
    answer = "[";
    for (const zarimek::sky::known_place& p : zarimek::sky::known_places()) {
        answer += answer.size() > 1 ? ",{\"name\":" : "{\"name\":";
        zarimek::text::append_json_string(answer, p.name);
        answer += ",\"prefecture\":";
        zarimek::text::append_json_string(answer, p.prefecture);
        answer += ",\"lat\":" + std::to_string(p.lat) + ",\"lon\":" + std::to_string(p.lon) + "}";
    }
    answer += "]";
    return answer.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* zarimek_find_json(const char* expression, const char* from,
                                                   const char* to, int most) {
    using namespace zarimek::cal;
    const find_parse parsed = parse_find_expression(expression);
    std::string error = parsed.error;
    std::optional<day_span> span;
    if (parsed.ok) {
        std::vector<std::string> bounds;
        for (const char* bound : {from, to}) {
            if (*bound != '\0') {
                bounds.emplace_back(bound);
            }
        }
        std::string today_warning;
        span = parse_day_span(bounds, zarimek::civil::today(today_warning), error);
    }
    if (!parsed.ok || !span) {
        answer = "{\"error\":";
        zarimek::text::append_json_string(answer, error);
        answer += "}";
        return answer.c_str();
    }
    const std::size_t limit = most > 0 ? static_cast<std::size_t>(most) : 0;
    // One day past the limit says whether there are more.
    const find_request request{&zarimek::current_rules(), &*parsed.ok, *span, limit + 1, false};
    std::string dates;
    std::string lines;
    std::size_t count = 0;
    find_days(request, [&](const zarimek::day_record& day) {
        if (++count > limit) {
            return false;
        }
        dates += dates.empty() ? "\"" : ",\"";
        dates += zarimek::civil::format_iso_date({day.yyyy, day.mm, day.dd});
        dates += "\"";
        lines += lines.empty() ? "" : ",";
        zarimek::text::append_json_string(lines, found_line(*parsed.ok, day, false));
        return true;
    });
    answer = "{\"dates\":[" + dates + "],\"lines\":[" + lines +
             "],\"more\":" + (count > limit ? "true" : "false") + "}";
    return answer.c_str();
}

EMSCRIPTEN_KEEPALIVE int zarimek_first_year() {
    return zarimek::current_rules().dated_first_year;
}

EMSCRIPTEN_KEEPALIVE int zarimek_last_year() {
    return zarimek::current_rules().dated_last_year;
}

} // extern "C"
