// terms_table_writer.h -- the C++ source of the current rules' table of new
// moons and principal terms (current/terms_table.cpp).
#pragma once

#include "new_moon_list.h"
#include "principal_term_list.h"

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

// The whole source file.  Throws unless both lists are in time order and
// cover the span (consecutive events under 40 days apart, the first within
// 40 days of its start and the last within 40 days of its end).
std::string make_terms_table(const std::vector<NewMoon>& moons,
                             const std::vector<PrincipalTerm>& terms);

} // namespace zarimek::mkddat
