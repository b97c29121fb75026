// Shared helpers of the month tests: an independent weekday, and a fill
// that runs the shared grid steps in the order both calendars use them
// (holidays by the classic table).
#pragma once

#include "month/day_record.h"
#include "month/month.h"

#include <chrono>

namespace month_test {

using zarimek::code_grid;
using zarimek::text_grid;
using zarimek::time_parameter;

inline time_parameter date(int y, int m, int d) {
    return zarimek::jst_midnight(y, m, d);
}

// The holiday marking of a day by the classic table (ad2syuku), as a fill
// marks it from the day's record.
inline void mark_classic_holiday(code_grid& line3_data, zarimek::grid_cursor at,
                                 time_parameter day) {
    zarimek::day_record record;
    record.holiday = zarimek::ad2syuku(day) == 1;
    zarimek::grid_mark_holiday(line3_data, at, record);
}

// Julian Day Number as the program reads dates: Gregorian from 25 Sep 1582
// (std::chrono), Julian before it (Richards' algorithm).
inline long program_jdn(int y, int m, int d) {
    if (y > 1582 || (y == 1582 && (m > 9 || (m == 9 && d >= 25)))) {
        using namespace std::chrono;
        const sys_days days{year{y} / month{static_cast<unsigned>(m)} /
                            day{static_cast<unsigned>(d)}};
        return days.time_since_epoch().count() + 2440588L;
    }
    const long a = (14 - m) / 12;
    const long yy = y + 4800 - a;
    const long mm = m + 12 * a - 3;
    return d + (153 * mm + 2) / 5 + 365 * yy + yy / 4 - 32083;
}

inline int weekday_of(int y, int m, int d) {
    return static_cast<int>((program_jdn(y, m, d) + 1) % 7);
}

template <std::size_t LowerWidth>
struct grid {
    text_grid<5> line1_data{};
    text_grid<LowerWidth> line2_data{};
    code_grid line3_data{};
};

// Clear, take the month length, place the 1st and walk the days: label,
// holiday mark, advance.  Returns the number of days walked.
template <std::size_t LowerWidth>
int walk_month(grid<LowerWidth>& g, std::array<std::int16_t, 12>& month_tbl, int y, int m) {
    zarimek::grid_clear(g.line1_data, g.line2_data, g.line3_data);
    const int length = zarimek::grid_month_length(month_tbl, y, m);
    zarimek::grid_cursor at = zarimek::grid_place_first(date(y, m, 1));
    for (int dd = 1; dd <= length; ++dd) {
        zarimek::grid_day_label(g.line1_data, at, dd);
        mark_classic_holiday(g.line3_data, at, date(y, m, dd));
        zarimek::grid_advance(at);
    }
    return length;
}

} // namespace month_test
