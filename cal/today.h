// today.h -- the day zarimek-cal takes as today, and the days of the
// Gregorian calendar it counts in (civil/civil.h).
#pragma once

#include "civil/civil.h"

#include <string>

namespace zarimek::cal {

// A day of the Gregorian calendar: year, month 1..12, day 1..31.
using civil_date = civil::date;

// ZARIMEK_TODAY=YYYY-MM-DD when it is set and a real day of years 1..9999
// (as the window program takes it), else the local date of the clock.  A bad
// value leaves `warning` set to the line to show (without the program's
// name) and the clock's date is used.
using civil::today;

// Days of a month of the Gregorian calendar (proleptic), 0 outside 1..12.
using civil::days_in_month;

} // namespace zarimek::cal
