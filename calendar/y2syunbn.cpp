// y2syunbn -- day of March of the vernal equinox.
//
// Frozen: the classic vernal equinox day, the classic rules' own. Every
// output of the classic rules is pinned (tests/calendar, tests/month), so
// this file changes only to mend a fault an issue names.
//
//   yyyy    year
//   lon     longitude (degrees east) of the local midnights probed
//   returns 19, 20 or 21
//
// The Sun's longitude is probed at 0:00 of 20 and 21 March; a longitude
// below 15 deg counts as past the full circle.  The result is the day whose
// midnight still lies before the crossing, held at 19 or 21 at the ends of
// the window (so an equinox in 22 March gives 21).
#include "calendar/calendar.h"

namespace zarimek {
namespace {

// Working storage, kept as a module static as the library keeps all of it
// (not re-entrant): each call writes it before reading it; nothing reads it
// back after the call.
int day = 0;

// Longitude at the probed midnight, unwrapped past 360 just after 0 deg.
double unwrapped_longitude(const time_parameter& ad_tbl) {
    const double jd = ad2jd(ad_tbl);
    double ok = jd2sok(jd);
    if (ok < 15.0) {
        ok = ok + 360.0;
    }
    return ok;
}

} // namespace

int y2syunbn(int yyyy, double lon) {
    time_parameter ad_tbl;
    ad_tbl.yyyy = static_cast<std::int16_t>(yyyy);
    ad_tbl.mm = 3;
    ad_tbl.dd = 20;
    ad_tbl.time = 0.0;
    ad_tbl.min = 0.0;
    ad_tbl.sec = 0.0;
    ad_tbl.lon = lon;
    day = 19;

    if (unwrapped_longitude(ad_tbl) > 360.0) {
        return day;
    }
    day = 20;
    ad_tbl.dd = 21;
    if (unwrapped_longitude(ad_tbl) > 360.0) {
        return day;
    }
    day = 21;
    return day;
}

} // namespace zarimek
