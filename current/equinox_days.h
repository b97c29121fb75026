// equinox_days.h -- the days of March and September of a year's equinoxes,
// from the compiled table (equinox_days.cpp).
#pragma once

namespace zarimek::current {

struct equinox_days {
    int vernal = 0;   // day of March of the 0 deg principal term, 0: not known
    int autumnal = 0; // day of September of the 180 deg principal term
};

// The equinox days of a year; zeros outside 1870..2100.
equinox_days equinoxes_of(int yyyy);

} // namespace zarimek::current
