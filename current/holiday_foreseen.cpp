// holiday_foreseen -- whether a day's public holiday is foreseen rather
// than announced.
//
//   ad_tbl   the Gregorian day (yyyy, mm, dd read)
//   returns  true when the day is a holiday (holiday_name) of a year after
//            kEquinoxDaysAnnouncedThrough that owes its being to that
//            year's equinox days: 春分の日 and 秋分の日 themselves, and a
//            振替休日 or 国民の休日 they bring
//
// The law names 春分の日 and 秋分の日 by the equinox, and the day is fixed
// each February for the next year, when the national observatory
// publishes the almanac in the gazette.  The days after that are the
// table's reckoning, which a gazette may yet date otherwise: a day whose
// holiday would go or change without the equinox days is foreseen.
//
// Calls: holiday_name (holiday_name.cpp), holiday_by_law (holiday_by_law.cpp).
#include "current/current.h"

#include <cstring>

namespace zarimek::current {

bool holiday_foreseen(time_parameter ad_tbl) {
    if (ad_tbl.yyyy <= kEquinoxDaysAnnouncedThrough) {
        return false;
    }
    const char* name = holiday_name(ad_tbl);
    if (name == nullptr) {
        return false;
    }
    const char* without = holiday_by_law(ad_tbl.yyyy, ad_tbl.mm, ad_tbl.dd, 0, 0);
    return without == nullptr || std::strcmp(name, without) != 0;
}

} // namespace zarimek::current
