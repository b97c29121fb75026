// today_mark.h -- what the current rules add to the two calendar dialogs:
// a title that names the year, and today's day circled as the title
// picture circles its day.  The classic rules draw neither: their
// dialogs are the program's own.
#pragma once

#include <optional>
#include <string>

namespace zarimek::app {

// The day taken as today (INT 21h function 2Ah, read once at start-up).
struct today_date {
    int year = 0;
    int month = 0;
    int day = 0;
};

// "2027年 １月", "2027年１２月": the year in ASCII digits, the month in
// full-width ones as the classic title writes it; Shift-JIS bytes.
std::string year_month_title(int yyyy, int mm);

// The box of the ring around today's day label in a calendar grid whose
// columns start at `xleft`, `xstep` pixels apart, rows 30 pixels apart from
// y 40 (Sunday first); none when `today` is not in the month yyyy-mm.
struct ring {
    int left = 0, top = 0, right = 0, bottom = 0;
};
std::optional<ring> today_ring(int yyyy, int mm, const today_date& today, int xleft, int xstep);

// Where a title placed at `x` with `old_bytes` bytes of text goes when it
// becomes `new_bytes` long, so that its middle stays (lf2: 12 pixels a
// byte, a full-width character two).
int centred_x(int x, int old_bytes, int new_bytes);

} // namespace zarimek::app
