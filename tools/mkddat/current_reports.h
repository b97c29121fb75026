// current_reports.h -- what `mkddat --current` shows of the current rules'
// table besides the table itself.
#pragma once

#include "new_moon_list.h"
#include "sun_event_list.h"

#include <vector>

namespace zarimek::mkddat {

// Every event: kind (new_moon, first_quarter, full_moon, last_quarter,
// term_<longitude> for a multiple of 15 deg, sun_<longitude> else), TT, Delta T, UT, JST, minutes
// from a JST midnight, series - libnova.
void print_current_tsv(const std::vector<moon_phase>& phases,
                       const std::vector<listed_sun_event>& sun);

// Every event of the years [from_year, to_year] (by its JST day) within
// `minutes` of a JST midnight, in time order, with its day in the table and
// the other candidate day.
void print_current_risky(const std::vector<moon_phase>& phases,
                         const std::vector<listed_sun_event>& sun, double minutes, int from_year,
                         int to_year);

// libnova against the textbook series for every event: the largest
// differences and the events whose JST day differs.  Returns 1 (failure)
// when an instant differs by more than the series' accuracy, a day differs
// for an instant farther than that from a JST midnight, or the lists are
// too short for the span; else 0.
int print_current_crosscheck(const std::vector<moon_phase>& phases,
                             const std::vector<listed_sun_event>& sun);

} // namespace zarimek::mkddat
