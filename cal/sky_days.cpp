// sky_of_month -- the sky of a month's days over a place.
//
//   at          the place (it must outlive the result, which points to it)
//   year, month the Gregorian month
//   returns     a day_sky for each day of the month, 1st first
//
// The one place zarimek-cal calls the ephemeris: libnova's, which the web
// build cannot link, so this file is zarimek-cal's own and the JSON of a
// month is given what it computes.
//
// Calls: sky::sky_of_days, sky::libnova_ephemeris, civil::to_jdn,
//        civil::days_in_month.
#include "sky_days.h"

#include "sky/libnova_ephemeris.h"

#include "civil/civil.h"

namespace zarimek::cal {

month_sky sky_of_month(const sky::place& at, int year, int month) {
    static const sky::ephemeris eph = sky::libnova_ephemeris();
    return {&at, sky::sky_of_days(eph, at, civil::to_jdn({year, month, 1}),
                                  civil::days_in_month(year, month))};
}

} // namespace zarimek::cal
