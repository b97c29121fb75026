// ad2youbi -- weekday of a date.
//
//   ad_tbl  the date; only yyyy, mm and dd are read
//   returns 0 = Sunday, 1 = Monday, ... 6 = Saturday
//
// The weekday is (Julian Day at noon UT + 1) mod 7, so it follows the Julian
// calendar up to the changeover of ad2jd and the Gregorian one after it.
// A date whose Julian Day is negative (years before -4712) gives a
// meaningless negative number.
#include "calendar/calendar.h"

#include <cmath>

namespace zarimek {
namespace {

// Working storage, kept as a module static as the library keeps all of it
// (not re-entrant): each call writes it before reading it; nothing reads it
// back after the call.
time_parameter ad_tbl2;
double no = 0.0;

} // namespace

int ad2youbi(time_parameter ad_tbl) {
    // Noon at Greenwich: the Julian Day is then a whole number.
    ad_tbl2 = ad_tbl;
    ad_tbl2.time = 12.0;
    ad_tbl2.min = 0.0;
    ad_tbl2.sec = 0.0;
    ad_tbl2.lon = 0.0;

    const double jd = ad2jd(ad_tbl2);
    no = std::fmod(jd, 7.0) + 1.0;
    if (no == 7.0) {
        no = 0.0;
    }
    return static_cast<int>(no);
}

} // namespace zarimek
