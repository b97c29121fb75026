// calendar_day_of -- the civil day on which the calendars of its time dated
// an instant of the table.
//
//   at       an instant: its JST day (a Julian Day Number) and the seconds
//            after that day's midnight, 0..86399
//   returns  the civil day that holds it in the time of Japan's almanacs:
//            Tokyo local mean time up to the end of 1887, JST from 1888
//
// Japan Standard Time (the mean time of 135 deg east) is the time of the
// almanacs from 1888-01-01 on.  Before that they were reckoned in the mean
// time of Tokyo, whose old observatory lies some 4 deg 45' east of 135 deg:
// 18 min 59 s ahead of JST.  An instant whose JST day lies before 1888 is
// dated by its JST time plus those 1139 s, which carries it into the next
// day from 23:41:01 JST on.
//
// Calls: civil::to_jdn, civil::from_jdn (civil/).
#include "current/equinox_days.h"

namespace zarimek::current {

civil::date calendar_day_of(jst_instant at) {
    static const std::int32_t jst_from = civil::to_jdn({1888, 1, 1});
    if (at.jdn >= jst_from) {
        return civil::from_jdn(at.jdn);
    }
    return civil::from_jdn(at.jdn + (at.second + kTokyoMeanTimeAhead) / 86400);
}

} // namespace zarimek::current
