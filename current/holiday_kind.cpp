// holiday_kind -- what the law or decree in force calls a day's holiday.
//
//   ad_tbl   the Gregorian day (yyyy, mm, dd read)
//   returns  holiday_kind::kyujitsu (休日) for a 振替休日 and a 国民の休日
//            (article 3 of 国民の祝日に関する法律) and for a day that a law
//            or decree of its own made a rest day (one_off_holiday.cpp);
//            saijitsu (祭日) for a rite of the decrees before 1948
//            (decree_holiday.cpp: 元始祭, the 天皇祭, the 皇霊祭, 神嘗祭,
//            新嘗祭); shukujitsu (祝日) for a 国民の祝日 and the other days
//            off of those decrees; none on a day that is no holiday
//
// A calendar that marks a day off should say which it is: the law calls only
// the 国民の祝日 祝日, and the decrees named their days off 祝日 and 祭日.
//
// Calls: holiday_name, equinoxes_of (equinox_days.cpp), one_off_holiday,
//        decree_rite.
#include "current/current.h"
#include "current/equinox_days.h"
#include "current/holiday_rules.h"

#include <string_view>

namespace zarimek::current {

holiday_kind holiday_kind_of(time_parameter ad_tbl) {
    const char* name = holiday_name(ad_tbl);
    if (name == nullptr) {
        return holiday_kind::none;
    }
    const std::string_view n(name);
    if (n == "振替休日" || n == "国民の休日" ||
        law::one_off_holiday(ad_tbl.yyyy, ad_tbl.mm, ad_tbl.dd) != nullptr) {
        return holiday_kind::kyujitsu;
    }
    const equinox_days e = equinoxes_of(ad_tbl.yyyy);
    if (law::decree_rite(ad_tbl.yyyy, ad_tbl.mm, ad_tbl.dd, e.vernal, e.autumnal)) {
        return holiday_kind::saijitsu;
    }
    return holiday_kind::shukujitsu;
}

} // namespace zarimek::current
