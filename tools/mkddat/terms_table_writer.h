// terms_table_writer.h -- the C++ source of the current rules' table of the
// Sun's and the Moon's timed events (current/terms_table.cpp).
#pragma once

#include "new_moon_list.h"
#include "sun_event_list.h"

#include <string>
#include <vector>

namespace zarimek::mkddat {

// The table holds the events whose JST day lies in [kCurrentFirstJdn,
// kCurrentEndJdn): 1869-09-01 .. 2101-03-31.
inline constexpr long kCurrentFirstJdn = 2403942; // 1869-09-01
inline constexpr long kCurrentEndJdn = 2488525;   // 2101-04-01
// The same span as UT Julian Days (JST midnights).
inline constexpr double kCurrentFromJd = kCurrentFirstJdn - 0.5 - 9.0 / 24.0;
inline constexpr double kCurrentToJd = kCurrentEndJdn - 0.5 - 9.0 / 24.0;

// The JDN of the JST day of a UT instant.
long jst_jdn(double jd_ut);

// An instant as the table stores it: the JST day and the whole seconds after
// its midnight, truncated (0..86399), so that the day is always the one
// that holds the instant.
struct jst_instant {
    long jdn = 0;
    long second = 0;
};
jst_instant jst_instant_of(double jd_ut);

// The whole source file.  Throws unless both lists are in time order and
// cover the span (consecutive Sun events under 20 days apart and Moon
// phases under 10, the first and the last within that of its ends).
std::string make_terms_table(const std::vector<moon_phase>& phases,
                             const std::vector<listed_sun_event>& sun);

} // namespace zarimek::mkddat
