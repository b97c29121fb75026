// day_number -- Julian Day Numbers of proleptic Gregorian dates and back.
//
//   civil_to_jdn(yyyy, mm, dd)  the JDN (integer JD at noon) of the date
//   jdn_to_civil(jdn)           the date of a JDN
//
// Derivation: H. Hinnant's days_from_civil / civil_from_days, which count
// days from 1970-01-01 in 400-year eras starting on 1 March (so the leap day
// ends a year); the JDN of 1970-01-01 is 2440588.  Exact for every date of
// the int range the program uses.
#include "current/current.h"

namespace zarimek::current {
namespace {

constexpr std::int32_t kJdnOf19700101 = 2440588;

} // namespace

std::int32_t civil_to_jdn(int yyyy, int mm, int dd) {
    const int y = yyyy - (mm <= 2 ? 1 : 0);
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;                                     // [0, 399]
    const int doy = (153 * (mm + (mm > 2 ? -3 : 9)) + 2) / 5 + dd - 1; // [0, 365]
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;             // [0, 146096]
    return era * 146097 + doe - 719468 + kJdnOf19700101;
}

civil_day jdn_to_civil(std::int32_t jdn) {
    const int z = jdn - kJdnOf19700101 + 719468;
    const int era = (z >= 0 ? z : z - 146096) / 146097;
    const int doe = z - era * 146097;                                      // [0, 146096]
    const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365; // [0, 399]
    const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);               // [0, 365]
    const int mp = (5 * doy + 2) / 153;                                    // [0, 11]
    const int dd = doy - (153 * mp + 2) / 5 + 1;
    const int mm = mp < 10 ? mp + 3 : mp - 9;
    return {yoe + era * 400 + (mm <= 2 ? 1 : 0), mm, dd};
}

} // namespace zarimek::current
