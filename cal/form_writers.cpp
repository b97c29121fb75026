// form_writers.cpp -- the terminal forms' writers (form_writers.h): each
// builds the months' records by the run's rules, writes its view and says
// whether a day it showed has no lunisolar date.
#include "form_writers.h"

#include "charset.h"
#include "month_block.h"
#include "month_ics.h"
#include "month_json.h"
#include "month_text.h"
#include "output.h"
#include "sky_days.h"
#include "terminal.h"

#include "month/day_record.h"

#include <string>
#include <vector>

namespace zarimek::cal {
namespace {

bool any_undated(const month_record& days) {
    for (const day_record& d : days) {
        if (!d.dated) {
            return true;
        }
    }
    return false;
}

// The compact months of the year view and of -3, under the year's heading
// for the year view.
view_result write_blocks(const view_context& run, bool year_view) {
    view_result result;
    // Three blocks and their two gaps: 64 columns.
    const bool side_by_side = terminal_columns() >= 3 * block_width + 2 * block_gap;
    const int per_row = side_by_side ? 3 : 1;
    block_style style;
    style.colour = use_colour(run.req.colour);
    style.with_year = !year_view;
    style.today = run.today;
    style.monday = run.req.monday;
    std::vector<month_record> months;
    for (const year_month ym : run.months) {
        months.push_back(ym2days(run.rules, ym.year, ym.month, false));
        result.undated = result.undated || any_undated(months.back());
    }
    std::string out;
    if (year_view) {
        const std::string heading = std::to_string(run.months.front().year) + "年";
        const int width = per_row * block_width + (per_row - 1) * block_gap;
        out.append(static_cast<std::size_t>((width - static_cast<int>(heading.size()) + 1) / 2),
                   ' ');
        out += heading + "\n\n";
    }
    out += month_blocks(months, per_row, style);
    put(from_utf8(out, text_charset()));
    return result;
}

} // namespace

view_result write_month(const view_context& run) {
    view_result result;
    const year_month ym = run.months.front();
    month_record days = ym2days(run.rules, ym.year, ym.month);
    if (run.place != nullptr) {
        fill_sky(days, sky_of_month(*run.place, ym.year, ym.month));
    }
    const civil_date today = run.today;
    const int today_day = today.year == ym.year && today.month == ym.month ? today.day : 0;
    put(from_utf8(month_text(run.rules, days, use_colour(run.req.colour), today_day, run.kinds,
                             current::almanac_kinds(), run.place, run.req.monday),
                  text_charset()));
    result.undated = any_undated(days);
    return result;
}

view_result write_year(const view_context& run) {
    return write_blocks(run, true);
}

view_result write_three(const view_context& run) {
    return write_blocks(run, false);
}

// The JSON lines.  Their blank cells say which days are undated; a JSON run
// keeps standard error for errors, so it gives no hint.
view_result write_json(const view_context& run) {
    std::string out;
    for (const year_month ym : run.months) {
        const month_sky sky =
            run.place != nullptr ? sky_of_month(*run.place, ym.year, ym.month) : month_sky{};
        out = month_json(run.rules, ym.year, ym.month, current::almanac_kinds(),
                         run.place != nullptr ? &sky : nullptr, run.kinds);
        out += '\n';
        if (!put(out)) {
            break;
        }
    }
    return {};
}

view_result write_ics(const view_context& run) {
    view_result result;
    // The day events, the holidays and the kinds shown; with --only the
    // kinds chosen alone, the calendar named after them.
    ics_selection what = run.req.days.only.value_or(ics_selection{});
    what.kinds |= run.kinds;
    what.timed = run.req.days.timed;
    const std::string stamp = ics_stamp_text(run.stamp);
    if (!put(ics_begin(ics_calendar_name(what)))) {
        return result;
    }
    for (const year_month ym : run.months) {
        month_record days = ym2days(run.rules, ym.year, ym.month, what.kinds != 0);
        result.undated = result.undated || (what.rokuyo && any_undated(days));
        if (run.place != nullptr) {
            fill_sky(days, sky_of_month(*run.place, ym.year, ym.month));
        }
        if (!put(ics_month(days, stamp, what, current::almanac_kinds(), run.place))) {
            return result;
        }
    }
    put(ics_end());
    return result;
}

} // namespace zarimek::cal
