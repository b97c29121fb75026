// ad2jd -- Julian Day of a date and time.
//
//   ad_tbl  date (yyyy, mm, dd), time of day (time h, min, sec) and the
//           longitude lon (degrees east) whose local mean time it is
//   returns the Julian Day, Universal Time (days)
//
// The date is read in the Julian calendar; when that value lies strictly
// above 2299150.0 it is read in the Gregorian calendar instead.  With the
// program's 0:00 at 135 deg east this makes 24 Sep 1582 the last Julian day
// and 25 Sep 1582 the first Gregorian one, so 25 Sep .. 4 Oct 1582 share
// their Julian Days with 15 .. 24 Sep 1582.  Nothing is validated.
#include "calendar/calendar.h"

#include <cmath>

namespace zarimek {
namespace {

// Working storage, kept as a module static as the library keeps all of it
// (not re-entrant): each call writes it before reading it; nothing reads it
// back after the call.
double jd = 0.0;

} // namespace

double ad2jd(time_parameter ad_tbl) {
    // January and February count as months 13 and 14 of the year before.
    int year = ad_tbl.yyyy;
    int month = ad_tbl.mm;
    if (month < 3) {
        year -= 1;
        month += 12;
    }
    const double day = ad_tbl.dd + ad_tbl.time / 24.0 + ad_tbl.min / 1440.0 + ad_tbl.sec / 86400.0;

    jd = std::floor(365.25 * year) + std::floor(30.59 * (month - 2)) + day - ad_tbl.lon / 360.0 +
         1721086.5;
    if (jd > 2299150.0) {
        jd = jd + (year / 400) - (year / 100) + 2.0;
    }
    return jd;
}

} // namespace zarimek
