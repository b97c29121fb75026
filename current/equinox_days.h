// equinox_days.h -- the days of March and September of a year's equinoxes,
// from the compiled table (equinox_days.cpp), dated as the almanacs of the
// year dated them (calendar_day_of.cpp).
#pragma once

#include "current/almanac.h"
#include "current/current.h"

#include <cstdint>
#include <span>

namespace zarimek::current {

struct equinox_days {
    int vernal = 0;   // day of March of the 0 deg instant, 0: not known
    int autumnal = 0; // day of September of the 180 deg instant
};

// The equinox days of a year; zeros outside 1870..2100.
equinox_days equinoxes_of(int yyyy);

// The same from a list of the Sun's events (the table's, for equinoxes_of).
equinox_days equinoxes_among(std::span<const sun_event> events, int yyyy);

// Tokyo local mean time ahead of JST, in seconds, as the almanacs used it
// until the end of 1887.
inline constexpr std::int32_t kTokyoMeanTimeAhead = 18 * 60 + 59;

// The civil day on which the almanacs of its time dated an instant: its
// JST day from 1888 on, its day in Tokyo mean time before.
civil::date calendar_day_of(jst_instant at);

} // namespace zarimek::current
