// rest_day -- whether a day's holiday is a rest day (休日) rather than a
// national holiday (国民の祝日).
//
//   ad_tbl   the Gregorian day (yyyy, mm, dd read)
//   returns  true for a 振替休日 and a 国民の休日 (article 3 of
//            国民の祝日に関する法律) and for a day that a law of its own made
//            a rest day (one_off_holiday.cpp); false for every other day,
//            holidays of article 2 and days that are no holiday alike
//
// The law calls the first 国民の祝日 and the others 休日; a calendar that
// marks a day off should say which.
#include "current/current.h"
#include "current/holiday_rules.h"

#include <string_view>

namespace zarimek::current {

bool is_rest_day(time_parameter ad_tbl) {
    const char* name = holiday_name(ad_tbl);
    if (name == nullptr) {
        return false;
    }
    const std::string_view n(name);
    return n == "振替休日" || n == "国民の休日" ||
           law::one_off_holiday(ad_tbl.yyyy, ad_tbl.mm, ad_tbl.dd) != nullptr;
}

} // namespace zarimek::current
