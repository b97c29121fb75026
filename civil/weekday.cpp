// weekday, weekday_of_jdn -- the day of the week of a proleptic Gregorian
// day.
//
//   d        the day
//   jdn      or its Julian Day Number
//   returns  0 = Sunday, 1 = Monday, ... 6 = Saturday
//
// JDN 0 (4714-11-24 BC, proleptic Gregorian) was a Monday, so the weekday
// is (JDN + 1) mod 7, taken so that it stays in 0..6 before JDN 0 too.
#include "civil/civil.h"

namespace zarimek::civil {

int weekday_of_jdn(std::int32_t jdn) {
    const int r = (jdn + 1) % 7;
    return r < 0 ? r + 7 : r;
}

int weekday(date d) {
    return weekday_of_jdn(to_jdn(d));
}

} // namespace zarimek::civil
