// ym2days.cpp -- the day records of a Gregorian month by a rule set.
//
//   rules          the rule set (month/rules.h)
//   yyyy, mm       the Gregorian year and month
//   with_almanac   whether to look up each day's almanac (under rules that
//                  have one)
//   returns        the month's records, days[0] the 1st; length 0 for a
//                  month outside 1..12
//
// The walk of the fills: the request record is the 1st at 0:00 JST, and
// its day is stepped on by one.  The lunisolar date is converted when flg
// is 'Y' (on the 1st), else counted on: the running lunisolar day + 1; flg
// becomes 'Y' once the running day passes 27, so the day after the last of
// a lunar month (29 or 30 days) is always converted and begins the next
// month.  A day without a lunisolar date (mm or dd 0, or either outside
// its table) is undated, and the next day is converted again.  The rokuyo
// is (month + day - 1) mod 6 of the running date (a leap month counts as
// its number).
#include "month/day_record.h"
#include "month/month.h"
#include "month/rules.h"

#include "current/current.h"

namespace zarimek {
namespace {

bool dated(const qreki_parameter& q) {
    return q.mm >= 1 && q.mm <= 12 && q.dd >= 1 && q.dd <= 31;
}

} // namespace

month_record ym2days(const rule_set& rules, int yyyy, int mm, bool with_almanac) {
    month_record month;
    time_parameter ad_tbl = jst_midnight(yyyy, mm, 1);
    month.yyyy = ad_tbl.yyyy;
    month.mm = ad_tbl.mm;
    std::array<std::int16_t, 12> month_tbl = month_tbl_initial;
    month.length = grid_month_length(month_tbl, ad_tbl.yyyy, ad_tbl.mm);

    qreki_parameter q_tbl;
    char flg = 'Y';
    for (int d = 1; d <= month.length; ++d) {
        ad_tbl.dd = static_cast<std::int16_t>(d);
        day_record& day = month.days[static_cast<std::size_t>(d - 1)];
        day.yyyy = ad_tbl.yyyy;
        day.mm = ad_tbl.mm;
        day.dd = d;
        day.weekday = ad2youbi(ad_tbl);
        if (flg == 'Y') {
            q_tbl = rules.lunisolar(ad_tbl);
        }
        day.dated = dated(q_tbl);
        if (day.dated) {
            day.lunar_month = q_tbl.mm;
            day.lunar_day = q_tbl.dd;
            day.leap = q_tbl.uruu == 'Y';
            day.rokuyo = (q_tbl.mm + q_tbl.dd - 1) % 6;
            q_tbl.dd = static_cast<std::int16_t>(q_tbl.dd + 1);
            flg = (q_tbl.dd > 27) ? 'Y' : 'N';
        } else {
            flg = 'Y';
        }
        day.holiday = rules.holiday(ad_tbl) == 1;
        day.holiday_name = rules.holiday_name(ad_tbl);
        day.holiday_kind = rules.holiday_kind(ad_tbl);
        day.holiday_foreseen = rules.holiday_foreseen != nullptr && rules.holiday_foreseen(ad_tbl);
        if (with_almanac && rules.almanac != nullptr) {
            day.almanac = rules.almanac(civil::to_jdn({ad_tbl.yyyy, ad_tbl.mm, d}));
        }
    }
    return month;
}

} // namespace zarimek
