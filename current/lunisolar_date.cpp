// lunisolar_date -- Gregorian day to its date in the lunisolar calendar by
// the modern month rule (month_rule.h) over the compiled table.
//
//   ad_tbl   the Gregorian day: yyyy, mm, dd are read; time, min and sec
//            are ignored (the day is its JST calendar day); lon is only
//            copied into the result
//   returns  uruu 'Y' in a leap month, else 'N'; yyyy the lunisolar year
//            (the Gregorian one, or one less for a January or February day
//            of month 11 or 12, leap or not, as the classic conversion
//            numbers it); mm 1..12 (a leap month has the number of the
//            month before it); dd 1..30 (1 on the new-moon day);
//            lon = ad_tbl.lon.  A day outside 1870-01-01 .. 2100-12-31, or
//            one the table's month list leaves unnumbered, gets mm = dd = 0
//            and uruu 'N': "no lunisolar date".
//
// The day's month is found by binary search in the month list, which is
// built once; nothing else is computed per call.
//
// Calls: civil::to_jdn (civil/), table_months, month_of_day
//        (number_lunations.cpp).
#include "current/month_rule.h"

namespace zarimek::current {
namespace {

qreki_parameter no_date(const time_parameter& ad_tbl) {
    qreki_parameter q;
    q.yyyy = ad_tbl.yyyy;
    q.lon = ad_tbl.lon;
    return q;
}

} // namespace

qreki_parameter lunisolar_date(time_parameter ad_tbl) {
    static const std::int32_t first = civil::to_jdn({kFirstYear, 1, 1});
    static const std::int32_t last = civil::to_jdn({kLastYear, 12, 31});
    const std::int32_t day = civil::to_jdn({ad_tbl.yyyy, ad_tbl.mm, ad_tbl.dd});
    if (day < first || day > last) {
        return no_date(ad_tbl);
    }
    const month_list& list = table_months();
    const lunar_month* month = month_of_day(list, day);
    // The closing entry (mm 0) ends the last lunation, so a day on or after
    // it is undated like any unnumbered lunation.
    if (month == nullptr || month->mm == 0) {
        return no_date(ad_tbl);
    }
    qreki_parameter q;
    q.uruu = month->uruu;
    q.mm = month->mm;
    q.dd = static_cast<std::int16_t>(day - month->first_day + 1);
    q.lon = ad_tbl.lon;
    const bool winter_month = q.mm == 11 || q.mm == 12;
    q.yyyy = static_cast<std::int16_t>(ad_tbl.yyyy - (winter_month && ad_tbl.mm <= 2 ? 1 : 0));
    return q;
}

} // namespace zarimek::current
