// y2syuubn -- day of September of the autumnal equinox.
//
// Frozen: the classic autumnal equinox day, the classic rules' own. Every
// output of the classic rules is pinned (tests/calendar, tests/month), so
// this file changes only to mend a fault an issue names.
//
//   yyyy    year
//   lon     longitude (degrees east) of the local midnights probed
//   returns 21, 22, 23 or 24
//
// The Sun's longitude is probed at 0:00 of 22, 23 and 24 September; the
// result is the day whose midnight still lies before the 180 deg crossing,
// held at 21 or 24 at the ends of the window.
#include "calendar/calendar.h"

namespace zarimek {
namespace {

// Working storage, kept as a module static as the library keeps all of it
// (not re-entrant): each call writes it before reading it; nothing reads it
// back after the call.
int day = 0;

} // namespace

int y2syuubn(int yyyy, double lon) {
    time_parameter ad_tbl;
    ad_tbl.yyyy = static_cast<std::int16_t>(yyyy);
    ad_tbl.mm = 9;
    ad_tbl.dd = 22;
    ad_tbl.time = 0.0;
    ad_tbl.min = 0.0;
    ad_tbl.sec = 0.0;
    ad_tbl.lon = lon;
    day = 21;

    for (int probe = 0; probe < 3; ++probe) {
        const double jd = ad2jd(ad_tbl);
        const double ok = jd2sok(jd);
        if (ok > 180.0) {
            return day;
        }
        day = day + 1;
        ad_tbl.dd = static_cast<std::int16_t>(ad_tbl.dd + 1);
    }
    return day;
}

} // namespace zarimek
