// sky_days.h -- the sky over the chosen place for the days of a month, as
// zarimek-cal's views show it (sky_days.cpp, sky_fill.cpp, sky_text.cpp).
#pragma once

#include "month/day_record.h"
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

// Puts a month's sky into its records' almanacs (sunrise .. moonset of
// current/almanac.h), where the kinds sun and moonrise read it
// (sky_fill.cpp).  Days without an almanac stay without.
void fill_sky(month_record& days, const month_sky& sky);

// A place as the titles name it: its name, or "LAT,LON" in the shortest
// decimals that give its numbers back ("35.68,139.77") (sky_text.cpp).
std::string place_title(const sky::place& at);

} // namespace zarimek::cal
