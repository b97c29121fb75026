// to_jdn, from_jdn -- Julian Day Numbers of proleptic Gregorian days and back.
//
//   to_jdn(d)       the JDN (integer JD at noon) of the day d
//   from_jdn(jdn)   the day of a JDN
//
// Derivation (H. Hinnant's days_from_civil / civil_from_days): count years
// from 1 March, so that the leap day ends a year and the month lengths from
// March on repeat 31 30 31 30 31 every five months, whence the day of the
// year of month index mp (March = 0) is (153 * mp + 2) / 5.  Years fall into
// 400-year eras of 146097 days each, with yoe * 365 + yoe/4 - yoe/100 days
// before year yoe of its era.  Days are counted from 0000-03-01; 1970-01-01
// is day 719468 of that count and JDN 2440588.  Exact for every day whose
// JDN fits an int32_t.
#include "civil/civil.h"

namespace zarimek::civil {
namespace {

constexpr int kJdnOf19700101 = 2440588;
constexpr int kDaysFrom00000301To19700101 = 719468;

} // namespace

std::int32_t to_jdn(date d) {
    const int y = d.year - (d.month <= 2 ? 1 : 0);
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;                                                  // [0, 399]
    const int doy = (153 * (d.month + (d.month > 2 ? -3 : 9)) + 2) / 5 + d.day - 1; // [0, 365]
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;                          // [0, 146096]
    return era * 146097 + doe - kDaysFrom00000301To19700101 + kJdnOf19700101;
}

date from_jdn(std::int32_t jdn) {
    const int z = jdn - kJdnOf19700101 + kDaysFrom00000301To19700101;
    const int era = (z >= 0 ? z : z - 146096) / 146097;
    const int doe = z - era * 146097;                                      // [0, 146096]
    const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365; // [0, 399]
    const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);               // [0, 365]
    const int mp = (5 * doy + 2) / 153;                                    // [0, 11]
    const int day = doy - (153 * mp + 2) / 5 + 1;
    const int month = mp < 10 ? mp + 3 : mp - 9;
    return {yoe + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

} // namespace zarimek::civil
