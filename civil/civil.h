// civil.h -- the civil date library: days of the proleptic Gregorian
// calendar, their day numbers and weekdays, the leap years and month
// lengths, the text form YYYY-MM-DD, and the day the programs take as today.
//
// The bottom of the tree: it knows nothing of the rest of the program, and
// both the calendar stack and the window layer link it.  Pure functions of
// small values, except today(), which reads the environment and the clock.
// The classic rules keep their own Julian Day (calendar/ad2jd.cpp), which
// reads dates before 1582-09-25 as Julian: nothing here does.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zarimek::civil {

// A day of the proleptic Gregorian calendar (the Gregorian rules run back
// before 1582).  Values out of range are carried, not checked: the
// operations say what they give for them.
struct date {
    int year = 0;  // AD; 0 is 1 BC
    int month = 0; // 1..12
    int day = 0;   // 1..31
    friend bool operator==(const date&, const date&) = default;
};

// --- day numbers (day_number.cpp) ----------------------------------------------
// The Julian Day Number of a day: the integral Julian Day of its noon
// (2000-01-01 is 2451545).  A day past the end of its month counts on into
// the next (2019-02-29 is 2019-03-01).
std::int32_t to_jdn(date d);
// The day of a Julian Day Number.
date from_jdn(std::int32_t jdn);

// --- weekday, leap years, month lengths -------------------------------------------
// 0 = Sunday, 1 = Monday, ... 6 = Saturday, of a day or of its Julian Day
// Number (weekday.cpp).
int weekday(date d);
int weekday_of_jdn(std::int32_t jdn);
// Whether a year has 29 February: every 4th, but not every 100th unless
// it is a 400th, for any int year (leap_year.cpp).
bool is_leap_year(int year);
// The days of a month, 28..31; 0 for a month outside 1..12 (days_in_month.cpp).
int days_in_month(int year, int month);

// --- the text form YYYY-MM-DD (iso_date.cpp) ----------------------------------------
// "YYYY-MM-DD", exactly ten characters, of a real day of years 1 to 9999;
// nullopt for anything else.
std::optional<date> parse_iso_date(std::string_view text);
// The day as "YYYY-MM-DD" (four digits of year, two of month and day, more
// when a field does not fit; a negative year gets its sign).
std::string format_iso_date(date d);

// --- today (today.cpp) ----------------------------------------------------------------
// The day taken as today: ZARIMEK_TODAY=YYYY-MM-DD when it is set and a real
// day (as parse_iso_date reads it), else the local date of the system clock.
// A set but bad value leaves `warning` holding the line to show ("ZARIMEK_TODAY=…
// is not a date YYYY-MM-DD; using the clock"), and the clock's date is
// returned; otherwise `warning` is left as it was.
date today(std::string& warning);

} // namespace zarimek::civil
