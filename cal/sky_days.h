// sky_days.h -- the sky over the chosen place for the days of a month, as
// zarimek-cal's views show it (sky_days.cpp, sky_text.cpp).
#pragma once

#include "sky/sky.h"

#include <string>
#include <vector>

namespace zarimek::cal {

// A month's 日の出, 南中, 日の入, 月の出 and 月の入 over a place: days[0] is
// the 1st.  A view that shows none of it is given no month_sky.
struct month_sky {
    const sky::place* at = nullptr;
    std::vector<sky::day_sky> days;
};

// The sky of a month of the Gregorian calendar (sky_days.cpp: the
// programs' ephemeris, libnova's); no days outside 1870-2100.
month_sky sky_of_month(const sky::place& at, int year, int month);

// --- texts (sky_text.cpp) --------------------------------------------------------

// A place as the titles name it: its name, or "LAT,LON" in the shortest
// decimals that give its numbers back ("35.68,139.77").
std::string place_title(const sky::place& at);

// A time of minutes after midnight without a leading zero: "6:51", "0:05".
std::string short_clock(int minute);

// The printed cells' lines: "日の出 6:51 日の入 16:38" and
// "月の出 0:46 月の入 11:44", leaving out what the day has not ("月の入
// 11:44" alone); "" when the day has neither.  A name and its time are
// joined by a no-break space (U+00A0), the two by a space.
std::string sun_cell(const sky::day_sky& day);
std::string moon_cell(const sky::day_sky& day);

} // namespace zarimek::cal
