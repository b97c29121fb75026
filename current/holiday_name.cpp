// holiday_name -- the public holiday of a day by the law in force on it,
// with the equinox days of the compiled table.
//
//   ad_tbl   the Gregorian day (yyyy, mm, dd read)
//   returns  the holiday's UTF-8 name (holiday_by_law), or nullptr when
//            the day is none or its year lies outside 1870..2100
//
// The equinox days are the days of the table's 0 deg (March) and 180 deg
// (September) instants of the day's year, in JST from 1888 and in Tokyo
// mean time before (equinox_days.cpp).
#include "current/current.h"
#include "current/equinox_days.h"

namespace zarimek::current {

const char* holiday_name(time_parameter ad_tbl) {
    if (ad_tbl.yyyy < kFirstYear || ad_tbl.yyyy > kLastYear) {
        return nullptr;
    }
    const equinox_days e = equinoxes_of(ad_tbl.yyyy);
    return holiday_by_law(ad_tbl.yyyy, ad_tbl.mm, ad_tbl.dd, e.vernal, e.autumnal);
}

} // namespace zarimek::current
