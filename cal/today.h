// today.h -- the day zarimek-cal takes as today.
#pragma once

#include "platform/text/iso_date.h"

#include <string>

namespace zarimek::cal {

// A day of the Gregorian calendar: year, month 1..12, day 1..31.
using civil_date = text::IsoDate;

// ZARIMEK_TODAY=YYYY-MM-DD when it is set and a real day of years 1..9999
// (as the window program takes it), else the local date of the clock.  A bad
// value leaves `warning` set to the line to show (without the program's
// name) and the clock's date is used.
civil_date today(std::string& warning);

// Days of a month of the Gregorian calendar (proleptic), 0 outside 1..12.
using text::days_in_month;

} // namespace zarimek::cal
