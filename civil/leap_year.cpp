// is_leap_year -- whether a year of the proleptic Gregorian calendar has
// 29 February.
//
//   year     AD (0 is 1 BC, -1 is 2 BC, ...)
//   returns  true for every 4th year, except every 100th that is not a 400th
//
// The remainders are tested for 0 only, so negative years follow the same
// 400-year cycle (0, -4, -400 are leap years; -100 is not).
#include "civil/civil.h"

namespace zarimek::civil {

bool is_leap_year(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

} // namespace zarimek::civil
